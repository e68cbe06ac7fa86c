// Picture buttons. A shown, enabled menu takes a touch that lands on one of its items and fires that item when the
// finger is lifted inside it.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"

namespace velkit {

class MenuItem : public Sprite {
public:
    using Handler = std::function<void(MenuItem&)>;

    MenuItem(const std::string& file, Handler handler) : Sprite(file), handler_(std::move(handler)) {}

    static Ref<MenuItem> create(const std::string& file, Handler handler) {
        return std::make_shared<MenuItem>(file, std::move(handler));
    }

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    void activate() { handler_(*this); }

private:
    Handler handler_;
    bool isEnabled_ = true;
};

class Menu : public SingleTouchLayer {
public:
    explicit Menu(std::initializer_list<Ref<MenuItem>> items);

    static Ref<Menu> create(std::initializer_list<Ref<MenuItem>> items) { return std::make_shared<Menu>(items); }

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }

    /// Passes to the items.
    void setOpacity(std::uint8_t opacity) override;

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    bool swallowsTouches() const override { return true; }

private:
    Ref<MenuItem> itemAt(Point location) const;

    bool isEnabled_ = true;
    Ref<MenuItem> pressed_;
    int pressingFinger_ = 0;
};

}  // namespace velkit
