/*
 * Draws red labels at four frame pixels to the design unit and measures the ink they leave. The
 * fixture gives the labels a copy of the packaged font, which the last test overwrites.
 */
#include <filesystem>

#include "GraphicsTest.h"
#include "engine/graphics/Coverage.h"
#include "engine/graphics/Label.h"
#include "support/Pipe.h"

namespace velkit {
namespace {

class LabelTest : public GraphicsTest {
protected:
    static constexpr float Density = 4;

    LabelTest() : GraphicsTest({100 * Density, 100 * Density}) {
        std::filesystem::copy_file(packagedAssets() + "/font.ttf", assets.pathOf("font.ttf"));
    }

    /// The box round the red of a new frame, in design units.
    Rect inkBox() {
        shoot();
        Rect box;
        for (float y = 0; y < 100; ++y) {
            for (float x = 0; x < 100; ++x) {
                // Samples one point a unit and counts pure red alone, so softened edges are left
                // out and the box is good to about a unit. With no red at all it stays empty.
                if (colorAt({x, y}) == Red) box = united(box, {x, y, 1, 1});
            }
        }
        return box;
    }

    Ref<Label> redLabel(const std::string& text) {
        auto label = put(Label::create(text, "Arial", 20));
        label->setColor(Red);
        return label;
    }
};

TEST_F(LabelTest, IsCentredAndSharpInALargeFrame) {
    redLabel("HIH");
    const Rect ink = inkBox();
    EXPECT_NEAR(ink.centre().x, 50, 2);
    EXPECT_NEAR(ink.centre().y, 50, 2);
    EXPECT_NEAR(ink.height, 14, 2);

    const Image& frame = shoot();
    const int row = static_cast<int>(47 * Density);
    int blurred = 0;
    for (int x = 0; x < frame.width(); ++x) blurred += frame.at(x, row) != Red && frame.at(x, row) != Black;
    // HIH has five stems and so ten edges, which allows 20 mixed pixels among the row's 400.
    EXPECT_LE(blurred, 2 * 10) << "two pixels at most on each side of five stems";
}

TEST_F(LabelTest, BreaksLinesAndHangsFromTheTopLeftOfItsDimensions) {
    const auto label = redLabel("Hal \nHi");
    label->setDimensions({80, 90});
    label->setAlignment(TextAlignment::Left);
    const Rect ink = inkBox();
    // The 80 x 90 box is centred on 50, 50, so its left edge is at 10 and its top at 95. The ink
    // starts just inside both.
    EXPECT_NEAR(ink.x, 12, 2);
    EXPECT_NEAR(ink.top(), 90, 3);
    EXPECT_NEAR(ink.height, 39, 4);
}

TEST_F(LabelTest, IsEmptyWithoutItsFont) {
    assets.write("font.ttf", "garbled");
    redLabel("Hi");
    EXPECT_TRUE(inkBox().isEmpty());
    EXPECT_THAT(missing, testing::ElementsAre("font.ttf"));

    const Pipe pipe(assets.pathOf("font.ttf"));
    redLabel("Ho");
    // The first label is still in the scene, so this covers both.
    EXPECT_TRUE(inkBox().isEmpty());
    EXPECT_FALSE(pipe.wasWaitedOn());
}

}  // namespace
}  // namespace velkit
