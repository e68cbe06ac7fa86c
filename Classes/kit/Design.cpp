#include "kit/Design.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

namespace {

constexpr std::array<std::string_view, 3> MechanicRigs{"front_view", "sad_view", "back_view"};

}  // namespace

float DesignScaleX() {
    const auto [width, height] = My_ScreenSize;
    return width / (width < height ? DesignSize.height : DesignSize.width);
}

float DesignScaleY() {
    const auto [width, height] = My_ScreenSize;
    return height / (width > height ? DesignSize.height : DesignSize.width);
}

Point shiftOntoScreen(const Node& node) {
    constexpr float Margin = 8;
    const float leftEdge = node.parent()->toLocal({Margin, 0}).x;
    const float rightEdge = node.parent()->toLocal({My_ScreenSize.width - Margin, 0}).x;
    const Rect box = node.box();
    return {std::max(leftEdge - box.x, 0.f) + std::min(rightEdge - box.right(), 0.f), 0};
}

void resize(Node& node, Scale scale) { node.setScale(scale.x * DesignScaleX(), scale.y * DesignScaleY()); }

TweenPtr resizeTo(float seconds, Scale scale) {
    return scaleTo(seconds, scale.x * DesignScaleX(), scale.y * DesignScaleY());
}

void arrange(Node& node, Point position, const Look& look) {
    node.setPosition(position);
    resize(node, look.scale);
    if (look.anchor) node.setAnchor(*look.anchor);
    node.setRotation(look.rotation);
    node.setOpacity(look.opacity);
    node.setVisible(!look.hidden);
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFlipX(look.flipped);
}

Ref<Layer> addLayer(Parent parent, Point position, const Look& look) {
    const Ref<Layer> layer = add(parent, Layer::create(), position, look);
    layer->setScale(look.scale.x, look.scale.y);  // what it holds is at the design scale already
    return layer;
}

Ref<Sprite> addSprite(Parent parent, const std::string& file, Point position, const Look& look) {
    return add(parent, Sprite::create(file), position, look);
}

Ref<ParticleSystem> addParticles(Parent parent, const std::string& file, Point position, const Look& look) {
    return add(parent, ParticleSystem::create(file), position, look);
}

Ref<SkeletonAnimation> addSkeleton(Parent parent, const std::string& rig, Point position, const Look& look) {
    Ref<SkeletonAnimation> skeleton = SkeletonAnimation::create(rig);
    // The mechanic comes and goes in nearly every view: his pictures are kept ready, not decoded again each time.
    if (std::ranges::find(MechanicRigs, rig) != MechanicRigs.end() && skeleton->page()) {
        Renderer::current().keepReady(skeleton->page());
    }
    return add(parent, std::move(skeleton), position, look);
}

Ref<Sprite> addDropProbe(Parent parent, Scale scale, int z) {
    return addSprite(parent, "hidden.png", Parked, {.z = z, .scale = scale, .hidden = true});
}

std::vector<Ref<Sprite>> addStrip(Parent parent, const std::string& file, std::initializer_list<float> lefts, float y,
                                  int z) {
    std::vector<Ref<Sprite>> tiles;
    for (const float left : lefts)
        tiles.push_back(addSprite(parent, file, at(left, y), {.z = z, .anchor = LeftMiddle}));
    return tiles;
}

void addScenery(Parent parent, std::initializer_list<Scenery> rows) {
    for (const Scenery& row : rows) addSprite(parent, row.file, at(row.position), row.look);
}

void fadeChildrenIn(const Node& view, float seconds) {
    for (const Ref<Node>& child : view.children()) child->run(fadeIn(seconds));
}

void fadeChildrenOut(const Node& view, float seconds) {
    for (const Ref<Node>& child : view.children()) child->run(fadeOut(seconds));
}

void emptyTextureCache() { TextureCache::shared().clear(); }
