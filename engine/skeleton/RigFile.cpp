/*
 * Converts a rig to two JSON texts and back. The writer splits each picture between them, and the
 * reader joins the halves again by slot name and picture name. Reading goes from bones to slots to
 * animations, because each stage checks its indices against what has been read before it. Helpers
 * report trouble by throwing, and readRig turns each such exception into an empty result.
 */
#include "engine/skeleton/RigFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkit::rig {
namespace {

using Json = nlohmann::json;

/// Keeps the files short: a float written in full has seventeen digits.
double rounded(float value) { return std::round(value * 1e4) / 1e4; }

Json written(Point point) { return {rounded(point.x), rounded(point.y)}; }
Json written(const Rect& box) { return {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}; }
// A missing element or a value such as a string makes the JSON library throw, so a short array
// rejects the whole rig.
Point pointFrom(const Json& json) { return {json.at(0), json.at(1)}; }
Rect rectFrom(const Json& json) { return {json.at(0), json.at(1), json.at(2), json.at(3)}; }

Json written(const Timeline& timeline) {
    // Each key becomes an array of time, x, y and easing name, and timelineFrom reads them by
    // these positions. Rounding keeps the times in order, though keys closer than 0.0001 may end
    // up at the same time.
    Json keys = Json::array();
    for (const Key& key : timeline.keys)
        keys.push_back({rounded(key.time), rounded(key.value.x), rounded(key.value.y), nameOf(key.easing)});
    return {{"property", nameOf(timeline.property)}, {"target", timeline.target}, {"keys", keys}};
}

void require(bool condition) {
    if (!condition) throw std::invalid_argument("damaged rig");
}

// Accepts numbers from `first` up to but not including `end`: with -1 and 2 these are the indices
// -1, 0 and 1. The comparison is made on the double, because converting a number too large for an
// int is undefined.
int indexFrom(const Json& json, int first, std::size_t end) {
    const double index = json;
    require(index >= first && index < double(end));
    return int(index);
}

Slot slotFrom(const Json& json, const Json& regions, const Rig& rig) {
    // The bones must be complete by now, since their count is the limit.
    Slot slot{.name = json.at("name"), .bone = indexFrom(json.at("bone"), 0, rig.bones.size())};
    for (const Json& picture : json.at("pictures")) {
        const std::string name = picture.at("name");
        // The region is looked up inside the loop because the writer makes no entry for a slot
        // without pictures. A picture without a region throws.
        slot.pictures.push_back({name, rectFrom(picture.at("box")), rectFrom(regions.at(slot.name).at(name))});
    }
    // Checked only after the pictures are read, as their number is the limit. NoPicture is
    // allowed, for a slot that shows nothing at rest.
    slot.restPicture = indexFrom(json.at("picture"), NoPicture, slot.pictures.size());
    slot.restAlpha = json.at("alpha");
    return slot;
}

Timeline timelineFrom(const Json& json, const Rig& rig) {
    // An unknown name gives an empty optional, and value() then throws.
    const Property property = propertyNamed(json.at("property").get<std::string>()).value();
    const int target = indexFrom(json.at("target"), 0, isOfBone(property) ? rig.bones.size() : rig.slots.size());
    std::vector<Key> keys;
    for (const Json& key : json.at("keys")) {
        keys.push_back({key.at(0), {key.at(1), key.at(2)}, easingNamed(key.at(3).get<std::string>()).value()});
        // Called for its check alone; the result is not needed. Pose::apply later uses this number
        // as an index into the slot's pictures.
        if (property == Property::Picture) indexFrom(key.at(1), NoPicture, rig.slots[target].pictures.size());
    }
    // Both are preconditions of sample, which reads a first key and searches by time. Equal times
    // are allowed.
    require(!keys.empty() && std::ranges::is_sorted(keys, {}, &Key::time));
    return {property, target, std::move(keys)};
}

}  // namespace

RigFiles writeRig(const Rig& rig) {
    // The lists exist from the start, because the reader demands these keys even when a rig has
    // nothing to put in them.
    Json json{{"bones", Json::array()}, {"slots", Json::array()}, {"animations", Json::array()}};
    Json atlas{{"page", rig.page}, {"regions", Json::object()}};
    for (const Bone& bone : rig.bones) {
        json["bones"].push_back({{"name", bone.name},
                                 {"parent", bone.parent},
                                 {"position", written(bone.rest.position)},
                                 {"rotation", rounded(bone.rest.rotation)},
                                 {"scale", written(bone.rest.scale)}});
    }
    for (const Slot& slot : rig.slots) {
        Json pictures = Json::array();
        for (const Picture& picture : slot.pictures) {
            pictures.push_back({{"name", picture.name}, {"box", written(picture.box)}});
            // The region is filed under the two names, so slot names must be unique in the rig and
            // picture names within their slot, or one region would replace another.
            atlas["regions"][slot.name][picture.name] = written(picture.region);
        }
        json["slots"].push_back({{"name", slot.name},
                                 {"bone", slot.bone},
                                 {"picture", slot.restPicture},
                                 {"alpha", rounded(slot.restAlpha)},
                                 {"pictures", pictures}});
    }
    for (const Animation& animation : rig.animations) {
        Json timelines = Json::array();
        for (const Timeline& timeline : animation.timelines) timelines.push_back(written(timeline));
        json["animations"].push_back(
            {{"name", animation.name}, {"duration", rounded(animation.duration)}, {"timelines", timelines}});
    }
    return {json.dump(), atlas.dump()};
}

std::optional<Rig> readRig(const RigFiles& files) try {
    const Json json = Json::parse(files.json), atlas = Json::parse(files.atlas);
    Rig rig{.page = atlas.at("page")};
    for (const Json& bone : json.at("bones")) {
        const Placement rest{pointFrom(bone.at("position")), bone.at("rotation"), pointFrom(bone.at("scale"))};
        // The limit is the number of bones read so far, so a parent must come before its children:
        // the third bone may name 0, 1 or NoBone. This rules out cycles, and both boneTransforms
        // and the walk up from a bone rely on it.
        const int parent = indexFrom(bone.at("parent"), NoBone, rig.bones.size());
        rig.bones.push_back({bone.at("name"), parent, rest});
    }
    for (const Json& slot : json.at("slots")) rig.slots.push_back(slotFrom(slot, atlas.at("regions"), rig));
    for (const Json& stored : json.at("animations")) {
        Animation animation{stored.at("name"), stored.at("duration")};
        // The duration serves as loop length and as the upper limit of the playing time.
        require(animation.duration >= 0);
        for (const Json& timeline : stored.at("timelines")) animation.timelines.push_back(timelineFrom(timeline, rig));
        rig.animations.push_back(std::move(animation));
    }
    return rig;
} catch (const std::exception&) {
    return std::nullopt;
}

}  // namespace velkit::rig
