// Lays boxes out on the smallest page it finds, for an atlas. Boxes are never turned: the rig files cannot say so.
#pragma once

#include <optional>
#include <vector>

namespace workshop {

/// In pixels, by the upper-left corner, as on a bitmap.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Box&) const = default;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
};

struct Layout {
    int width = 0;
    int height = 0;
    /// One for each size given, in the same order.
    std::vector<Box> boxes;
};

/// Places boxes of the given sizes with at least `gap` clear pixels between any two; they may touch the page's edges.
/// The page is as small in area as the search finds and neither side exceeds `largest`; empty if they do not fit.
/// The same sizes give the same layout.
std::optional<Layout> layOut(const std::vector<Box>& sizes, int gap, int largest);

}  // namespace workshop
