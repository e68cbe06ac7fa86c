#include "engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"

namespace velkit {
namespace {

/// No size unless the file starts like a PNG of dimensions that the decoder takes.
Size pngSize(const std::string& path) {
    constexpr std::string_view Start{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

    std::string header(Start.size() + 8, '\0');
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size()) || !header.starts_with(Start)) {
        return {};
    }
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t number = 0;
        for (const unsigned char byte : header.substr(at, 4)) number = number << 8 | byte;
        return number;
    };
    const std::uint32_t width = bigEndian(Start.size()), height = bigEndian(Start.size() + 4);
    if (!Image::isDecodable(width, height)) return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

Texture::Texture(std::string assetName) : name_(std::move(assetName)) {
    Assets::PictureFile file = Assets::pictureFile(name_);
    file_ = std::move(file.name);
    scale_ = file.scale;
    size_ = pngSize(Assets::pathOf(file_));
    if (bounds().isEmpty()) markDamaged();
}

Texture::Texture(Image pixels) : pixels_(std::move(pixels)), size_(pixels_.size()) {}

Image Texture::load() const {
    if (name_.empty()) return pixels_;
    return loader()();
}

std::function<Image()> Texture::loader() const {
    if (name_.empty()) return [pixels = pixels_]() mutable { return std::move(pixels); };
    return [file = file_] { return Image::decodePng(Assets::read(file).value_or("")); };
}

void Texture::markDamaged() {
    if (!damaged_) reportMissing("picture", name_);
    damaged_ = true;
}

Canvas::Canvas(int width, int height)
    : Texture(Size{std::round(std::max(width, 1) * Assets::pictureScale()),
                   std::round(std::max(height, 1) * Assets::pictureScale())},
              Assets::pictureScale()) {}

Image& Canvas::backup() {
    if (pixels_.isEmpty()) {
        pixels_ = Image(static_cast<int>(pixelSize().width), static_cast<int>(pixelSize().height));
    }
    return pixels_;
}

}  // namespace velkit
