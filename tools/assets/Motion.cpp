/*
 * Reads animations and moves from a JSON file and its includes, and turns the animations into
 * timelines of keys for a given drawing. Reading only stores the definitions, the main file's
 * first; names of bones, slots and pictures are looked up when a drawing is animated. Each
 * definition is then flattened recursively: the layers it is made from come first, and its own
 * timelines are laid over them. Errors gather the names of the enclosing definitions on their way
 * out.
 */
#include "tools/assets/Motion.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "tools/assets/Files.h"

namespace workshop {

using Json = nlohmann::ordered_json;

struct Motion::Definition {
    std::string name;
    // True for the section "animations". A move is only material for other definitions and gives
    // no animation of its own.
    bool isExported;
    /// A template serves many drawings, so what it asks of a missing bone, slot or picture is dropped.
    bool isFromTemplate;
    Json body;
};

namespace {

using namespace velkit::rig;
using Definition = Motion::Definition;
using Definitions = std::vector<std::shared_ptr<const Definition>>;
using Keys = std::vector<Key>;

// The end of a layer that keeps its channels until a later layer takes them over.
constexpr float Forever = std::numeric_limits<float>::infinity();
/// How long a bone takes to go over into a layer that starts or ends in mid-animation.
constexpr float HandoverSeconds = 0.1f;

// A misspelt field thus becomes an error instead of being ignored.
void allowOnly(const Json& object, std::initializer_list<std::string_view> fields) {
    if (!object.is_object()) fail("expected {...} in place of " + object.dump());
    for (const auto& field : object.items()) {
        if (std::ranges::find(fields, field.key()) == fields.end()) fail("unknown field " + inQuotes(field.key()));
    }
}

/// The field's value, which has no items if the field is absent.
const Json& fieldOf(const Json& object, const char* name) {
    static const Json absent;
    return object.contains(name) ? object[name] : absent;
}

/// A key that pins what the keys give at `time`, and carries on with the easing in force there.
Key keyAt(const Keys& keys, float time) {
    // Needs at least one key. With keys at 0 and 1, a time of 0.4 takes its easing from the key at
    // 0; a time before the first key takes the easing of the first.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return {time, sample(keys, time), (next == keys.begin() ? next : next - 1)->easing};
}

/// An animation being put together from layers.
struct Layers {
    struct Channel {
        Keys keys;
        /// When the last layer that drives it ends.
        float busyUntil = 0;
    };

    float length = 0;
    std::map<std::pair<Property, int>, Channel> channels;
};

// Puts together one animation. The stack of open definitions shows who is asking for a name and
// stops a definition from using itself. It is not unwound when something throws, so an instance is
// of no use after a failure.
class Flattener {
public:
    Flattener(const Definitions& definitions, const RigDrawing& drawing)
        : definitions_(definitions), drawing_(drawing), rig_(drawing.rig) {}

    Animation exported(const Definition& definition) {
        Layers layers = flatten(definition);
        for (int slot = 0; slot < std::ssize(rig_.slots); ++slot) {
            // To fade in a slot that is hidden at rest is to show it.
            if (rig_.slots[slot].restPicture == NoPicture && layers.channels.contains({Property::Alpha, slot})) {
                // The usual picture is shown from the start, unless the animation has a picture
                // timeline for this slot, which is then kept.
                const Key show{0, {float(drawing_.usualPictures[slot])}, Easing::Step};
                layers.channels.try_emplace({Property::Picture, slot}, Layers::Channel{Keys{show}});
            }
        }
        Animation animation{definition.name, layers.length};
        for (auto& [what, channel] : layers.channels)
            animation.timelines.push_back({what.first, what.second, std::move(channel.keys)});
        return animation;
    }

private:
    // The length is the given one, else the end of the first layer in "from", else the time of the
    // last own key. With layers that end at 1.2 and 2 and no length given, it is 1.2.
    Layers flatten(const Definition& definition) try {
        open_.push_back(&definition);
        const Json& body = definition.body;
        allowOnly(body, {"length", "from", "bones", "slots"});
        Layers layers;
        std::optional<float> length;
        if (body.contains("length")) length = body["length"].get<float>();
        for (const Json& entry : fieldOf(body, "from")) {
            const float end = addLayer(layers, entry.is_string() ? Json{{"use", entry}} : entry);
            length = length.value_or(end);
        }
        const float lastKey = std::max(addTimelines(layers, fieldOf(body, "bones"), true),
                                       addTimelines(layers, fieldOf(body, "slots"), false));
        layers.length = length.value_or(lastKey);
        if (layers.length < 0) fail("the length is negative");
        open_.pop_back();
        return layers;
    } catch (const std::exception& failure) {
        fail("in " + inQuotes(definition.name) + ": " + failure.what());
    }

    /// Passes over what is being flattened, so that "walk" can be made from a template's "walk".
    const Definition& find(const std::string& name) const {
        // An animation takes the first match of either kind. A move takes the first move and falls
        // back on an animation only if there is none. As the main file's definitions come first,
        // they win over those of templates.
        const Definition* found = nullptr;
        for (const auto& candidate : definitions_) {
            if (candidate->name != name || std::ranges::count(open_, candidate.get())) continue;
            if (open_.back()->isExported || !candidate->isExported) return *candidate;  // moves prefer moves
            if (!found) found = candidate.get();
        }
        if (!found) fail(inQuotes(name) + " is no animation or move, or is made from itself");
        return *found;
    }

    /// Returns when the layer ends.
    float addLayer(Layers& layers, const Json& entry) {
        allowOnly(entry, {"use", "at", "speed", "times"});
        const float start = entry.value("at", 0.f), speed = entry.value("speed", 1.f);
        const int times = entry.value("times", 1);
        if (start < 0 || speed <= 0 || times < 1) fail("out of range: " + entry.dump());
        const Layers used = flatten(find(entry.at("use")));
        // A layer of length 1 with "at" 1, "speed" 2 and "times" 3 has rounds of 0.5 and ends at
        // 2.5.
        const float round = used.length / speed, end = start + round * times;
        // Only a layer with a place or a count of its own gives its channels back when it ends;
        // any other one holds them for good.
        const bool isBrief = used.length > 0 && (entry.contains("at") || entry.contains("times"));

        for (const auto& [what, channel] : used.channels) {
            // One round is cut to exactly 0 to the length, with a key pinned at both ends where
            // none is, so that rounds join without a gap.
            Keys once{keyAt(channel.keys, 0)};
            for (const Key& key : channel.keys) {
                if (key.time > 0 && key.time <= used.length) once.push_back(key);
            }
            if (once.back().time < used.length) once.push_back(keyAt(channel.keys, used.length));
            Keys keys;
            for (int i = 0; i < times; ++i) {
                for (Key key : once) {
                    // Keeps the times from running backwards through rounding where one round
                    // meets the next.
                    key.time = std::max(start + i * round + key.time / speed, keys.empty() ? 0 : keys.back().time);
                    keys.push_back(key);
                }
            }
            overlay(layers, what, keys, isBrief ? keys.back().time : Forever);
        }
        return end;
    }

    /// Lets `keys` take over a channel from their start until `end`.
    void overlay(Layers& layers, std::pair<Property, int> what, const Keys& keys, float end) const {
        // Builds the new keys in three parts: what lies under the layer before its start, the
        // layer, and what lies under it after its end if that is still running. They are merged
        // apart, since the old keys are read until the last step.
        const auto [property, target] = what;
        Layers::Channel& channel = layers.channels[what];
        Keys& under = channel.keys;
        // A slot that no layer has driven yet is at rest, so a layer that starts late switches
        // from the rest state instead of reaching back to 0.
        if (under.empty() && property == Property::Picture)
            under = {{0, {float(rig_.slots[target].restPicture)}, Easing::Step}};
        if (under.empty() && property == Property::Alpha) under = {{0, {rig_.slots[target].restAlpha}}};

        // Bones glide into the new layer, while pictures and alpha change at the moment itself.
        const float handover = isOfBone(property) ? HandoverSeconds : 0;
        const float start = keys.front().time;
        Keys merged;
        if (!under.empty() && start > 0) {
            // A layer that ends just as this one starts needs no handover.
            const bool follows = std::abs(channel.busyUntil - start) < 1e-3f;
            // A bone layer that starts at 0.5 pins the old motion at 0.4 and leaves 0.1 s to reach
            // its own first key. The start of the animation limits this.
            const float leave = follows ? start : std::max(0.f, start - handover);
            std::ranges::copy_if(under, std::back_inserter(merged), [&](const Key& key) { return key.time < leave; });
            const auto met = std::ranges::lower_bound(under, leave, {}, &Key::time);
            merged.push_back(met != under.end() && met->time == leave ? *met : keyAt(under, leave));
        }
        merged.insert(merged.end(), keys.begin(), keys.end());
        // An older layer that lasts longer takes over again: if this one ends at 1, a bone is back
        // in the old motion at 1.1 and follows its later keys. An endless layer never gets here.
        if (channel.busyUntil > end + 1e-3f) {
            merged.push_back(keyAt(under, end + handover));
            std::ranges::copy_if(under, std::back_inserter(merged),
                                 [&](const Key& key) { return key.time > end + handover; });
        }
        channel = {std::move(merged), std::max(channel.busyUntil, end)};
    }

    /// Returns the time of the last key.
    float addTimelines(Layers& layers, const Json& targets, bool areBones) const {
        // Own timelines hold their channels for good. The last key counts even where the target is
        // missing, so a template's animation does not get shorter in a drawing that lacks a bone.
        float lastKey = 0;
        for (const auto& [name, timelines] : targets.items()) {
            areBones ? allowOnly(timelines, {"rotate", "move", "scale"}) : allowOnly(timelines, {"picture", "alpha"});
            const std::optional<int> target = areBones ? indexOf(rig_.bones, name) : indexOf(rig_.slots, name);
            if (!target) missing((areBones ? "bone " : "slot ") + inQuotes(name));
            for (const auto& [propertyName, rows] : timelines.items()) {
                if (rows.empty()) fail("a timeline of " + inQuotes(name) + " has no key");
                lastKey = std::max(lastKey, rows.back().at(0).get<float>());
                if (!target) continue;
                const Property property = *propertyNamed(propertyName);
                Keys keys = readKeys(rows, property, *target, name);
                if (keys.empty()) continue;
                // The other timelines hold from 0 what their keys give there. A picture is left to
                // start late, so that the one before it stays until then.
                if (keys.front().time > 0 && property != Property::Picture) keys.insert(keys.begin(), keyAt(keys, 0));
                overlay(layers, {property, *target}, keys, Forever);
            }
        }
        return lastKey;
    }

    // Two keys may share a time, which makes a jump; a negative or falling time fails. Keys that
    // were dropped for a missing picture are not compared.
    Keys readKeys(const Json& rows, Property property, int target, const std::string& targetName) const {
        Keys keys;
        for (const Json& row : rows) {
            try {
                const std::optional<Key> key = readKey(row, property, target);
                if (!key) continue;
                if (key->time < (keys.empty() ? 0 : keys.back().time)) fail("time runs backwards");
                keys.push_back(*key);
            } catch (const std::exception& failure) {
                fail("key " + row.dump() + " of " + inQuotes(targetName) + ": " + failure.what());
            }
        }
        return keys;
    }

    // A row is a time, one value (two for move and scale) and an optional easing, so a move has 3
    // or 4 items. Nothing is returned for a picture that a template names and the drawing lacks.
    std::optional<Key> readKey(const Json& row, Property property, int target) const {
        const std::size_t values = property == Property::Move || property == Property::Scale ? 2 : 1;
        if (!row.is_array() || row.size() < 1 + values || row.size() > 2 + values)
            fail("expected a time, " + std::to_string(values) + " value(s) and perhaps an easing");
        Key key{.time = row[0], .easing = Easing::Smooth};
        if (property == Property::Picture) {
            // Null or an empty name hides the slot.
            const std::string name = row[1].is_null() ? "" : row[1].get<std::string>();
            const std::optional<int> picture = name.empty() ? NoPicture : indexOf(rig_.slots[target].pictures, name);
            if (picture) return Key{key.time, {float(*picture)}, Easing::Step};
            missing("picture " + inQuotes(name));
            return std::nullopt;
        }
        key.value = {row[1], values == 2 ? row[2].get<float>() : 0};
        // The file's y points the other way from the rig's: a move by 10, 4 is stored as 10, -4.
        if (property == Property::Move) key.value.y = -key.value.y;
        if (row.size() > 1 + values) {
            const std::optional<Easing> easing = easingNamed(row.back().get<std::string>());
            if (!easing) fail("unknown easing");
            key.easing = *easing;
        }
        return key;
    }

    // Returns only for a template's definition, so callers must go on to skip the target. What
    // counts is the definition that names the thing, not the one that uses it.
    void missing(const std::string& what) const {
        if (!open_.back()->isFromTemplate) fail("the drawing has no " + what);
    }

    const Definitions& definitions_;
    const RigDrawing& drawing_;
    const Rig& rig_;
    std::vector<const Definition*> open_;
};

}  // namespace

Motion::Motion(const Path& file) {
    std::set<Path> included;
    read(file, included);
}

void Motion::read(const Path& file, std::set<Path>& included) {
    // The main file is the one read while the set is still empty, so this must be asked before the
    // insertion. The set also ends circular includes.
    const bool isTemplate = !included.empty();
    if (!included.insert(std::filesystem::weakly_canonical(file)).second) return;
    const std::string text = readFile(file);
    text_ += text;
    try {
        Json json = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
        allowOnly(json, {"drawing", "include", "resolution", "moves", "animations"});
        if (!isTemplate) {
            drawingFile_ = file.parent_path() / json.at("drawing").get<std::string>();
            resolution_ = json.value("resolution", 1.f);
            if (resolution_ <= 0) fail("the resolution must be above 0");
        }
        // Asking for an absent section adds an empty one, which has no items.
        for (const std::string section : {"animations", "moves"}) {
            for (const auto& [name, body] : json[section].items()) {
                definitions_.push_back(std::make_shared<Definition>(
                    Definition{name, section == "animations", isTemplate, std::move(body)}));
            }
        }
        // Includes come after the file's own definitions, because the first of a name wins later
        // on.
        for (const Json& other : fieldOf(json, "include"))
            read(file.parent_path() / other.get<std::string>(), included);
    } catch (const std::exception& failure) {
        // The main file's errors pass unchanged, while those of a template get its name in front.
        if (!isTemplate) throw;
        fail("in " + file.filename().string() + ": " + failure.what());
    }
}

// Of several animations with the same name only the first is made, so the main file can replace
// one of a template.
std::vector<Animation> Motion::animate(const RigDrawing& drawing) const {
    std::vector<Animation> animations;
    for (const auto& definition : definitions_) {
        if (definition->isExported && !indexOf(animations, definition->name))
            animations.push_back(Flattener(definitions_, drawing).exported(*definition));
    }
    return animations;
}

}  // namespace workshop
