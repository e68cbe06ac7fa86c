/*
 * Draws a texture over the node's box, which takes the texture's size in design units each time
 * the texture is set.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/TextureCache.h"

namespace velkit {

Sprite::Sprite(const std::string& file) : Sprite(TextureCache::shared().get(file)) {}

Sprite::Sprite(std::shared_ptr<Texture> texture) {
    setAnchor({0.5f, 0.5f});
    setTexture(std::move(texture));
}

void Sprite::setImage(const std::string& file) { setTexture(TextureCache::shared().get(file)); }

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    setContentSize(texture_->size());
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    const Size size = texture_->size();
    // Flipped, x becomes width - x: in a picture 100 wide, 10 to 30 lands on 90 to 70. The mirror
    // enters this draw call alone.
    const Affine flip{.a = flipX_ ? -1.f : 1.f,
                      .d = flipY_ ? -1.f : 1.f,
                      .tx = flipX_ ? size.width : 0,
                      .ty = flipY_ ? size.height : 0};
    const Rect part = shownPart();
    const float scale = texture_->scale();
    // The source counts pixels down from the top, the part counts units up. At scale 2 and height
    // 50, a part from 10 to 30 starts (50 - 30) * 2 = 40 pixels down.
    renderer.draw(texture_, {.source = {part.x * scale, (size.height - part.top()) * scale, part.width * scale,
                                        part.height * scale},
                             .box = part,
                             .toWorld = toWorld * flip,
                             .tint = {.a = opacity()},
                             .blend = blend_});
}

}  // namespace velkit
