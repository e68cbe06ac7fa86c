/*
 * Checks which picture sizes the PNG decoder accepts, and that an image which gives back its upper
 * rows keeps the others intact. Oversized files are made by rewriting the header of a small real
 * one, so no huge picture has to be encoded.
 */
#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Assets.h"
#include "engine/platform/TemporaryFolder.h"

namespace velkit {
namespace {

class ImageTest : public testing::Test {
protected:
    std::string encoded(int width, int height) const {
        const std::string path = folder.pathOf("encoded.png");
        EXPECT_TRUE(Image(width, height, {40, 90, 160}).savePng(path));
        return Assets::read(path).value();
    }

    TemporaryFolder folder;
};

/// The same file, but for the size that its header claims.
std::string claiming(std::string png, std::uint32_t width, std::uint32_t height) {
    // A PNG's first chunk has its type at byte 12, width at 16, height at 20 and checksum at 29.
    // The checksum covers the 17 bytes from the type up to itself.
    constexpr std::size_t Dimensions = 16, Type = 12, Checksum = 29;
    for (std::size_t at = 0; at < 4; ++at) {
        // Highest byte first: 4609 becomes 0, 0, 18, 1.
        png[Dimensions + at] = static_cast<char>(width >> (24 - 8 * at));
        png[Dimensions + 4 + at] = static_cast<char>(height >> (24 - 8 * at));
    }
    // Without a matching checksum, a file could be refused as damaged rather than for its size.
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(png.data() + Type), Checksum - Type);
    for (std::size_t at = 0; at < 4; ++at) png[Checksum + at] = static_cast<char>(sum >> (24 - 8 * at));
    return png;
}

TEST_F(ImageTest, TwiceTheLargestShippedPicturesDecodeAndALargerClaimIsRefusedBeforeDecoding) {
    for (const auto& [width, height] : {std::pair{4400, 1504}, {2582, 2642}}) {
        const Image image = Image::decodePng(encoded(width, height));
        EXPECT_EQ(image.size(), (Size{static_cast<float>(width), static_cast<float>(height)}));
        EXPECT_EQ(image.at(width - 1, height - 1), (Color{40, 90, 160}));
    }

    const std::string small = encoded(64, 64);
    // The control: a rewritten header with the true size still decodes.
    EXPECT_EQ(Image::decodePng(claiming(small, 64, 64)).size(), (Size{64, 64}));
    // 4609 x 16 has few pixels but a long side, while 4096 x 4096 has shorter sides than the
    // accepted 4400 but far more pixels.
    for (const auto& [width, height] : {std::pair{8192u, 8192u}, {4609u, 16u}, {4096u, 4096u}}) {
        const std::string claim = claiming(small, width, height);
        EXPECT_TRUE(Image::decodePng(claim).isEmpty()) << width << " x " << height;
        // Refused from the header alone, so that the picture never reaches a decoder.
        EXPECT_FALSE(Texture(folder.write("claim.png", claim)).isDrawable()) << width << " x " << height;
    }
}

TEST_F(ImageTest, GivingBackTheRowsAboveOneKeepsThatRowAndThoseBelow) {
    const Color fill{40, 90, 160};
    for (const int width : {1024, 1023, 1}) {  // rows of whole pages, of parts of them, and many rows to a page
        Image image(width, 4096, fill);
        image.releaseRowsAbove(2048);
        for (int row = 2048; row < 4096; row += 97) EXPECT_EQ(image.at(width - 1, row), fill) << width << ", " << row;
        EXPECT_EQ(image.at(0, 2048), fill) << width;
    }
}

}  // namespace
}  // namespace velkit
