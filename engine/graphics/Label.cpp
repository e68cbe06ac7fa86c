#include "engine/graphics/Label.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"

namespace velkit {
namespace {

constexpr const char* FontFile = "font.ttf";

/// White, so that a tint gives it any colour. A wrap width of 0 breaks lines only where the text does.
Image imageOfText(const std::string& text, int fontPixels, int wrapPixels, TextAlignment alignment) {
    if (!TTF_WasInit()) TTF_Init();
    // Read through Assets, which takes only a regular file of a sane size; the font reads from the bytes while open.
    const std::optional<std::string> bytes = Assets::read(FontFile);
    SDL_RWops* const memory = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        memory ? TTF_OpenFontRW(memory, SDL_TRUE, fontPixels) : nullptr, TTF_CloseFont);
    if (!font) {
        reportMissing("font", FontFile);
        return {};
    }
    // Unhinted text keeps its proportions at every density.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    TTF_SetFontWrappedAlign(font.get(),
                            alignment == TextAlignment::Left ? TTF_WRAPPED_ALIGN_LEFT : TTF_WRAPPED_ALIGN_CENTER);
    return Image::adopt(TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), {255, 255, 255, 255}, wrapPixels));
}

}  // namespace

Label::Label(std::string text, float fontSize) : text_(std::move(text)), fontSize_(fontSize) {
    setAnchor({0.5f, 0.5f});
    rasterise(1);
    setContentSize(texture_->size());
}

void Label::setDimensions(Size dimensions) {
    setContentSize(dimensions);
    wrapWidth_ = std::max(dimensions.width, 0.f);
    rasterise(density_);
}

void Label::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    rasterise(density_);
}

void Label::rasterise(float density) {
    density_ = density;
    texture_ = std::make_shared<Texture>(imageOfText(text_, static_cast<int>(std::lround(fontSize_ * density)),
                                                     static_cast<int>(wrapWidth_ * density), alignment_));
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    const Size pixels = renderer.pixelsPerUnit();
    const float density = std::ceil(std::max({pixels.width, pixels.height, 1.f}));
    if (density != density_) rasterise(density);

    const float width = texture_->pixelSize().width / density, height = texture_->pixelSize().height / density;
    const float left = alignment_ == TextAlignment::Left ? 0 : (contentSize().width - width) / 2;
    renderer.draw(texture_, {.source = texture_->bounds(),
                             .box = {left, contentSize().height - height, width, height},
                             .toWorld = toWorld,
                             .tint = {color_.r, color_.g, color_.b, opacity()}});
}

}  // namespace velkit
