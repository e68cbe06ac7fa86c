/*
 * Parses an SVG file, puts the content of its includes in place and indexes the elements by id, so
 * that a single group can be cut out with what it needs. The constructor does all changes to the
 * document; lifting works on copies and only reads the collected nodes, which are handles into
 * that document. One walk over references serves both to rename ids and to find the definitions
 * that a lifted group depends on.
 */
#include "tools/assets/Drawing.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "tools/assets/Files.h"

namespace workshop {
namespace {

using pugi::xml_attribute;
using pugi::xml_node;
using velkit::Affine;

bool isNamed(xml_node element, std::string_view name) { return element.name() == name; }

// Visits an element before its children, so the visits come in document order and the callers'
// lists keep that order.
template <class Visit>
void forEachElement(xml_node top, const Visit& visit) {
    visit(top);
    for (xml_node child : top.children()) {
        if (child.type() == pugi::node_element) forEachElement(child, visit);
    }
}

/// Replaces each id in the `url(#id)`s of the text by what `change` makes of it.
template <class Change>
std::string changeUrls(std::string text, const Change& change) {
    // In "url(#sky)" the '#' is at 4 and the bracket at 8, so the id has 8 - 4 - 1 = 3 letters.
    // The search goes on just behind the start of this url, so the length of the new id does not
    // matter.
    for (auto at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 1)) {
        const auto start = text.find_first_not_of(" '\"", at + 4);
        if (start == std::string::npos || text[start] != '#') continue;
        const auto length = text.find_first_of(" '\")", start) - start - 1;
        text.replace(start + 1, length, change(text.substr(start + 1, length)));
    }
    return text;
}

/// Passes every id that `top` and its descendants refer to through `change`.
template <class Change>
void changeReferences(xml_node top, const Change& change) {
    forEachElement(top, [&](xml_node element) {
        if (isNamed(element, "style")) element.text() = changeUrls(element.text().get(), change).c_str();
        for (xml_attribute attribute : element.attributes()) {
            const std::string_view value = attribute.value();
            // The ending matches both href and xlink:href. Links to anything but an id of the
            // document stay as they are.
            if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
                attribute = ('#' + change(std::string(value.substr(1)))).c_str();
            else if (value.find("url(") != std::string_view::npos)
                attribute = changeUrls(std::string(value), change).c_str();
        }
    });
}

std::string textOf(xml_node parent) {
    std::ostringstream text;
    for (xml_node child : parent.children()) child.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// Appends an empty group that hands down the paint of `model` and does nothing else.
xml_node appendPaintOf(xml_node model, xml_node parent) {
    // An ancestor's own id, place, visibility and clipping must not reach the lifted group.
    // Whatever else it has, such as fill, class or style, is copied.
    static const std::set<std::string_view> notPaint{"id", "transform", "display", "clip-path", "mask", "filter"};
    xml_node group = parent.append_child("g");
    for (xml_attribute attribute : model.attributes()) {
        if (!notPaint.contains(attribute.name())) group.append_copy(attribute);
    }
    return group;
}

// The names with a wrong count of numbers fall through to the last test and fail there, as unknown
// names do. A rotation with three numbers moves its pivot to the origin first, then turns and puts
// it back.
Affine transformStep(const std::string& name, const std::vector<float>& v) {
    const std::size_t count = v.size();
    if (name == "translate" && (count == 1 || count == 2)) return {.tx = v[0], .ty = count == 2 ? v[1] : 0};
    if (name == "scale" && (count == 1 || count == 2)) return {.a = v[0], .d = v.back()};
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "skewX" && count == 1) return {.c = std::tan(v[0] / velkit::DegreesPerRadian)};
    if (name == "skewY" && count == 1) return {.b = std::tan(v[0] / velkit::DegreesPerRadian)};
    if (name != "rotate" || (count != 1 && count != 3)) fail("cannot read the transform " + inQuotes(name));
    const velkit::Point pivot = count == 3 ? velkit::Point{v[1], v[2]} : velkit::Point{};
    return Affine::placing(pivot, -v[0], 1, 1) * Affine{.tx = -pivot.x, .ty = -pivot.y};
}

}  // namespace

pugi::xml_document readXml(const Path& file) {
    const std::string text = readFile(file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        fail(file.filename().string() + " line " + std::to_string(line) + ": " + result.description());
    }
    return document;
}

// Commas count as spaces. Reading ends at the first word that is no number, and an empty text
// gives an empty list.
std::vector<float> numbersIn(const std::string& text) {
    std::string spaced = text;
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream stream(spaced);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

// Steps multiply from left to right, so the last one acts on a point first: "translate(10 20)
// scale(2)" takes (1, 1) to (2, 2) and then to (12, 22).
Affine transformOf(xml_node element) {
    Affine transform;
    std::istringstream steps(element.attribute("transform").value());
    for (std::string name, values; std::getline(steps, name, '(') && std::getline(steps, values, ')');) {
        // From the second step on, the name still carries the space or comma that separates it
        // from the step before.
        std::erase_if(name, [](unsigned char letter) { return !std::isalpha(letter); });
        transform = transform * transformStep(name, numbersIn(values));
    }
    return transform;
}

// The order matters: pictures are collected before the includes are resolved, so those of included
// files are not counted, and style sheets afterwards, so those of included files are.
Drawing::Drawing(const Path& file) : document_(readXml(file)) {
    if (!isNamed(root(), "svg")) fail(file.filename().string() + " is not an SVG drawing");
    forEachElement(root(), [this](xml_node element) {
        if (element.attribute("data-picture")) ownPictures_.push_back(element);
    });
    std::set<Path> included{std::filesystem::weakly_canonical(file)};
    resolveIncludes(root(), file, included);
    forEachElement(root(), [this](xml_node element) {
        if (isNamed(element, "style")) styles_.push_back(element);
    });
}

// Works depth first on one file's elements at a time: names its ids, enters them in the index,
// then fills its includes and does the same for each of them.
void Drawing::resolveIncludes(xml_node top, const Path& file, std::set<Path>& included) {
    // An id that an earlier file has taken is renamed within this one, so each file finds its own shapes first.
    std::map<std::string, xml_node> own;
    // The new name ends in the number of files so far, which grows with each file: an "eye" that
    // is taken becomes "eye--2" in the first included file.
    std::map<std::string, std::string> renamed;
    std::vector<xml_node> includes;
    forEachElement(top, [&](xml_node element) {
        if (isNamed(element, "xi:include")) includes.push_back(element);
        xml_attribute id = element.attribute("id");
        if (!id) return;
        if (const std::string taken = id.value(); elementsById_.contains(taken))
            id = (renamed[taken] = taken + "--" + std::to_string(included.size())).c_str();
        own.emplace(id.value(), element);
    });
    // The ids join the index only after the whole file is walked, so an id repeated within it does
    // not count as taken. References are changed last because they may stand before the element
    // they mean.
    elementsById_.merge(own);
    changeReferences(top, [&](const std::string& id) { return renamed.contains(id) ? renamed[id] : id; });

    // The include element itself turns into the group that holds the content, which keeps its
    // place in the drawing order. A file that is already in, also one that includes itself, leaves
    // an empty group.
    for (xml_node include : includes) {
        const Path other = std::filesystem::weakly_canonical(file.parent_path() / include.attribute("href").value());
        include.remove_attributes();
        include.remove_children();
        include.set_name("g");
        if (!included.insert(other).second) continue;
        const pugi::xml_document content = readXml(other);
        if (!isNamed(content.document_element(), "svg")) fail(other.filename().string() + " is not an SVG drawing");
        for (xml_node child : content.document_element().children()) include.append_copy(child);
        resolveIncludes(include, other, included);
    }
}

// The references are only visited here, as each id is given back unchanged. An id is marked before
// its element is followed, so circular references come to an end and shared definitions are copied
// once. A fill by a gradient that refers to another gradient brings both.
void Drawing::copyReferred(xml_node user, xml_node definitions, std::set<std::string>& copied) const {
    changeReferences(user, [&](const std::string& id) {
        if (!copied.insert(id).second) return id;
        const auto found = elementsById_.find(id);
        if (found == elementsById_.end()) fail("nothing has the id " + inQuotes(id));
        xml_node copy = definitions.append_copy(found->second);
        // How a picture is arranged on its sheet is no part of it, also where another picture reuses it.
        if (copy.attribute("data-picture")) copy.remove_attribute("display");
        if (copy.attribute("data-box")) copy.remove_attribute("transform");
        copyReferred(copy, definitions, copied);
        return id;
    });
}

// Builds a new document of definitions and one placed group, in which the ancestors are rebuilt as
// empty groups around a copy of the group. Their transforms are left out, so the given one alone
// decides the place.
std::string Drawing::lift(xml_node group, const Affine& transform) const {
    pugi::xml_document lifted;
    xml_node definitions = lifted.append_child("defs");
    xml_node placed = lifted.append_child("g");
    std::ostringstream matrix;
    matrix << "matrix(" << transform.a << ' ' << transform.b << ' ' << transform.c << ' ' << transform.d << ' '
           << transform.tx << ' ' << transform.ty << ')';
    placed.append_attribute("transform") = matrix.str().c_str();
    for (xml_node style : styles_) placed.append_copy(style);

    std::vector<xml_node> ancestors;
    // Collected from the inside out and used from the back, so the outermost ancestor comes first
    // and inner paint overrules outer paint.
    for (xml_node up = group.parent(); up.type() == pugi::node_element; up = up.parent()) ancestors.push_back(up);
    xml_node parent = placed;
    for (; !ancestors.empty(); ancestors.pop_back()) parent = appendPaintOf(ancestors.back(), parent);
    xml_node copy = parent.append_copy(group);
    copy.remove_attribute("transform");
    copy.remove_attribute("display");

    std::set<std::string> copied;
    // Starts at the placed group rather than the copy, so that what the ancestors' paint and the
    // style sheets refer to comes along as well.
    copyReferred(placed, definitions, copied);
    return textOf(lifted);
}

// The root is renamed in a copy, so the drawing itself stays an svg and can still be lifted from.
std::string Drawing::whole() const {
    pugi::xml_document copy;
    copy.append_copy(root()).set_name("g");
    return textOf(copy);
}

}  // namespace workshop
