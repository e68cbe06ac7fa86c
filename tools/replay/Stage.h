// Looks at the running scene from outside, through the node tree.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scheduler.h"

namespace replay {

using velkit::Point;
using velkit::Ref;

/// Every `T` at or below `root`, parents first.
template <class T>
std::vector<Ref<T>> findAll(const Ref<velkit::Node>& root = velkit::Director::shared().runningScene()) {
    std::vector<Ref<T>> found;
    if (!root) return found;
    velkit::forEachNode(root, [&found](const Ref<velkit::Node>& node) {
        if (Ref<T> match = std::dynamic_pointer_cast<T>(node)) found.push_back(std::move(match));
    });
    return found;
}

/// The first `T` on stage, or null.
template <class T>
Ref<T> find() {
    const std::vector<Ref<T>> all = findAll<T>();
    return all.empty() ? nullptr : all.front();
}

/// The sprites on stage that have this picture, seen or not.
std::vector<Ref<velkit::Sprite>> spritesOf(const std::string& picture);

/// What the node covers, in design units on the screen.
velkit::Rect screenBox(const velkit::Node& node);
/// Shown, not wholly transparent, and at least partly on the screen.
bool canBeSeen(const velkit::Node& node);

/// The buttons of the in-level panel.
std::vector<Ref<velkit::MenuItem>> panelButtons();
/// The panel's button that pulses because the level is over, or null.
Ref<velkit::Node> closingButton();

std::string className(const velkit::Node& node);

}  // namespace replay
