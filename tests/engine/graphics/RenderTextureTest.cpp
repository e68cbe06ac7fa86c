/*
 * Paints nodes onto a canvas that lies over a grey ground, then checks the colours of the frame or
 * the canvas's own image. The stamp, four coloured quarters 40 units wide in all, is what gets
 * painted, and the eraser takes paint away so that the ground shows. Neither is in the scene
 * unless a test puts it there. A paint takes the node as it stands at that moment, so eraseAt()
 * sets the position first.
 */
#include "GraphicsTest.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/platform/Assets.h"

namespace velkit {
namespace {

// The frame is twice the design, so the sharp set is in use and a canvas has two pixels a unit.
class RenderTextureTest : public GraphicsTest {
protected:
    // The ground goes in before the canvas, so that the canvas is drawn over it. The canvas, stamp
    // and eraser are made before this body runs but after the base, whose pictures they need.
    RenderTextureTest() : GraphicsTest({200, 200}) {
        put(Sprite::create(picture("ground.png", 100, 100, Ground)));
        put(canvas);
        stamp->setPosition({50, 50});
        eraser->setBlend(Blend::Erase);
    }

    void eraseAt(Point point) {
        eraser->setPosition(point);
        canvas->paint(*eraser);
    }

    static constexpr Color Ground{90, 90, 90};
    Ref<RenderTexture> canvas = RenderTexture::create(100, 100);
    Ref<Sprite> stamp = Sprite::create(quarters());
    Ref<Sprite> eraser = Sprite::create(picture("eraser.png", 6, 6, White));
};

TEST_F(RenderTextureTest, KeepsWhatIsPaintedAndShowsThroughWhereErased) {
    canvas->paint(*stamp);
    shoot();
    eraseAt({35, 65});
    eraser->setOpacity(128);
    eraseAt({65, 65});
    eraser->setVisible(false);
    eraseAt({35, 35});
    shoot();
    EXPECT_THAT(colorAt({35, 65}), LooksLike(Ground));
    EXPECT_THAT(colorAt({45, 55}), LooksLike(Red));
    // Half erased, the green mixes evenly with the ground: 255/2 + 90/2 = 172 for green, and 90/2
    // = 45 for red and blue.
    EXPECT_THAT(colorAt({65, 65}), LooksLike(Color{45, 172, 45}));
    EXPECT_THAT(colorAt({35, 35}), LooksLike(Blue));

    canvas->paint(*stamp);
    // With no shot in between, the clear must also take away the paint ordered just before it.
    canvas->clear(Transparent);
    shoot();
    EXPECT_THAT(colorAt({45, 55}), LooksLike(Ground));

    canvas->clear(Green);
    eraser->setVisible(true);
    eraser->setOpacity(255);
    eraseAt({10, 10});
    shoot();
    EXPECT_THAT(colorAt({10, 10}), LooksLike(Ground));
    EXPECT_THAT(colorAt({90, 90}), LooksLike(Green));
}

TEST_F(RenderTextureTest, AnEraserOnStageMakesNoHoleInTheFrame) {
    put(eraser);
    shoot();
    EXPECT_THAT(colorAt({50, 50}), LooksLike(Ground));
}

TEST_F(RenderTextureTest, SavesTopDownWithStraightAlphaAndIgnoresTheNodesParents) {
    put(Node::create(), {500, 500})->addChild(stamp);
    stamp->setOpacity(128);
    // The parent's 500 units do not count. The offset takes the stamp from (50, 50) to (20, 80),
    // the top left corner of the canvas, where at two pixels a unit it fills pixels 0 to 79 both
    // ways.
    canvas->paint(*stamp, {.tx = -30, .ty = 30});
    ASSERT_TRUE(canvas->savePng(assets.pathOf("saved.png")));
    const Image saved = Image::decodePng(*Assets::read("saved.png"));
    ASSERT_EQ(saved.size(), (Size{200, 200}));
    EXPECT_THAT(saved.at(0, 0), LooksLike(Color{255, 0, 0, 128}));
    EXPECT_THAT(saved.at(79, 79), LooksLike(Color{255, 255, 255, 128}));
    EXPECT_EQ(saved.at(80, 80), Transparent);

    EXPECT_FALSE(canvas->savePng(assets.pathOf("no folder/saved.png")));
    // This device can be opened but refuses data for lack of space, so the failure shows only in
    // writing.
    EXPECT_FALSE(canvas->savePng("/dev/full"));
}

TEST_F(RenderTextureTest, AScreenshotIncludesOtherCanvases) {
    canvas->paint(*stamp);
    const auto screenshot = put(RenderTexture::create(100, 100));
    // The new canvas is itself part of the scene that it paints.
    screenshot->paint(*scene);
    EXPECT_THAT(screenshot->toImage().at(70, 70), LooksLike(Red));
    EXPECT_THAT(screenshot->toImage().at(10, 10), LooksLike(Ground));
}

TEST_F(RenderTextureTest, TheSceneIsWholeOnARecreatedSurface) {
    auto leaving = put(RenderTexture::create(4, 4));
    leaving->clear(Red);
    canvas->paint(*stamp);
    eraseAt({35, 65});
    shoot();
    eraseAt({65, 65});  // not yet drawn when the surface goes

    recreateSurface();
    leaving->removeFromParent();
    // Centred on the origin, the stamp shows only its upper right quarter, hence the green at (10,
    // 10).
    put(stamp, {0, 0});
    shoot();
    leaving.reset();  // its old GL number now belongs to another texture
    shoot();
    EXPECT_THAT(colorAt({35, 65}), LooksLike(Ground));
    EXPECT_THAT(colorAt({65, 65}), LooksLike(Ground));
    EXPECT_THAT(colorAt({45, 55}), LooksLike(Red));
    EXPECT_THAT(colorAt({10, 10}), LooksLike(Green));
}

TEST_F(RenderTextureTest, IsBlankButOfTheRightSizeUnderTheBlindRenderer) {
    Renderer::use(nullptr);
    canvas->paint(*stamp);
    ASSERT_TRUE(canvas->savePng(assets.pathOf("blank.png")));
    EXPECT_EQ(Image::decodePng(*Assets::read("blank.png")).size(), (Size{200, 200}));
    EXPECT_EQ(canvas->contentSize(), (Size{100, 100}));
}

}  // namespace
}  // namespace velkit
