/*
 * Walks the SVG tree and turns groups marked data-bone into bones and elements marked data-slot
 * into slots with their pictures. A Context passed down the recursion carries the current bone,
 * the transform gathered since it, and whether an outer group is hidden. Slots, parts and usual
 * pictures refer to one another by index, so they are appended in step. Reading edits the drawing
 * itself, switching display on the choices and dropping a slot's zero opacity.
 */
#include "tools/assets/RigDrawing.h"

#include <algorithm>
#include <string_view>

#include "tools/assets/Files.h"

namespace workshop {
namespace {

using namespace velkit::rig;
using pugi::xml_node;
using velkit::Affine;

bool isHidden(xml_node element) { return element.attribute("display").value() == std::string_view("none"); }

// An empty chosen node differs from every choice, so it hides them all.
void showOnly(xml_node chosen, const std::vector<xml_node>& choices) {
    for (xml_node choice : choices) {
        choice.remove_attribute("display");
        if (choice != chosen) choice.append_attribute("display") = "none";
    }
}

bool isShape(xml_node element) {
    static const std::set<std::string_view> shapes{"circle",   "ellipse", "line", "path", "polygon",
                                                   "polyline", "rect",    "text", "use"};
    return shapes.contains(element.name());
}

/// Splits a transform of the drawing (y down) into the scale, turn and move of a bone (y up).
Placement placementOf(const Affine& m, const std::string& bone) {
    // The dot product of the two axes is zero when they stand at right angles, so a skew shows up
    // here.
    if (m.isFlat() || std::abs(m.a * m.c + m.b * m.d) > 1e-3f)
        fail("bone " + inQuotes(bone) + " may be moved, turned and scaled, but not skewed or flattened");
    // A mirroring is kept as a negative x scale and taken out of the angle. With a = -2, b = c = 0
    // and d = 3 the angle is 0 and the scale (-2, 3), not a half turn.
    const float mirror = m.a * m.d < m.b * m.c ? -1 : 1;
    return {.position = {m.tx, -m.ty},
            .rotation = std::atan2(m.b * mirror, m.a * mirror) * velkit::DegreesPerRadian,
            .scale = {std::hypot(m.a, m.b) * mirror, std::hypot(m.c, m.d)}};
}

class Reader {
public:
    explicit Reader(const Drawing& drawing) : drawing_(drawing) {
        // Bone 0 exists even if the drawing names no root, so a slot outside any bone still has
        // one.
        result_.rig.bones.push_back({.name = "root"});
        readChildren(drawing.root(), {});
    }

    RigDrawing result() && { return std::move(result_); }

private:
    struct Context {
        int bone = 0;
        /// Of the plain groups passed since that bone.
        Affine transform;
        bool isInBone = false;
        bool isHidden = false;
    };

    void readChildren(xml_node parent, const Context& outer) {
        for (xml_node child : parent.children()) {
            const bool isSlot = child.attribute("data-slot");
            if (!isSlot && isShape(child) && outer.isInBone)
                fail("bone " + inQuotes(result_.rig.bones[outer.bone].name) + " has a <" + child.name() +
                     "> outside any slot");
            if (!isSlot && child.name() != std::string_view("g")) continue;

            Context context = outer;
            context.transform = outer.transform * transformOf(child);
            context.isHidden |= isHidden(child);
            // Entered before the slot is read, so an element marked as both puts the slot on its
            // own bone.
            if (child.attribute("data-bone")) enterBone(child, context);
            isSlot ? readSlot(child, context) : readChildren(child, context);
        }
    }

    void enterBone(xml_node group, Context& context) {
        std::vector<Bone>& bones = result_.rig.bones;
        const std::string name = group.attribute("data-bone").value();
        const std::optional<int> known = indexOf(bones, name);
        // The root may be placed only before other bones and slots are read, as addPicture has by
        // then used its scale.
        const bool opensRoot = known == 0 && !context.isInBone && bones.size() == 1 && result_.rig.slots.empty();
        if (!known)
            bones.push_back({name, context.bone, placementOf(context.transform, name)});
        else if (opensRoot)
            bones[0].rest = placementOf(context.transform, name);
        else if (group.attribute("transform"))
            fail("bone " + inQuotes(name) + " is placed twice (reopen it without a transform)");
        // The transform starts afresh, since what follows is relative to this bone; hiding carries
        // on.
        context = {.bone = known.value_or(bones.size() - 1), .isInBone = true, .isHidden = context.isHidden};
    }

    void readSlot(xml_node group, const Context& context) {
        Slot slot{.name = group.attribute("data-slot").value(), .bone = context.bone};
        if (indexOf(result_.rig.slots, slot.name)) fail("duplicate slot " + inQuotes(slot.name));
        // The search covers descendants only, so the group itself may also be a bone.
        if (group.find_node([](xml_node n) { return n.attribute("data-bone") || n.attribute("data-slot"); }))
            fail("slot " + inQuotes(slot.name) + " holds a bone or another slot");
        // The zero moves into the slot's alpha, so that the picture is still drawn; any other
        // opacity stays in the content.
        if (group.attribute("opacity").as_float(1) == 0) {
            slot.restAlpha = 0;
            group.remove_attribute("opacity");
        }

        std::vector<xml_node> choices;
        for (const pugi::xpath_node& found : group.select_nodes(".//*[@data-picture]")) choices.push_back(found.node());
        const auto shown = std::ranges::find_if_not(choices, isHidden);
        // Found before showOnly changes any display. If only the first of three choices is hidden,
        // this is 1; if all are, 0.
        const int usual = shown == choices.end() ? 0 : shown - choices.begin();
        if (!context.isHidden && (choices.empty() || shown != choices.end())) slot.restPicture = usual;

        // Each picture is the whole slot with one choice showing, so shapes beside the choices belong to all of them.
        const xml_node shownAtRest = shown == choices.end() ? xml_node{} : *shown;
        for (xml_node chosen : choices) {
            showOnly(chosen, choices);
            addPicture(slot, chosen.attribute("data-picture").value(), group, context);
        }
        showOnly(shownAtRest, choices);  // a later slot may reuse this one
        if (choices.empty()) addPicture(slot, slot.name, group, context);
        // Appended after its pictures, because addPicture takes the current slot count as this
        // slot's index.
        result_.rig.slots.push_back(std::move(slot));
        result_.usualPictures.push_back(usual);
    }

    void addPicture(Slot& slot, const std::string& name, xml_node group, const Context& context) {
        if (indexOf(slot.pictures, name)) fail("slot " + inQuotes(slot.name) + " has two pictures " + inQuotes(name));
        float magnification = 1;
        // Multiplies the larger scale of each bone up to the root: (2, -3) under (1.5, 1) gives
        // 4.5.
        for (int index = slot.bone; index != NoBone; index = result_.rig.bones[index].parent) {
            const velkit::Point scale = result_.rig.bones[index].rest.scale;
            magnification *= std::max(std::abs(scale.x), std::abs(scale.y));
        }
        result_.parts.push_back({int(result_.rig.slots.size()), int(slot.pictures.size()),
                                 drawing_.lift(group, context.transform), magnification});
        slot.pictures.push_back({.name = name});
    }

    const Drawing& drawing_;
    RigDrawing result_;
};

}  // namespace

RigDrawing readRigDrawing(Drawing& drawing) {
    RigDrawing result = Reader(drawing).result();
    // Every slot adds at least one part, so no parts means no slots.
    if (result.parts.empty()) fail("the drawing has no slot");
    return result;
}

}  // namespace workshop
