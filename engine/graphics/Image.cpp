/*
 * Holds RGBA pixels with premultiplied alpha and moves them between PNG data, SDL surfaces and
 * memory. PNG bytes and surfaces both arrive with straight alpha and end in the same in-place
 * premultiplying pass; reading a single colour or saving a file divides the alpha back out.
 * Copying, pasting and cropping shift the stored bytes row by row without converting them.
 * Decoding that fails gives an image without a buffer.
 */
#include "engine/graphics/Image.h"

#include <SDL_image.h>
#include <png.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/platform/Log.h"

namespace velkit {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Image::Image(int width, int height, Color fill) : width_(width), height_(height) {
    const std::size_t count = offset(0, height);
    if (count == 0) return;
    bytes_ = std::make_shared_for_overwrite<std::uint8_t[]>(count);
    const Color stored = premultiplied(fill);
    for (std::size_t i = 0; i < count; i += BytesPerPixel) std::memcpy(&bytes_[i], &stored, BytesPerPixel);
}

// Copying the pointer would share the buffer, so a copy allocates its own and pastes every row
// into it.
Image::Image(const Image& other) : Image(other.width_, other.height_) { paste(other, 0, 0); }

Image& Image::operator=(Image other) {
    width_ = other.width_;
    height_ = other.height_;
    bytes_ = std::move(other.bytes_);
    return *this;
}

Image Image::decodePng(const std::string& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> freed(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) || !isDecodable(png.width, png.height)) {
        return {};
    }
    png.format = PNG_FORMAT_RGBA;

    Image image;
    image.width_ = static_cast<int>(png.width);
    image.height_ = static_cast<int>(png.height);
    image.bytes_ = std::make_shared_for_overwrite<std::uint8_t[]>(image.offset(0, image.height_));
    // A failure midway leaves the buffer partly filled, so the whole image is dropped.
    if (!png_image_finish_read(&png, nullptr, image.bytes_.get(), 0, nullptr)) return {};
    image.premultiply();
    return image;
}

Image Image::adopt(SDL_Surface* surface) {
    Surface owned(surface, SDL_FreeSurface);
    // Rows must follow each other without padding, since offset() derives a row's start from the
    // width alone; a padded surface is converted even if its format fits.
    if (owned && (owned->format->format != SDL_PIXELFORMAT_RGBA32 || owned->pitch != owned->w * BytesPerPixel)) {
        owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!owned) return {};

    Image image;
    image.width_ = owned->w;
    image.height_ = owned->h;
    auto* const first = static_cast<std::uint8_t*>(owned->pixels);
    // The pointer addresses the pixels but owns the surface, which is freed with the last
    // reference.
    image.bytes_ = {std::shared_ptr<SDL_Surface>(std::move(owned)), first};
    image.premultiply();
    return image;
}

void Image::premultiply() {
    for (std::uint8_t *pixel = bytes_.get(), *end = this->pixel(0, height_); pixel != end; pixel += BytesPerPixel) {
        if (pixel[3] == 255) continue;
        const Color stored = pixel[3] == 0 ? Transparent : premultiplied({pixel[0], pixel[1], pixel[2], pixel[3]});
        std::memcpy(pixel, &stored, BytesPerPixel);
    }
}

Color Image::at(int x, int y) const {
    const std::uint8_t* stored = pixel(x, y);
    const std::uint8_t alpha = stored[3];
    if (alpha == 0) return Transparent;
    const auto straight = [&](int channel) {
        // A channel of 200 at alpha 128 is stored as 100 and comes back as (25500 + 64) / 128 =
        // 199, so a round trip can lose a step. The limit catches a stored channel above its
        // alpha.
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {straight(stored[0]), straight(stored[1]), straight(stored[2]), alpha};
}

void Image::paste(const Image& part, int x, int y) {
    for (int row = 0; row < part.height_; ++row) {
        std::copy_n(part.pixel(0, row), part.width_ * BytesPerPixel, pixel(x, y + row));
    }
}

void Image::crop(const Rect& area) {
    if (area == Rect{0, 0, size().width, size().height}) return;
    const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
    const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel;
    // Rows move towards the start of the buffer, so going from the top down never overwrites one
    // still to be read. A row can overlap its own target, which memmove allows.
    for (int row = 0; row < height; ++row) std::memmove(&bytes_[row * rowBytes], pixel(left, top + row), rowBytes);
    width_ = width;
    height_ = height;
}

void Image::releaseRowsAbove(int row) {
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes_.get());
    // Only whole pages, so that nothing of the rows below, nor of a neighbour in memory, is touched.
    const std::uintptr_t first = (start + page - 1) / page * page, end = (start + offset(0, row)) / page * page;
    // With pages of 4096 bytes, a buffer at 4196 and rows of 4000 bytes, three rows release 8192
    // to 12288 and two release nothing. For few rows the end can lie below the start, and the
    // unsigned difference would wrap.
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

bool Image::savePng(const std::string& path) const {
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG);
    std::vector<Color> straight;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) straight.push_back(at(x, y));
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width_, height_, 32,
                                                             width_ * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);

    // Encoded in memory, because the library does not notice a full disk. No PNG outgrows its pixels by this much.
    std::string encoded(2 * offset(0, height_) + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    bool saved = !isEmpty() && surface && stream && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    if (saved) {
        std::ofstream file(path, std::ios::binary);
        // The stream's position is the length of the encoded file; the rest of the buffer is
        // padding.
        file.write(encoded.data(), SDL_RWtell(stream));
        // Closed before the check, because the last bytes may be written only then, and fail.
        file.close();
        saved = file.good();
    }
    if (stream) SDL_RWclose(stream);
    if (!saved) logError("cannot save the picture %s", path.c_str());
    return saved;
}

}  // namespace velkit
