#include "tools/assets/Packing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <tuple>

namespace workshop {
namespace {

/// How a box chooses its place among the free rectangles; each suits other sets of sizes, so the search tries all.
enum class Rule { Lowest, MostContact, ShortSide, LeastArea };
constexpr Rule StripRules[] = {Rule::Lowest, Rule::MostContact};
constexpr Rule AllRules[] = {Rule::Lowest, Rule::MostContact, Rule::ShortSide, Rule::LeastArea};

/// Page widths tried between the widest box and the widest useful page, and the few of them that gave the smallest
/// pages, which are tried again with the height pressed down. A layout costs about the square of the boxes, so beyond
/// Many boxes the search narrows to keep its time.
constexpr int Widths = 96, Pressed = 8;
constexpr std::size_t Many = 48;
int narrowed(int tries, std::size_t boxes, int fewest) {
    return boxes <= Many ? tries : std::max(fewest, int(tries * Many / boxes));
}

bool meets(const Box& a, const Box& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}
bool holds(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}
int overlap(int from, int to, int otherFrom, int otherTo) {
    return std::max(0, std::min(to, otherTo) - std::max(from, otherFrom));
}

/// A page being filled: the largest rectangles still free, which may overlap one another.
class Sheet {
public:
    Sheet(int width, int height) : width_(width), height_(height), free_{{0, 0, width, height}} {}

    std::optional<Box> place(int width, int height, Rule rule) {
        std::optional<Box> best;
        std::tuple<std::int64_t, std::int64_t, int, int> bestScore{};
        for (const Box& room : free_) {
            if (room.width < width || room.height < height) continue;
            const Box box{room.x, room.y, width, height};
            const auto score = std::tuple_cat(this->score(room, box, rule), std::tuple(box.y, box.x));
            if (!best || score < bestScore) best = box, bestScore = score;
        }
        if (best) take(*best), used_.push_back(*best);
        return best;
    }

private:
    /// Lower is better.
    std::pair<std::int64_t, std::int64_t> score(const Box& room, const Box& box, Rule rule) const {
        const int across = room.width - box.width, down = room.height - box.height;
        switch (rule) {
            case Rule::Lowest: return {box.bottom(), box.x};
            case Rule::MostContact: return {-contact(box), box.bottom()};
            case Rule::ShortSide: return {std::min(across, down), std::max(across, down)};
            case Rule::LeastArea:
                return {std::int64_t(room.width) * room.height - std::int64_t(box.width) * box.height,
                        std::min(across, down)};
        }
        return {};
    }

    /// The length of the box's edges that lie along the page's edges or those of boxes already placed.
    int contact(const Box& box) const {
        int length = 0;
        if (box.x == 0 || box.right() == width_) length += box.height;
        if (box.y == 0 || box.bottom() == height_) length += box.width;
        for (const Box& other : used_) {
            if (other.x == box.right() || other.right() == box.x)
                length += overlap(box.y, box.bottom(), other.y, other.bottom());
            if (other.y == box.bottom() || other.bottom() == box.y)
                length += overlap(box.x, box.right(), other.x, other.right());
        }
        return length;
    }

    /// Cuts the placed box out of every free rectangle it meets, then drops those that another holds.
    void take(const Box& placed) {
        std::vector<Box> pieces;
        for (const Box& room : free_) {
            if (!meets(room, placed)) {
                pieces.push_back(room);
                continue;
            }
            if (placed.x > room.x) pieces.push_back({room.x, room.y, placed.x - room.x, room.height});
            if (placed.right() < room.right())
                pieces.push_back({placed.right(), room.y, room.right() - placed.right(), room.height});
            if (placed.y > room.y) pieces.push_back({room.x, room.y, room.width, placed.y - room.y});
            if (placed.bottom() < room.bottom())
                pieces.push_back({room.x, placed.bottom(), room.width, room.bottom() - placed.bottom()});
        }
        free_.clear();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto held = [&](std::size_t j) {
                return j != i && holds(pieces[j], pieces[i]) && (pieces[j] != pieces[i] || j < i);
            };
            bool dropped = false;
            for (std::size_t j = 0; j < pieces.size() && !dropped; ++j) dropped = held(j);
            if (!dropped) free_.push_back(pieces[i]);
        }
    }

    int width_, height_;
    std::vector<Box> free_;
    std::vector<Box> used_;
};

/// The page area first, then the squarer page, then the narrower.
auto cost(const Layout& layout) {
    return std::tuple(std::int64_t(layout.width) * layout.height, std::max(layout.width, layout.height), layout.width);
}

void keepBetter(std::optional<Layout>& best, std::optional<Layout> other) {
    if (other && (!best || cost(*other) < cost(*best))) best = std::move(other);
}

class Search {
public:
    Search(const std::vector<Box>& sizes, int gap) : sizes_(sizes), gap_(gap) {
        const auto by = [&](auto measure) {
            std::vector<std::size_t> order(sizes.size());
            std::iota(order.begin(), order.end(), 0);
            std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return measure(sizes[i]); });
            return order;
        };
        orders_ = {by([](const Box& b) { return std::int64_t(b.width) * b.height; }),
                   by([](const Box& b) { return b.height; }), by([](const Box& b) { return b.width; }),
                   by([](const Box& b) { return std::max(b.width, b.height); })};
    }

    /// The best layout on a page of at most this size, by any of the orders and rules.
    std::optional<Layout> onPage(int width, int height, std::span<const Rule> rules) const {
        std::optional<Layout> best;
        for (const auto& order : orders_)
            for (const Rule rule : rules) keepBetter(best, fill(order, width, height, rule));
        return best;
    }

private:
    std::optional<Layout> fill(const std::vector<std::size_t>& order, int width, int height, Rule rule) const {
        // Every box takes its gap to the right and below; the page lends the same beyond its far edges.
        Sheet sheet(width + gap_, height + gap_);
        Layout layout{0, 0, std::vector<Box>(sizes_.size())};
        for (const std::size_t i : order) {
            const auto box = sheet.place(sizes_[i].width + gap_, sizes_[i].height + gap_, rule);
            if (!box) return std::nullopt;
            layout.boxes[i] = {box->x, box->y, sizes_[i].width, sizes_[i].height};
            layout.width = std::max(layout.width, layout.boxes[i].right());
            layout.height = std::max(layout.height, layout.boxes[i].bottom());
        }
        return layout;
    }

    const std::vector<Box>& sizes_;
    int gap_;
    std::vector<std::vector<std::size_t>> orders_;
};

}  // namespace

std::optional<Layout> layOut(const std::vector<Box>& sizes, int gap, int largest) {
    if (sizes.empty()) return Layout{};
    int widest = 0, tallest = 0;
    std::int64_t area = 0;
    for (const Box& size : sizes) {
        widest = std::max(widest, size.width);
        tallest = std::max(tallest, size.height);
        area += std::int64_t(size.width + gap) * (size.height + gap);
    }
    if (widest > largest || tallest > largest) return std::nullopt;
    const Search search(sizes, gap);

    // First each width on a page as tall as it may be, which gives the height that width needs.
    const int widestUseful = std::clamp(int(std::ceil(2 * std::sqrt(double(area)))), widest, largest);
    std::optional<Layout> best;
    std::vector<std::pair<decltype(cost(Layout{})), int>> tried;
    const int widths = narrowed(Widths, sizes.size(), 16);
    for (int step = 0; step <= widths; ++step) {
        const int width = widest + int(std::int64_t(widestUseful - widest) * step / widths);
        if (!tried.empty() && tried.back().second == width) continue;
        if (auto layout = search.onPage(width, largest, StripRules)) {
            tried.emplace_back(cost(*layout), width);
            keepBetter(best, std::move(layout));
        }
    }
    if (!best) keepBetter(best, search.onPage(largest, largest, StripRules));
    if (!best) return std::nullopt;

    // Then the best few widths again, with the height pressed down as far as some rule still fits every box.
    std::ranges::sort(tried);
    tried.resize(std::min<std::size_t>(tried.size(), narrowed(Pressed, sizes.size(), 2)));
    for (const auto& [_, width] : tried) {
        int low = int(std::max<std::int64_t>(tallest, (area + width + gap - 1) / (width + gap) - gap));
        int high = int(std::min<std::int64_t>(largest, std::get<0>(cost(*best)) / width));
        while (low < high) {
            const int height = low + (high - low) / 2;
            if (auto layout = search.onPage(width, height, AllRules)) {
                high = std::min(height, layout->height);
                keepBetter(best, std::move(layout));
            } else {
                low = height + 1;
            }
        }
    }
    return best;
}

}  // namespace workshop
