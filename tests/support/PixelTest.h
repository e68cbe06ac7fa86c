// A fixture for tests that look at real pixels: an off-screen GL renderer, and an asset folder of the test's own.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

#include "engine/graphics/Image.h"
#include "engine/graphics/OffscreenContext.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Node.h"

namespace velkit {

inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};

void PrintTo(const Color& color, std::ostream* out);

/// Equal but for rounding.
MATCHER_P(LooksLike, color, "looks like " + testing::PrintToString(color)) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b) && near(arg.a, color.a);
}

class PixelTest : public testing::Test {
protected:
    explicit PixelTest(Size framePixels = {100, 100}, Size designSize = {100, 100});
    ~PixelTest() override;
    void SetUp() override;

    /// Writes a picture asset, and gives back its name. `colorAt` counts rows from the top.
    std::string picture(const std::string& name, int width, int height, const std::function<Color(int, int)>& colorAt);
    std::string picture(const std::string& name, int width, int height, Color color);

    /// Draws a frame of the node, or of the director's running scene, and keeps it for `colorAt`.
    const Image& shoot(Node& root);
    const Image& shoot();
    /// In the last frame shot, at a point of the design space.
    Color colorAt(Point point) const;

    /// Swaps the context for a new one, behind the renderer's back.
    void loseSurface();
    /// Loses the surface, and has the renderer start again on the new one, as a host does when it gets a new surface.
    void recreateSurface();

    /// The folder of the built assets, which `assets` stands in for.
    const std::string& packagedAssets() const { return packagedAssets_; }

    TemporaryFolder assets;
    /// The names reported missing.
    std::vector<std::string> missing;

private:
    Size framePixels_;
    Size designSize_;
    std::string packagedAssets_;
    std::unique_ptr<OffscreenContext> context_;
    Image frame_;
};

}  // namespace velkit
