/*
 * Translates properties and easings to and from their names, and works out a timeline's value at a
 * given time. The names are the ones stored in rig files, so changing one makes existing files
 * unreadable. For a value, sample finds the keys on either side and ease bends the way between
 * them.
 */
#include "engine/skeleton/Rig.h"

#include <algorithm>

namespace velkit::rig {
namespace {

// In the order of the enumerators, since a position here is cast to the enum and back.
constexpr std::string_view PropertyNames[] = {"move", "rotate", "scale", "picture", "alpha"};
constexpr std::string_view EasingNames[] = {"linear", "smooth", "in", "out", "step"};

template <class Enum>
std::optional<Enum> named(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(Enum(found - names.begin()));
}

// Maps 0 to 1 onto the share of the way covered. At 0.25, Smooth gives about 0.16, In 0.0625 and
// Out 0.4375; Step stays at 0, which holds the value until the next key.
float ease(Easing easing, float t) {
    switch (easing) {
        case Easing::Smooth: return t * t * (3 - 2 * t);
        case Easing::In: return t * t;
        case Easing::Out: return t * (2 - t);
        case Easing::Step: return 0;
        case Easing::Linear: break;
    }
    return t;
}

}  // namespace

std::string_view nameOf(Property property) { return PropertyNames[int(property)]; }
std::string_view nameOf(Easing easing) { return EasingNames[int(easing)]; }
std::optional<Property> propertyNamed(std::string_view name) { return named<Property>(PropertyNames, name); }
std::optional<Easing> easingNamed(std::string_view name) { return named<Easing>(EasingNames, name); }

Point sample(std::span<const Key> keys, float time) {
    // Finds the first key strictly later than the time. The one before it is therefore at or
    // before the time, so the division below never has a zero divisor, even where two keys share a
    // time. There must be at least one key, as the next line reads it.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& key = next[-1];
    if (next == keys.end()) return key.value;
    return lerp(key.value, next->value, ease(key.easing, (time - key.time) / (next->time - key.time)));
}

}  // namespace velkit::rig
