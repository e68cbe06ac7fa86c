// The 1024 x 768 design space, and the helpers that place things in it. They apply the design-scale factors, so that
// no scene has to. The factors are known only after launch: tables at namespace scope hold plain numbers.
#pragma once

#include "kit/Engine.h"
#include "kit/GameState.h"

inline constexpr Size DesignSize{1024, 768};

float DesignScaleX();
float DesignScaleY();
inline float DesignScaleAvg() { return (DesignScaleX() + DesignScaleY()) * 0.5f; }

/// A place in design units.
inline Point at(float x, float y) { return {x * DesignScaleX(), y * DesignScaleY()}; }
inline Point at(Point design) { return at(design.x, design.y); }
/// An offset in design units.
inline Point by(float x, float y) { return at(x, y); }
/// A box in design units, from its lower-left corner.
inline Rect area(float x, float y, float width, float height) {
    const Point corner = at(x, y), size = by(width, height);
    return {corner.x, corner.y, size.x, size.y};
}

/// The offset of whatever moves right on a wide phone; nothing on other screens.
inline Point wideShift() { return {static_cast<float>(I5_Width), 0}; }

/// The sideways move, in its parent's space, that brings the whole node between the screen's edges. On a wide phone the
/// shifts of a layer and of its edge buttons add up, which would push them out of reach.
Point shiftOntoScreen(const Node& node);

/// Where things wait, far off screen.
inline constexpr Point Parked{10000, 10000};
inline constexpr Point LeftMiddle{0, 0.5f}, RightMiddle{1, 0.5f}, TopMiddle{0.5f, 1}, BottomMiddle{0.5f, 0};

/// A scale in multiples of the design scale: one number, or one for each axis.
struct Scale {
    constexpr Scale(float both = 1) : x(both), y(both) {}
    constexpr Scale(float x, float y) : x(x), y(y) {}

    float x, y;
};

void resize(Node& node, Scale scale);
TweenPtr resizeTo(float seconds, Scale scale);

/// How a node looks when it is added.
struct Look {
    int z = 0;
    Scale scale;
    std::optional<Point> anchor;
    float rotation = 0;
    std::uint8_t opacity = 255;
    bool hidden = false;
    bool flipped = false;  ///< sprites only: mirrored left to right
};

/// A node to add to, given as `this` or as a `Ref`.
struct Parent {
    Parent(Node* node) : node(*node) {}
    template <class T>
    Parent(const Ref<T>& node) : node(*node) {}

    Node& node;
};

void arrange(Node& node, Point position, const Look& look);

template <class T>
Ref<T> add(Parent parent, Ref<T> node, Point position, const Look& look = {}) {
    arrange(*node, position, look);
    return parent.node.addChild(std::move(node), look.z);
}

Ref<Layer> addLayer(Parent parent, Point position = {}, const Look& look = {});
Ref<Sprite> addSprite(Parent parent, const std::string& file, Point position, const Look& look = {});
Ref<ParticleSystem> addParticles(Parent parent, const std::string& file, Point position, const Look& look = {});
/// `rig` is the stem of the ".json" and ".atlas" files.
Ref<SkeletonAnimation> addSkeleton(Parent parent, const std::string& rig, Point position, const Look& look = {});
/// An invisible sprite that is carried at a tool's working end, for the drop tests. It starts parked.
Ref<Sprite> addDropProbe(Parent parent, Scale scale = {}, int z = 0);

/// Copies of one picture with their left edges at the design x of `lefts`, their middles at the design `y`.
std::vector<Ref<Sprite>> addStrip(Parent parent, const std::string& file, std::initializer_list<float> lefts, float y,
                                  int z = 0);

/// One row of a table of scenery that never changes.
struct Scenery {
    const char* file;
    Point position;  ///< in plain design units
    Look look;
};

void addScenery(Parent parent, std::initializer_list<Scenery> rows);

/// Opacity does not pass to children, so a whole view is faded child by child.
void fadeChildrenIn(const Node& view, float seconds);
void fadeChildrenOut(const Node& view, float seconds);

void emptyTextureCache();
