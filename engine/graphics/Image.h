// Pixels in main memory: what is decoded from a picture file, and what is read back from a frame or a canvas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Geometry.h"

struct SDL_Surface;

namespace velkit {

/// Rows run from the top down; a pixel is the bytes red, green, blue and alpha, with the alpha premultiplied.
class Image {
public:
    static constexpr int BytesPerPixel = 4;

    Image() = default;
    Image(int width, int height, Color fill = Transparent);
    Image(const Image& other);
    Image(Image&&) = default;
    Image& operator=(Image other);

    /// Twice the largest picture that the game ships fits with room to spare; a header that claims more is damaged.
    static constexpr std::uint32_t LongestSide = 4608;
    static constexpr std::uint32_t MostPixels = 8 << 20;
    static constexpr bool isDecodable(std::uint32_t width, std::uint32_t height) {
        return width > 0 && height > 0 && width <= LongestSide && height <= LongestSide &&
               std::uint64_t{width} * height <= MostPixels;
    }

    /// Empty if the bytes are not one whole and consistent PNG file, or if its header claims a size that is not
    /// decodable (refused before any pixel is decoded). The reader stops at the first short or inconsistent chunk,
    /// so no damage can make it loop. It keeps no state between calls: any number of threads may decode at once.
    static Image decodePng(const std::string& bytes);
    /// Takes over a surface of any format with straight alpha; null gives an empty image.
    static Image adopt(SDL_Surface* surface);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool isEmpty() const { return !bytes_; }

    std::uint8_t* pixel(int x, int y) { return bytes_.get() + offset(x, y); }
    const std::uint8_t* pixel(int x, int y) const { return bytes_.get() + offset(x, y); }
    /// The straight colour of a pixel.
    Color at(int x, int y) const;

    /// Copies `part`, which must fit, so that its top-left pixel lands on (x, y).
    void paste(const Image& part, int x, int y);
    /// Keeps only an area of whole pixels, which must lie within the image.
    void crop(const Rect& area);
    /// Gives the memory of the rows above `row` back to the system, and their pixels are lost: for a picture that is
    /// being handed on a few rows at a time.
    void releaseRowsAbove(int row);
    /// Writes the picture with its alpha channel; logs and gives false if that fails.
    bool savePng(const std::string& path) const;

private:
    /// From straight alpha, in place.
    void premultiply();
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel; }

    int width_ = 0;
    int height_ = 0;
    // Never shared: the pointer's kind only lets it keep a decoder's surface, which spares a large picture a copy.
    std::shared_ptr<std::uint8_t[]> bytes_;
};

/// The colour with its red, green and blue scaled by its alpha, as images and the renderer hold it.
constexpr Color premultiplied(Color color) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

}  // namespace velkit
