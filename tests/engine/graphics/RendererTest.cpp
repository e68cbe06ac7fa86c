/*
 * Draws small scenes on a frame of 400 x 200 pixels for 100 x 100 units and checks the colours,
 * the number of draw calls, the GL textures that remain and the pictures reported in missing.
 * Several tests concern work that the renderer leaves out, and so compare pixels as well as
 * counts. Nodes are drawn in the order in which put() adds them, and drawCalls() is read after the
 * shoot() it is to tell about.
 */
#include <GLES2/gl2.h>

#include <filesystem>

#include "GraphicsTest.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/TextureCache.h"

namespace velkit {
namespace {

using testing::UnorderedElementsAre;

class RendererTest : public GraphicsTest {
protected:
    /// Not square, so that each axis is stretched by a factor of its own.
    RendererTest() : GraphicsTest({400, 200}) {}

    // glIsTexture() gives 1 for a name that has been bound and not deleted, and 0 otherwise. Only
    // names 1 to 63 are asked, so the count holds as long as GL hands out small ones.
    static int glTextureCount() {
        int count = 0;
        for (GLuint id = 1; id < 64; ++id) count += glIsTexture(id);
        return count;
    }
};

TEST_F(RendererTest, BlendsAlphaAndOpacityOverWhatIsBeneath) {
    put(ColorLayer::create(Blue), {})->setContentSize({100, 70});
    put(Sprite::create(picture("half.png", 10, 10, {255, 0, 0, 128})), {10, 50});
    put(Sprite::create("half.png"), {30, 50})->setOpacity(128);
    // Its lower left corner lies at (60, 50) and the rest runs far beyond the frame, so (70, 60)
    // is covered: 64 parts of green over 191 of blue.
    put(Sprite::create(picture("solid.png", 300, 300, Green)), {210, 200})->setOpacity(64);
    shoot();
    EXPECT_THAT(colorAt({10, 50}), LooksLike(Color{128, 0, 127}));
    // The picture's alpha and the sprite's opacity multiply: 128/255 x 128/255 is about a quarter,
    // so 64 of red over 191 of blue.
    EXPECT_THAT(colorAt({30, 50}), LooksLike(Color{64, 0, 191}));
    EXPECT_THAT(colorAt({70, 60}), LooksLike(Color{0, 64, 191}));
    EXPECT_THAT(colorAt({10, 80}), LooksLike(Black));
}

TEST_F(RendererTest, DrawsAPartOfAnAtlasIntoItsBox) {
    struct Part : Node {
        void draw(Renderer& renderer, const Affine& toWorld) override {
            // The source lies within the right half of the picture, green above white, and is
            // stretched over 50 to 80 by 50 to 70. The tint multiplies: green becomes (0, 128, 0)
            // and white the tint itself.
            renderer.draw(
                TextureCache::shared().get("quarters.png"),
                {.source = {22, 2, 16, 36}, .box = {0, 0, 30, 20}, .toWorld = toWorld, .tint = {255, 128, 0}});
        }
    };
    quarters();
    put(std::make_shared<Part>());
    shoot();
    EXPECT_THAT(colorAt({51, 68}), LooksLike(Color{0, 128, 0}));
    EXPECT_THAT(colorAt({78, 51}), LooksLike(Color{255, 128, 0}));
    EXPECT_THAT(colorAt({82, 51}), LooksLike(Black));
}

TEST_F(RendererTest, LeavingOutClearPartsAndNotBlendingSolidOnesChangesNoPixel) {
    // Edges both on and off the borders of the tiles that the picture is judged by.
    const auto frame = [](int x, int y) {
        if (x < 32 || y >= 272 || std::hypot(x - 150, y - 140) < 50) return Transparent;
        return x < 208 ? Red : Color{0, 255, 0, 100};
    };
    put(ColorLayer::create(Blue), {});
    const auto sprite = put(Sprite::create(picture("frame.png", 301, 299, frame)), {50.3f, 49.6f});
    // Uneven scales and a broken position put the edges between pixels, and at y = 100 the upper
    // half hangs out of the frame.
    sprite->setScale(0.33f, 0.61f);
    sprite->setY(100);
    const Image trimmed = shoot();

    // A hair of alpha either way leaves nothing clear or solid.
    sprite->setImage(picture("plain.png", 301, 299, [&](int x, int y) {
        Color color = frame(x, y);
        // Alpha 0 becomes 1 and 255 becomes 254. That can shift a colour by a hair, so the shots
        // are compared with LooksLike() and not for equality.
        color.a = std::clamp<int>(color.a, 1, 254);
        return color;
    }));
    const Image& plain = shoot();
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x)
            ASSERT_THAT(trimmed.at(x, y), LooksLike(plain.at(x, y))) << x << ' ' << y;
    }
}

TEST_F(RendererTest, StripsMeetWithoutASeamOrTheColourOfTheirFarEdge) {
    picture("strip.png", 50, 20, [](int x, int) { return x < 25 ? Blue : Red; });
    // The strips meet at x = 50.37, which is pixel 201.48 and so within a pixel. Both have their
    // red side there: black would be a gap, and blue the far edge blended in. The loop below steps
    // by 0.25 units, one pixel.
    put(Sprite::create("strip.png"), {25.37f, 50});
    put(Sprite::create("strip.png"), {75.37f, 50})->setFlipX(true);
    shoot();
    for (float x = 48; x < 53; x += 0.25f) EXPECT_THAT(colorAt({x, 50}), LooksLike(Red)) << x;
}

TEST_F(RendererTest, LikeSpritesShareADrawCallAndUnseenOnesMakeNone) {
    picture("dot.png", 4, 4, Red);
    picture("unseen.png", 10, 10, Green);
    for (int i = 0; i < 10; ++i) {
        put(Sprite::create("dot.png"), {i * 10.f, 20});
        // Ten units wide, it ends at x = -1, just outside the frame. The next two are unseen for
        // their opacity and for a position that is no number.
        put(Sprite::create("unseen.png"), {-6, 50});
        put(Sprite::create("unseen.png"))->setOpacity(0);
        put(Sprite::create("unseen.png"), {NAN, 50});
    }
    shoot();
    EXPECT_EQ(Renderer::current().drawCalls(), 1);

    // The dots run from x = 0 to 96.7. Only those from number 2914 on reach x = 96, so the check
    // fails if the end of the row is lost.
    for (int i = 0; i < 3000; ++i) put(Sprite::create("dot.png"), {i / 31.f, 80});
    shoot();
    EXPECT_THAT(colorAt({96, 80}), LooksLike(Red)) << "beyond what one batch holds";
}

TEST_F(RendererTest, WhatASolidPictureAboveCoversWholeIsLeftOut) {
    struct Case {
        const char* cover;
        Point at;
        GLubyte opacity;
        float rotation;
        int drawCalls;
    } const cases[] = {
        {"solid, covering it", {50, 50}, 255, 0, 1},
        {"a hair of it peeps out", {50.6f, 50}, 255, 0, 2},
        {"see-through", {50, 50}, 254, 0, 2},
        {"slanted", {50, 50}, 255, 1, 2},
    };
    const std::string under = picture("under.png", 60, 60, Red), cover = picture("cover.png", 244, 244, Green);
    for (const Case& c : cases) {
        scene->removeAllChildren();
        put(Sprite::create(under));
        const auto above = put(Sprite::create(cover), c.at);
        above->setScale(0.25f);
        above->setOpacity(c.opacity);
        above->setRotation(c.rotation);
        shoot();
        EXPECT_EQ(Renderer::current().drawCalls(), c.drawCalls) << c.cover;
        EXPECT_THAT(colorAt({50, 50}), LooksLike(c.opacity == 255 ? Green : Color{1, 254, 0})) << c.cover;
    }

    // A page with a solid picture in one corner, of which only a part far from it is drawn.
    struct Part : Node {
        void draw(Renderer& renderer, const Affine& toWorld) override {
            // The solid corner ends at 500 and this source starts at 700, so they do not overlap.
            // Were the negative overlap taken for an area, it would lie 50 units left of and above
            // the box, at 9.5 to 59.5 by 40.5 to 90.5, right around the red dot.
            renderer.draw(TextureCache::shared().get("page.png"),
                          {.source = {700, 700, 244, 244}, .box = {-30.5f, -30.5f, 61, 61}, .toWorld = toWorld});
        }
    };
    picture("page.png", 1000, 1000, [](int x, int y) { return x < 500 && y < 500 ? Green : Color{0, 0, 255, 128}; });
    scene->removeAllChildren();
    put(Sprite::create(picture("dot.png", 20, 20, Red)), {35, 65});
    put(std::make_shared<Part>(), {90, 10});
    shoot();
    EXPECT_EQ(Renderer::current().drawCalls(), 2) << "a part of a page";
    EXPECT_THAT(colorAt({35, 65}), LooksLike(Red)) << "a part of a page";
}

TEST_F(RendererTest, APictureClearAllOverDrawsNothingWhetherUploadedAheadOrAtOnce) {
    put(ColorLayer::create(Blue), {})->setContentSize({100, 100});
    const Ref<Sprite> ahead = put(Sprite::create(picture("clear.png", 300, 200, Transparent)), {30, 50});
    ahead->setVisible(false);
    // These frames give time to upload the hidden sprite's picture ahead; the other picture is
    // first met in the frame that draws it.
    for (int frame = 0; frame < 4; ++frame) shoot();
    ahead->setVisible(true);
    put(Sprite::create(picture("also clear.png", 20, 20, Transparent)), {70, 50});
    shoot();
    EXPECT_THAT(colorAt({30, 50}), LooksLike(Blue));
    EXPECT_THAT(colorAt({70, 50}), LooksLike(Blue));
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_EQ(ahead->contentSize(), (Size{300, 200})) << "it can still be touched";
}

TEST_F(RendererTest, ATextureLivesAndStaysSharedWhileASpriteHoldsIt) {
    put(Sprite::create(quarters()));
    shoot();
    TextureCache::shared().clear();
    std::filesystem::remove(assets.pathOf("quarters.png"));
    // The file is gone and the cache empty, so the texture can come only from the first sprite,
    // which still holds it.
    put(Sprite::create("quarters.png"), {20, 20});
    shoot();
    EXPECT_THAT(colorAt({10, 10}), LooksLike(Blue));

    scene->removeAllChildren();
    EXPECT_EQ(glTextureCount(), 1) << "the cache holds it again";
    TextureCache::shared().clear();
    EXPECT_EQ(glTextureCount(), 0);
}

TEST_F(RendererTest, BadPicturesAreReportedOnceAndTheRestIsDrawn) {
    assets.write("empty.png", "");
    assets.write("garbled.png", std::string(200, 'x'));
    // The length of 16 is given because the text has zero bytes in it. A proper signature and
    // header start are followed by a width and height of 0x7f7f7f7f each, over two thousand
    // million.
    assets.write("huge.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(40, '\x7f'));
    // A PNG's signature and header chunk take 33 bytes, so 50 keep the size readable but lose the
    // pixels.
    std::filesystem::resize_file(assets.pathOf(picture("cut.png", 30, 20, Red)), 50);
    for (const char* name : {"absent.png", "empty.png", "garbled.png", "huge.png"}) {
        EXPECT_EQ(put(Sprite::create(name))->contentSize(), Size{}) << name;
    }
    const auto cut = put(Sprite::create("cut.png"));
    put(Sprite::create(quarters()), {20, 20});
    shoot();
    // The second shot would repeat the reports if they were made for each frame; the list below
    // allows each name once.
    shoot();
    EXPECT_THAT(missing, UnorderedElementsAre("absent.png", "empty.png", "garbled.png", "huge.png", "cut.png"));
    EXPECT_EQ(cut->contentSize(), (Size{30, 20})) << "it can still be touched";
    EXPECT_THAT(colorAt({50, 50}), LooksLike(Black));
    EXPECT_THAT(colorAt({10, 10}), LooksLike(Blue));
}

}  // namespace
}  // namespace velkit
