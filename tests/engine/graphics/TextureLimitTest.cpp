// A device takes textures of some longest side, which some of the sharp pictures exceed: those are drawn from tiles,
// and an upload that the device refuses anyway shows nothing.
#include <GLES2/gl2.h>

#include <thread>

#include "GraphicsTest.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/GlRenderer.h"
#include "engine/graphics/TextureCache.h"

namespace velkit {
namespace {

class TextureLimitTest : public GraphicsTest {
protected:
    TextureLimitTest() : GraphicsTest({400, 200}) {}

    static GlRenderer& renderer() { return dynamic_cast<GlRenderer&>(Renderer::current()); }

    static int glTextureCount() {
        int count = 0;
        for (GLuint id = 1; id < 256; ++id) count += glIsTexture(id);
        return count;
    }

    /// Draws a texture that has no file over the middle of the frame.
    struct Unnamed : Node {
        explicit Unnamed(std::shared_ptr<Texture> shown) : texture(std::move(shown)) {}
        void draw(Renderer& renderer, const Affine& toWorld) override {
            renderer.draw(texture, {.source = texture->bounds(), .box = {-20, -20, 40, 40}, .toWorld = toWorld});
        }
        std::shared_ptr<Texture> texture;
    };
};

TEST_F(TextureLimitTest, APictureInTilesLooksTheSameAsOneInATextureOfItsOwn) {
    // Rows and columns of their own colours, so that a line filtered wrongly at the edge of a tile shows.
    const auto checks = [&](const std::string& name) {
        return picture(name, 300, 400,
                       [](int x, int y) { return x % 2 ? (y % 2 ? Red : Blue) : (y % 2 ? Green : White); });
    };
    const Ref<Sprite> whole = put(Sprite::create(checks("whole.png")));
    shoot();
    const int wholeTextures = glTextureCount();
    ASSERT_EQ(wholeTextures, 1);

    // Tiles of at most 64 x 64 with their edges; uploaded over several frames too, so in bands of tiles.
    renderer().holdTexturesTo(64);
    const Ref<Sprite> tiled = put(Sprite::create(checks("tiled.png")));
    tiled->setVisible(false);
    for (int frame = 0; frame < 8; ++frame) {
        if (frame == 1) renderer().waitForDecoding();
        shoot();
    }
    tiled->setVisible(true);
    // Side by side, squeezed by ratios and shifted by steps that put some pixel of the frame across each edge of a
    // tile, in both directions.
    for (const float shift : {0.0f, 0.1f, 0.2f, 0.3f, 0.4f}) {
        tiled->setPosition({25 + shift, 50 + shift});
        whole->setPosition({75 + shift, 50 + shift});
        for (const Ref<Sprite>& sprite : {tiled, whole}) sprite->setScale(0.1573f, 0.237f);
        shoot();
        ASSERT_GE(glTextureCount(), wholeTextures + 5 * 7) << "the tiled one is in tiles";
        for (float row = 0.25f; row < 100; row += 0.5f) {
            for (float column = 0.125f; column < 50; column += 0.25f) {
                const Color left = colorAt({column, row}), right = colorAt({column + 50, row});
                ASSERT_THAT(left, LooksLike(right)) << "at " << column << ", " << row << " shifted by " << shift;
            }
        }
    }
}

TEST_F(TextureLimitTest, APictureThatTheDeviceRefusesIsReportedOnceAndDrawnAsMissing) {
    GLint deviceLimit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &deviceLimit);
    // Held to more than the device takes, the renderer asks for a texture as long as the picture.
    renderer().holdTexturesTo(2 * deviceLimit);
    const auto refused = std::make_shared<Texture>(Image(deviceLimit + 1, 2, Red));
    put(ColorLayer::create(Blue), {})->setContentSize({50, 100});
    put(std::make_shared<Unnamed>(refused), {30, 50});
    put(Sprite::create(quarters()), {70, 50});
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) shoot();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(colorAt({30, 50}), LooksLike(Blue)) << "nothing, rather than whatever the texture holds";
    EXPECT_THAT(colorAt({80, 40}), LooksLike(White)) << "the rest is drawn";
    const std::string told = "refused a picture of " + std::to_string(deviceLimit + 1) + " x 2 pixels";
    EXPECT_THAT(log, testing::HasSubstr(told));
    EXPECT_EQ(log.find(told), log.rfind(told)) << "once";
    EXPECT_EQ(glTextureCount(), 2) << "those of the layer and of the quarters, and nothing of it";
}

}  // namespace
}  // namespace velkit
