/*
 * Draws into an off-screen GL context and reads the frame back, so that tests can check single
 * pixels. The constructor points the shared director, asset root and missing listener at the test,
 * and SetUp makes the context before the renderer that draws in it. Each shot replaces the one
 * kept frame, which colorAt then samples.
 */
#include "support/PixelTest.h"

#include <cstring>

#include "engine/graphics/GlRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"

namespace velkit {

// The unary plus turns each channel into an int, so that it prints as a number and not as a
// character.
void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

PixelTest::PixelTest(Size framePixels, Size designSize)
    : framePixels_(framePixels), designSize_(designSize), packagedAssets_(Assets::root()) {
    Assets::setRoot(assets.path());
    setMissingListener([this](const std::string&, const std::string& name) { missing.push_back(name); });
    Director::shared().setFrameSize(framePixels);
    Director::shared().setDesignSize(designSize);
}

// The scene, textures and renderer go while context_ still exists, since members are destroyed
// only after this body.
PixelTest::~PixelTest() {
    Director::shared().end();
    TextureCache::shared().clear();
    Renderer::use(nullptr);
    setMissingListener({});
    Assets::setRoot(packagedAssets_);
}

void PixelTest::SetUp() {
    loseSurface();
    Renderer::use(std::make_unique<GlRenderer>());
}

void PixelTest::loseSurface() {
    context_.reset();
    context_ = OffscreenContext::create(framePixels_);
    ASSERT_TRUE(context_);
}

// The context is swapped first, so that the renderer reloads its shaders and primitives into the
// new one.
void PixelTest::recreateSurface() {
    loseSurface();
    Renderer& renderer = Renderer::current();
    renderer.invalidateState();
    renderer.reloadShaders();
    renderer.reloadPrimitives();
    renderer.restoreDefaults();
}

std::string PixelTest::picture(const std::string& name, int width, int height,
                               const std::function<Color(int, int)>& colorAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Callers give straight colours and the image holds premultiplied ones: red at alpha
            // 128 is stored with a red of about 128.
            const Color stored = premultiplied(colorAt(x, y));
            std::memcpy(image.pixel(x, y), &stored, Image::BytesPerPixel);
        }
    }
    EXPECT_TRUE(image.savePng(assets.pathOf(name)));
    return name;
}

std::string PixelTest::picture(const std::string& name, int width, int height, Color color) {
    return picture(name, width, height, [color](int, int) { return color; });
}

// The returned reference is to the kept frame, so the next shot overwrites it; copy it to compare
// two.
const Image& PixelTest::shoot(Node& root) {
    Renderer& renderer = Renderer::current();
    renderer.beginFrame(framePixels_, designSize_);
    root.visit(renderer, {});
    renderer.endFrame();
    return frame_ = renderer.readFrame();
}

const Image& PixelTest::shoot() {
    Director::shared().draw();
    return frame_ = Renderer::current().readFrame();
}

// Design y runs up and image rows run down. With 100 design units on 200 pixels, the point (10, 0)
// reads column 20 of row 199.
Color PixelTest::colorAt(Point point) const {
    return frame_.at(static_cast<int>(point.x * framePixels_.width / designSize_.width),
                     frame_.height() - 1 - static_cast<int>(point.y * framePixels_.height / designSize_.height));
}

}  // namespace velkit
