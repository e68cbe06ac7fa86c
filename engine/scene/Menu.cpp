/*
 * Remembers the item under a press and fires it if the same finger is lifted on it.
 */
#include "engine/scene/Menu.h"

#include <utility>

namespace velkit {

Menu::Menu(std::initializer_list<Ref<MenuItem>> items) {
    for (const Ref<MenuItem>& item : items) addChild(item);
    setTouchEnabled(true);
}

void Menu::setOpacity(std::uint8_t opacity) {
    Layer::setOpacity(opacity);
    for (const Ref<Node>& item : children()) item->setOpacity(opacity);
}

bool Menu::touchBegan(const Touch& touch) {
    Ref<MenuItem> item = itemAt(touch.location);
    if (!item) return false;
    // A second finger that lands on an item takes over; the first one's release then does nothing.
    pressed_ = std::move(item);
    pressingFinger_ = touch.id;
    return true;
}

void Menu::touchEnded(const Touch& touch) {
    if (touch.id != pressingFinger_) return;
    // The local reference keeps the item alive while its handler runs.
    const Ref<MenuItem> item = std::exchange(pressed_, nullptr);
    if (item && item == itemAt(touch.location)) item->activate();
}

Ref<MenuItem> Menu::itemAt(Point location) const {
    if (!isEnabled_) return nullptr;
    // Backwards, because later children are drawn on top.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        Ref<MenuItem> item = std::dynamic_pointer_cast<MenuItem>(*child);
        if (item && item->isEnabled() && item->isShown() && item->holds(location)) return item;
    }
    return nullptr;
}

}  // namespace velkit
