// What the buttons of the two menus and of the panel have in common.
#pragma once

#include "engine/scene/Menu.h"
#include "kit/Design.h"
#include "kit/ScriptedActions.h"

inline EffectId playClick() { return playSound("Other button.mp3"); }
inline void logTouchPoint(Point point) { log("ccp(POSX*%2.0f,POSY*%2.0f)", point.x, point.y); }

/// An item that sits alone in a menu. The menu has the place; the item has the size.
struct Button {
    Ref<MenuItem> item;
    Ref<Menu> menu;
};

template <class MenuClass = Menu>
Button addButton(Parent parent, const Ref<MenuItem>& item, Point position, int z = 0) {
    resize(*item, 1);
    const Ref<Menu> menu = std::make_shared<MenuClass>(std::initializer_list<Ref<MenuItem>>{item});
    menu->setPosition(position);
    parent.node.addChild(menu, z);
    return {item, menu};
}

/// The switch for the music or for the effects. It shows, and changes, the process-wide flag.
class SoundSwitch : public MenuItem {
public:
    enum Kind { Music, Effects };

    SoundSwitch(Kind kind, Handler handler);

    static Ref<SoundSwitch> create(Kind kind, Handler handler) {
        return std::make_shared<SoundSwitch>(kind, std::move(handler));
    }

    void toggle();
    /// Makes the volume agree with the flag.
    void applyVolume() const;

private:
    Kind kind_;
};
