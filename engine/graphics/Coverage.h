// Where a picture is clear, solid or in between. Filling pixels is what a frame costs, so the renderer leaves out the
// clear parts, and draws the solid ones without blending.
#pragma once

#include <vector>

#include "engine/graphics/Image.h"

namespace velkit {

/// A rectangle of a picture's pixels, from its top-left corner. What is said of it also holds one pixel beyond it,
/// which is as far as the linear filter reaches.
struct Patch {
    Rect area;
    bool solid = false;
};

struct Coverage {
    /// One patch round all that is not clear.
    Patch whole;
    /// The same in finer pieces, solid ones first; none for a picture too small to be worth it.
    std::vector<Patch> pieces;

    static Coverage of(const Image& image);
};

/// What two rectangles share; empty if nothing.
Rect overlap(const Rect& a, const Rect& b);
/// The rectangle round both; an empty one counts for nothing.
Rect united(const Rect& a, const Rect& b);

}  // namespace velkit
