// What all skeletons of one kind share: a tree of bones, slots that show pictures on them, and animations.
// y points up and angles are clockwise degrees, as everywhere in the engine.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

namespace velkit::rig {

inline constexpr int NoBone = -1;
inline constexpr int NoPicture = -1;

/// Where a bone stands in its parent.
struct Placement {
    Point position;
    float rotation = 0;
    Point scale{1, 1};

    Affine transform() const { return Affine::placing(position, rotation, scale.x, scale.y); }
};

struct Bone {
    std::string name;
    /// Always an earlier bone.
    int parent = NoBone;
    Placement rest;
};

struct Picture {
    std::string name;
    /// In the bone's coordinates.
    Rect box;
    /// Pixels of the atlas page, counted from its upper-left corner.
    Rect region;
};

struct Slot {
    std::string name;
    int bone = 0;
    int restPicture = NoPicture;
    float restAlpha = 1;
    std::vector<Picture> pictures;
};

/// A bone's move and turn are added to its rest pose and its scale multiplies it; a slot's values replace those at
/// rest.
enum class Property { Move, Rotate, Scale, Picture, Alpha };
enum class Easing { Linear, Smooth, In, Out, Step };

struct Key {
    float time = 0;
    /// A property with one number uses only x.
    Point value;
    /// On the way to the next key.
    Easing easing = Easing::Linear;
};

struct Timeline {
    Property property;
    /// The index of the bone or slot.
    int target;
    /// At least one, in order of time.
    std::vector<Key> keys;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
};

struct Rig {
    std::vector<Bone> bones;
    /// In draw order.
    std::vector<Slot> slots;
    std::vector<Animation> animations;
    /// The file name of the picture that holds all the slots' pictures.
    std::string page;
};

constexpr bool isOfBone(Property property) { return property != Property::Picture && property != Property::Alpha; }

std::string_view nameOf(Property property);
std::string_view nameOf(Easing easing);
std::optional<Property> propertyNamed(std::string_view name);
std::optional<Easing> easingNamed(std::string_view name);

/// The value at `time`. The first key holds before it and the last after it.
Point sample(std::span<const Key> keys, float time);

/// The first bone, slot, picture or animation of that name.
template <class Named>
std::optional<int> indexOf(const std::vector<Named>& items, std::string_view name) {
    for (int i = 0; i < std::ssize(items); ++i) {
        if (items[i].name == name) return i;
    }
    return std::nullopt;
}

}  // namespace velkit::rig
