/*
 * Answers questions about the running scene by searching its node tree afresh, so nothing is
 * remembered between calls. Lists come from findAll and are then thinned by picture or tag, while
 * the search for the closing button stops at its first match.
 */
#include "tools/replay/Stage.h"

#include <cxxabi.h>

#include <cstdlib>

using namespace velkit;

namespace replay {
namespace {

constexpr int GearTag = 1000;
constexpr int HomeTag = 1001;
constexpr int NextTag = 1005;
constexpr int PreviousTag = 1006;

/// Runs every tick, so it tests the tag first and collects nothing.
Ref<Node> closingButtonUnder(const Node& parent) {
    for (const Ref<Node>& node : parent.children()) {
        const bool mayClose = (node->tag() == NextTag || node->tag() == HomeTag) && dynamic_cast<MenuItem*>(node.get());
        if (mayClose && node->isRunningEndlessAction()) return node;
        if (Ref<Node> below = closingButtonUnder(*node)) return below;
    }
    return nullptr;
}

}  // namespace

std::vector<Ref<Sprite>> spritesOf(const std::string& picture) {
    auto sprites = findAll<Sprite>();
    std::erase_if(sprites, [&](const Ref<Sprite>& sprite) { return sprite->imageName() != picture; });
    return sprites;
}

Rect screenBox(const Node& node) { return node.worldTransform().apply(node.localBox()); }

bool canBeSeen(const Node& node) {
    const Size screen = Director::shared().windowSize();
    return node.isOnStage() && node.isShown() && node.opacity() > 0 &&
           screenBox(node).intersects({0, 0, screen.width, screen.height});
}

std::vector<Ref<MenuItem>> panelButtons() {
    auto items = findAll<MenuItem>();
    // The range is inclusive and goes by number, so a menu item tagged 1002 to 1004 counts too.
    std::erase_if(items, [](const Ref<MenuItem>& item) { return item->tag() < GearTag || item->tag() > PreviousTag; });
    return items;
}

Ref<Node> closingButton() {
    const Director& director = Director::shared();
    // While scenes change the answer is null, even if a button pulses in the running scene.
    if (!director.runningScene() || director.isChangingScene()) return nullptr;
    return closingButtonUnder(*director.runningScene());
}

std::string className(const Node& node) {
    // The demangler allocates its result with malloc, so free releases it; if it fails it returns
    // null and the raw type name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = name ? name.get() : typeid(node).name();
    const auto colon = qualified.rfind(':');
    return colon == qualified.npos ? qualified : qualified.substr(colon + 1);
}

}  // namespace replay
