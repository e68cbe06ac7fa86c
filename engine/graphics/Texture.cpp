#include "engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>

#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"

namespace velkit {
namespace {

/// No size unless the file starts like a PNG of dimensions that the decoder takes.
Size pngSize(const std::string& file) {
    constexpr std::string_view Start{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

    const std::string header = Assets::readStart(file, Start.size() + 8, Assets::LargestPicture).value_or("");
    if (header.size() < Start.size() + 8 || !header.starts_with(Start)) return {};
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t number = 0;
        for (const unsigned char byte : header.substr(at, 4)) number = number << 8 | byte;
        return number;
    };
    const std::uint32_t width = bigEndian(Start.size()), height = bigEndian(Start.size() + 4);
    if (!Image::isDecodable(width, height)) return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// The size in design units that the asset build gave the picture, or none: for a picture whose file cannot tell.
/// The table is read once for each folder of assets; a damaged one tells nothing, and nor does an absent one.
Size builtSize(const std::string& name) {
    static std::string readFrom;
    static std::unordered_map<std::string, Size> sizes;
    if (readFrom != Assets::root()) {
        readFrom = Assets::root();
        sizes.clear();
        const std::string file(Assets::PictureSizesFile);
        auto table = nlohmann::json::parse(Assets::read(file).value_or(""), nullptr, false);
        if (!table.is_object()) table = nlohmann::json::object();
        // 0 for what is not a side's length in whole units, and at most one more than any picture's longest side.
        const auto side = [](const nlohmann::json& number) -> std::uint32_t {
            if (!number.is_number_unsigned()) return 0;
            return static_cast<std::uint32_t>(
                std::min<std::uint64_t>(number.get<std::uint64_t>(), Image::LongestSide + 1));
        };
        for (const auto& [picture, size] : table.items()) {
            if (!size.is_array() || size.size() != 2) continue;
            const std::uint32_t width = side(size[0]), height = side(size[1]);
            if (Image::isDecodable(width, height))
                sizes[picture] = {static_cast<float>(width), static_cast<float>(height)};
        }
        if (sizes.empty() && Assets::exists(file)) reportMissing("table of picture sizes", file);
    }
    const auto found = sizes.find(name);
    return found == sizes.end() ? Size{} : found->second;
}

}  // namespace

Texture::Texture(std::string assetName) : name_(std::move(assetName)) {
    Assets::PictureFile file = Assets::pictureFile(name_);
    file_ = std::move(file.name);
    scale_ = file.scale;
    size_ = pngSize(file_);
    if (!bounds().isEmpty()) return;
    // Its sprite keeps the box it was built with, so that a step which needs it can still be done.
    const Size built = builtSize(name_);
    size_ = {built.width * scale_, built.height * scale_};
    markDamaged();
}

Texture::Texture(Image pixels) : pixels_(std::move(pixels)), size_(pixels_.size()) {}

Image Texture::load() const {
    if (name_.empty()) return pixels_;
    return loader()();
}

std::function<Image()> Texture::loader() const {
    if (name_.empty()) return [pixels = pixels_]() mutable { return std::move(pixels); };
    return [file = file_] { return Image::decodePng(Assets::read(file, Assets::LargestPicture).value_or("")); };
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
