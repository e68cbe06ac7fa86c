/*
 * Finds which parts of an image need drawing, and which of them are fully opaque. Each row of
 * tiles is sorted by alpha into runs of like tiles, and join stacks equal runs of successive rows
 * into taller pieces. Coverage::of also unites the runs into one bounding area, and keeps only
 * that area when it is small.
 */
#include "engine/graphics/Coverage.h"

#include <algorithm>

namespace velkit {
namespace {

constexpr int TileSide = 16;
constexpr int SmallestSplitArea = 200 * 200;

enum class Fill { Clear, Mixed, Solid };

// The check reaches one pixel past the tile on each side, cut at the image's edge: a tile at 16
// reads columns 15 to 32. A clear or solid tile therefore has neighbours of the same alpha.
Fill fillOfTile(const Image& image, int tileX, int tileY) {
    const int left = std::max(tileX - 1, 0), right = std::min(tileX + TileSide + 1, image.width());
    const int top = std::max(tileY - 1, 0), bottom = std::min(tileY + TileSide + 1, image.height());
    const std::uint8_t first = image.pixel(left, top)[3];
    if (first != 0 && first != 255) return Fill::Mixed;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (image.pixel(x, y)[3] != first) return Fill::Mixed;
        }
    }
    return first == 0 ? Fill::Clear : Fill::Solid;
}

/// The runs of like tiles in one row of tiles.
std::vector<Patch> runsAt(const Image& image, int y) {
    std::vector<Patch> runs;
    Fill previous = Fill::Clear;
    for (int x = 0; x < image.width(); x += TileSide) {
        const Fill fill = fillOfTile(image, x, y);
        const Rect tile{static_cast<float>(x), static_cast<float>(y),
                        static_cast<float>(std::min(TileSide, image.width() - x)),
                        static_cast<float>(std::min(TileSide, image.height() - y))};
        // previous starts as Clear, so a run has been pushed before any tile can lengthen one.
        if (fill != Fill::Clear && fill == previous) {
            runs.back().area.width += tile.width;
        } else if (fill != Fill::Clear) {
            runs.push_back({tile, fill == Fill::Solid});
        }
        previous = fill;
    }
    return runs;
}

/// Lengthens the piece that ends just above the run, if it is as wide and of the same kind.
void join(std::vector<Patch>& pieces, const Patch& run) {
    const auto above = std::find_if(pieces.rbegin(), pieces.rend(), [&](const Patch& piece) {
        return piece.area.top() == run.area.y && piece.area.x == run.area.x && piece.area.width == run.area.width &&
               piece.solid == run.solid;
    });
    if (above == pieces.rend()) {
        pieces.push_back(run);
    } else {
        above->area.height += run.area.height;
    }
}

}  // namespace

Coverage Coverage::of(const Image& image) {
    Coverage coverage;
    for (int y = 0; y < image.height(); y += TileSide) {
        for (const Patch& run : runsAt(image, y)) {
            join(coverage.pieces, run);
            coverage.whole.area = united(coverage.whole.area, run.area);
        }
    }
    // Several solid pieces may leave gaps between them, so only a single one makes the whole
    // solid.
    coverage.whole.solid = coverage.pieces.size() == 1 && coverage.pieces.front().solid;
    // An area of 192 by 200 is 38400, below the bound of 40000, so its pieces are dropped.
    if (coverage.whole.area.width * coverage.whole.area.height < SmallestSplitArea) {
        coverage = {{coverage.whole.area}};
    }
    std::stable_partition(coverage.pieces.begin(), coverage.pieces.end(),
                          [](const Patch& patch) { return patch.solid; });
    return coverage;
}

// Rectangles that lie apart give a negative size: spans 0 to 10 and 15 to 20 give a width of -5.
Rect overlap(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
}

// An empty rectangle is passed over, so its position does not stretch the result.
Rect united(const Rect& a, const Rect& b) {
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() ? b : a;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

}  // namespace velkit
