#include "engine/graphics/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/platform/Log.h"

namespace velkit {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Image::Image(int width, int height, Color fill) : width_(width), height_(height), bytes_(offset(0, height)) {
    if (fill.a == 0) return;
    const Color stored = premultiplied(fill);
    for (std::size_t i = 0; i < bytes_.size(); i += BytesPerPixel) std::memcpy(&bytes_[i], &stored, BytesPerPixel);
}

Image Image::decodePng(const std::string& bytes) {
    // Once, and before any thread decodes: the library's own set-up on first use takes no lock.
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {};
    const Surface surface(IMG_LoadPNG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    return surface ? copyOf(*surface) : Image();
}

Image Image::copyOf(SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        const Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        return converted ? copyOf(*converted) : Image();
    }
    Image image(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        std::uint8_t* to = image.pixel(0, y);
        for (int x = 0; x < surface.w; ++x, from += BytesPerPixel, to += BytesPerPixel) {
            if (from[3] == 255) {
                std::memcpy(to, from, BytesPerPixel);
            } else if (from[3] != 0) {
                const Color stored = premultiplied({from[0], from[1], from[2], from[3]});
                std::memcpy(to, &stored, BytesPerPixel);
            }
        }
    }
    return image;
}

Color Image::at(int x, int y) const {
    const std::uint8_t* stored = pixel(x, y);
    const std::uint8_t alpha = stored[3];
    if (alpha == 0) return Transparent;
    const auto straight = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {straight(stored[0]), straight(stored[1]), straight(stored[2]), alpha};
}

void Image::paste(const Image& part, int x, int y) {
    for (int row = 0; row < part.height_; ++row) {
        std::copy_n(part.pixel(0, row), part.width_ * BytesPerPixel, pixel(x, y + row));
    }
}

bool Image::savePng(const std::string& path) const {
    std::vector<Color> straight;
    straight.reserve(bytes_.size() / BytesPerPixel);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) straight.push_back(at(x, y));
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width_, height_, 32,
                                                             width_ * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);

    // Encoded in memory, because the library does not notice a full disk. No PNG outgrows its pixels by this much.
    std::string encoded(2 * bytes_.size() + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    bool saved = !isEmpty() && surface && stream && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    if (saved) {
        std::ofstream file(path, std::ios::binary);
        file.write(encoded.data(), SDL_RWtell(stream));
        file.close();
        saved = file.good();
    }
    if (stream) SDL_RWclose(stream);
    if (!saved) logError("cannot save the picture %s", path.c_str());
    return saved;
}

}  // namespace velkit
