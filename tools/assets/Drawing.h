// An SVG source with its includes put in place, from which single groups are lifted as documents of their own.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "tools/assets/Job.h"

namespace workshop {

/// Fails with the line of a syntax error.
pugi::xml_document readXml(const Path& file);
/// The numbers of an attribute such as "0 0, 12.5 -4".
std::vector<float> numbersIn(const std::string& text);
/// What the element's `transform` attribute does, in the drawing's own sense (y down).
velkit::Affine transformOf(pugi::xml_node element);

class Drawing {
public:
    explicit Drawing(const Path& file);

    pugi::xml_node root() const { return document_.document_element(); }
    /// The groups with a `data-picture` in the file itself. An included file lends only its shapes.
    const std::vector<pugi::xml_node>& ownPictures() const { return ownPictures_; }

    /// SVG content that draws only `group`, under `transform` in place of its own and even if it is hidden. It carries
    /// the style sheets, the paint inherited from the ancestors, and no more of the rest than the group refers to.
    std::string lift(pugi::xml_node group, const velkit::Affine& transform = {}) const;
    /// SVG content that draws everything.
    std::string whole() const;

private:
    void resolveIncludes(pugi::xml_node top, const Path& file, std::set<Path>& included);
    void copyReferred(pugi::xml_node user, pugi::xml_node definitions, std::set<std::string>& copied) const;

    pugi::xml_document document_;
    std::vector<pugi::xml_node> ownPictures_;
    std::vector<pugi::xml_node> styles_;
    std::map<std::string, pugi::xml_node> elementsById_;
};

}  // namespace workshop
