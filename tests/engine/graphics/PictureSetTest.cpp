// The two sets of pictures: which one a frame loads, and that a picture has the same size in units in both.
#include <filesystem>

#include "GraphicsTest.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ProgressBar.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Assets.h"
#include "support/Pipe.h"

namespace velkit {
namespace {

TEST(PictureSet, TheSharpSetIsForFramesHalfAsLargeAgainAsTheDesign) {
    const struct {
        Size frame;
        float scale;
    } cases[] = {{{1024, 768}, 1},  {{960, 640}, 1},   {{1136, 640}, 1},  {{1535, 1151}, 1}, {{1536, 768}, 2},
                 {{1024, 1152}, 2}, {{1920, 1080}, 2}, {{2048, 1536}, 2}, {{2560, 1600}, 2}};
    Director& director = Director::shared();
    for (const auto& [frame, scale] : cases) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        EXPECT_EQ(Assets::pictureScaleFor(frame.width, frame.height, 1024, 768), scale);
        director.setFrameSize(frame);
        director.setDesignSize({1024, 768});
        EXPECT_EQ(Assets::pictureScale(), scale);
        director.end();
        EXPECT_EQ(Assets::pictureScale(), 1);
    }
}

/// A design of 100 x 100 on a frame of the given size, with "tile.png" in both sets: red in the first, and in the sharp
/// one red and green above, blue and white below. "plain.png" is only in the first.
class PictureSetTest : public GraphicsTest {
protected:
    explicit PictureSetTest(Size frame = {200, 200}) : GraphicsTest(frame) {
        picture("tile.png", 20, 20, Red);
        std::filesystem::create_directory(assets.pathOf(std::string(Assets::SharpFolder)));
        picture(sharp("tile.png"), 40, 40,
                [](int x, int y) { return y < 20 ? (x < 20 ? Red : Green) : (x < 20 ? Blue : White); });
        picture("plain.png", 10, 10, Green);
    }

    static std::string sharp(const std::string& name) { return std::string(Assets::SharpFolder) + '/' + name; }

    /// The colours of the four quarters of a picture of 20 x 20 units at the middle, from the top left.
    std::vector<Color> quarters() const {
        return {colorAt({45, 55}), colorAt({55, 55}), colorAt({45, 45}), colorAt({55, 45})};
    }
};

struct SmallFrame : PictureSetTest {
    SmallFrame() : PictureSetTest({100, 100}) {}
};

using testing::ElementsAre;

TEST_F(PictureSetTest, ALargeFrameDrawsTheSharpPixelsAtTheFirstSetsSize) {
    const auto tile = put(Sprite::create("tile.png"));
    const auto plain = put(Sprite::create("plain.png"), {10, 10});
    EXPECT_EQ(tile->contentSize(), (Size{20, 20}));
    EXPECT_EQ(plain->contentSize(), (Size{10, 10})) << "a picture that has no twin comes from the first set";
    shoot();
    EXPECT_THAT(quarters(), ElementsAre(LooksLike(Red), LooksLike(Green), LooksLike(Blue), LooksLike(White)));
    EXPECT_THAT(colorAt({10, 10}), LooksLike(Green));
    EXPECT_THAT(missing, testing::IsEmpty());

    tile->setFlipX(true);
    shoot();
    EXPECT_THAT(quarters(), ElementsAre(LooksLike(Green), LooksLike(Red), LooksLike(White), LooksLike(Blue)));
    tile->removeFromParent();

    // A bar shows a share of its picture in units, which must reach the sharp pixels as such.
    const auto bar = put(ProgressBar::create("tile.png"));
    bar->setMidpoint({0, 0.5f});
    bar->setChangeRate({1, 0});
    bar->setPercentage(50);
    shoot();
    EXPECT_THAT(quarters(), ElementsAre(LooksLike(Red), LooksLike(Black), LooksLike(Blue), LooksLike(Black)));
}

TEST_F(SmallFrame, ASmallFrameLoadsOnlyTheFirstSet) {
    const auto tile = put(Sprite::create("tile.png"));
    EXPECT_EQ(tile->contentSize(), (Size{20, 20}));
    shoot();
    EXPECT_THAT(quarters(), ElementsAre(LooksLike(Red), LooksLike(Red), LooksLike(Red), LooksLike(Red)));
    EXPECT_EQ(TextureCache::shared().get("tile.png")->scale(), 1);

    // The cache hands out no picture of the set that is no longer in use, even one that a sprite still holds.
    Assets::usePictureScale(Assets::SharpScale);
    EXPECT_EQ(TextureCache::shared().get("tile.png")->scale(), Assets::SharpScale);
    EXPECT_EQ(TextureCache::shared().get("tile.png")->pixelSize(), (Size{40, 40}));
}

// The asset build's table, in units, gives the box of a picture whose file cannot tell it.
TEST_F(PictureSetTest, APictureThatCannotBeReadKeepsTheSizeItWasBuiltWith) {
    assets.write(std::string(Assets::PictureSizesFile),
                 R"({"tile.png": [20, 20], "gone.png": [30, 10], "plain.png": [99, 99], "odd.png": "big",
                     "flat.png": [0, 5], "huge.png": [9000, 5], "less.png": [-5, 5], "half.png": [2.5, 5],
                     "wrap.png": [4294967297, 5], "pipe.png": [8, 6], "gigabyte.png": [7, 5]})");
    assets.write(sharp("tile.png"), "");
    for (const char* name : {"odd.png", "flat.png", "huge.png", "wrap.png", "less.png", "half.png"})
        assets.write(name, "");
    const Pipe pipe(assets.pathOf("pipe.png"));
    const std::string whole = Assets::read("plain.png").value();
    std::filesystem::resize_file(assets.write("gigabyte.png", whole), std::uintmax_t{1} << 30);

    const auto tile = TextureCache::shared().get("tile.png");
    EXPECT_EQ(tile->size(), (Size{20, 20}));
    EXPECT_EQ(tile->pixelSize(), (Size{40, 40})) << "at the sharp set's scale";
    EXPECT_FALSE(tile->isDrawable());
    EXPECT_EQ(TextureCache::shared().get("gone.png")->size(), (Size{30, 10}));
    EXPECT_EQ(put(Sprite::create("pipe.png"))->contentSize(), (Size{8, 6}));
    EXPECT_FALSE(pipe.wasWaitedOn());
    EXPECT_EQ(put(Sprite::create("gigabyte.png"))->contentSize(), (Size{7, 5}));
    shoot();
    EXPECT_EQ(TextureCache::shared().get("plain.png")->size(), (Size{10, 10})) << "a whole file tells its own size";
    for (const char* name : {"odd.png", "flat.png", "huge.png", "wrap.png", "less.png", "half.png", "unknown.png"})
        EXPECT_EQ(TextureCache::shared().get(name)->size(), Size{}) << name;
    EXPECT_THAT(missing,
                testing::UnorderedElementsAre("tile.png", "gone.png", "pipe.png", "gigabyte.png", "odd.png", "flat.png",
                                              "huge.png", "wrap.png", "less.png", "half.png", "unknown.png"));
}

TEST_F(SmallFrame, ADamagedTableOfSizesLeavesThePicturesTheirOwn) {
    assets.write(std::string(Assets::PictureSizesFile), R"({"tile.png": [20, )");
    assets.write("gone.png", "");
    EXPECT_EQ(Sprite::create("tile.png")->contentSize(), (Size{20, 20}));
    EXPECT_EQ(Sprite::create("gone.png")->contentSize(), Size{});
    EXPECT_THAT(missing, testing::ElementsAre(std::string(Assets::PictureSizesFile), "gone.png"));
}

TEST_F(PictureSetTest, AParticleHasTheSizeOfItsRecipeInEitherSet) {
    assets.write("dots.plist",
                 "<plist><array><dict><key>picture</key><string>tile.png</string>"
                 "<key>burst</key><string>1</string><key>life</key><string>100</string>"
                 "<key>size</key><string>40</string></dict></array></plist>");
    put(ParticleSystem::create("dots.plist"));
    wait(0.1);
    shoot();
    EXPECT_THAT(colorAt({33, 67}), LooksLike(Red));
    EXPECT_THAT(colorAt({67, 33}), LooksLike(White));
    EXPECT_THAT(colorAt({25, 75}), LooksLike(Black)) << "no larger than its size";
}

}  // namespace
}  // namespace velkit
