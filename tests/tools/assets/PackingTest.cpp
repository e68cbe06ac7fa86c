/*
 * Checks layOut, which places boxes on a page with a gap between them. The tests build lists of
 * sizes, lay them out within a 4096 limit and pass each result to expectSound, which tests size,
 * bounds, spacing and a tight page. On top of that they check how well the page is filled, that a
 * layout is repeatable, and the exact sizes at which boxes stop fitting.
 */
#include <gmock/gmock.h>

#include <cstdint>

#include "tools/assets/Packing.h"

namespace workshop {
namespace {

constexpr int Gap = 4;

// Expands pairs of count and size into one flat list, in the order given.
std::vector<Box> sizes(std::initializer_list<std::pair<int, Box>> groups) {
    std::vector<Box> all;
    for (const auto& [count, size] : groups) all.insert(all.end(), count, size);
    return all;
}

// Charges each box one gap across and one down, so a 20 x 20 box counts as 24 x 24. The sum is
// 64-bit because areas add up quickly.
std::int64_t paddedArea(const std::vector<Box>& sizes) {
    std::int64_t area = 0;
    for (const Box& size : sizes) area += std::int64_t(size.width + Gap) * (size.height + Gap);
    return area;
}

/// Every box has its size, lies on the page, and is at least the gap away from every other, across or down.
void expectSound(const Layout& layout, const std::vector<Box>& sizes) {
    // Stops here on a mismatch, as the loop indexes both lists with the same i.
    ASSERT_EQ(layout.boxes.size(), sizes.size());
    int right = 0, bottom = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Box& box = layout.boxes[i];
        EXPECT_EQ(std::pair(box.width, box.height), std::pair(sizes[i].width, sizes[i].height)) << i;
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= layout.width && box.bottom() <= layout.height) << i;
        right = std::max(right, box.right()), bottom = std::max(bottom, box.bottom());
        for (std::size_t j = 0; j < i; ++j) {
            const Box& other = layout.boxes[j];
            // One direction is enough. With the gap of 4, a box from x 0 to 20 lets its neighbour
            // start at 24, whatever their heights.
            const bool apart = box.right() + Gap <= other.x || other.right() + Gap <= box.x ||
                               box.bottom() + Gap <= other.y || other.bottom() + Gap <= box.y;
            EXPECT_TRUE(apart) << "box " << i << " comes within the gap of box " << j;
        }
    }
    // The page must end exactly at the furthest box edges, with no gap added there.
    EXPECT_EQ(std::pair(right, bottom), std::pair(layout.width, layout.height)) << "the page has no empty margin";
}

TEST(PackingTest, SmallBoxesFillTheRoomBesideALargeOne) {
    // In rows, tallest first, the small boxes leave the room beside the large one empty; the pages would be 372 x 296,
    // 377 x 304 and 536 x 416, from 11 to 16 % more than the boxes and their gaps take.
    const std::vector<Box> cases[] = {
        sizes({{1, {0, 0, 300, 200}}, {60, {0, 0, 20, 20}}}),
        sizes({{1, {0, 0, 300, 200}}, {40, {0, 0, 20, 20}}, {20, {0, 0, 40, 12}}}),
        sizes({{1, {0, 0, 400, 300}}, {1, {0, 0, 60, 250}}, {30, {0, 0, 30, 30}}, {20, {0, 0, 50, 20}}}),
    };
    for (const std::vector<Box>& boxes : cases) {
        SCOPED_TRACE(boxes.size());
        const std::optional<Layout> layout = layOut(boxes, Gap, 4096);
        ASSERT_TRUE(layout);
        expectSound(*layout, boxes);
        // Allows 5 % over the padded area. The first case takes 304 x 204 + 60 x 24 x 24 = 96576,
        // so its page may have at most 101404 pixels; the 372 x 296 of plain rows is 110112 and
        // would fail.
        EXPECT_LE(std::int64_t(layout->width) * layout->height, paddedArea(boxes) * 105 / 100)
            << layout->width << " x " << layout->height;
    }
}

TEST(PackingTest, KeepsEveryBoxApartWhateverTheMix) {
    // Spreads widths over 7 to 96 and heights over 5 to 74 without a random source, so each run
    // sees the same mix: 7 x 5, 44 x 58, 81 x 41 and so on.
    const auto mixed = [](int count) {
        std::vector<Box> boxes;
        for (int i = 0; i < count; ++i) boxes.push_back({0, 0, 7 + (i * 37) % 90, 5 + (i * 53) % 70});
        return boxes;
    };
    const std::vector<Box> cases[] = {
        mixed(40),
        mixed(100),  // enough that the search narrows
        sizes({{1, {0, 0, 1, 1}}}),
        sizes({{25, {0, 0, 16, 16}}}),
        sizes({{3, {0, 0, 500, 10}}, {3, {0, 0, 10, 500}}}),
    };
    for (const std::vector<Box>& boxes : cases) {
        SCOPED_TRACE(boxes.size());
        const std::optional<Layout> layout = layOut(boxes, Gap, 4096);
        ASSERT_TRUE(layout);
        expectSound(*layout, boxes);
        EXPECT_EQ(layOut(boxes, Gap, 4096)->boxes, layout->boxes) << "the same sizes, the same layout";
    }
    EXPECT_EQ(layOut(sizes({{1, {0, 0, 1, 1}}}), Gap, 4096)->width, 1) << "a lone box fills its page";
}

TEST(PackingTest, TheLargestPageHoldsWhatFitsWithTheGapAndNoMore) {
    // A layout that is found must also be sound, so a box squeezed in against the rules does not
    // pass as fitting.
    const auto fits = [](const std::vector<Box>& boxes) {
        const std::optional<Layout> layout = layOut(boxes, Gap, 4096);
        if (layout) expectSound(*layout, boxes);
        return layout.has_value();
    };
    // The gap applies between boxes, not at the page edge, so one box may take the full 4096.
    EXPECT_TRUE(fits(sizes({{1, {0, 0, 4096, 4096}}})));
    EXPECT_FALSE(fits(sizes({{1, {0, 0, 4097, 10}}})));
    EXPECT_FALSE(fits(sizes({{1, {0, 0, 10, 4097}}})));
    // 2046 + 4 + 2046 is exactly 4096; one more unit in each height makes 4098, which the next
    // line expects to be refused.
    EXPECT_TRUE(fits(sizes({{2, {0, 0, 4096, 2046}}})));
    EXPECT_FALSE(fits(sizes({{2, {0, 0, 4096, 2047}}})));
    // The same sum in both directions, as a two by two grid.
    EXPECT_TRUE(fits(sizes({{4, {0, 0, 2046, 2046}}})));
    EXPECT_FALSE(fits(sizes({{4, {0, 0, 2046, 2047}}})));
}

}  // namespace
}  // namespace workshop
