// A node that shows one picture. It has the picture's size, and its anchor is its centre.
#pragma once

#include <string>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"

namespace velkit {

class Sprite : public Node {
public:
    static Ref<Sprite> create(const std::string& file) { return std::make_shared<Sprite>(file); }
    explicit Sprite(const std::string& file);

    /// Shows another picture, and takes its size.
    void setImage(const std::string& file);
    const std::string& imageName() const { return texture_->name(); }

    /// Flips mirror the picture within its box; children stay where they are.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlend(Blend blend) { blend_ = blend; }

protected:
    explicit Sprite(std::shared_ptr<Texture> texture);

    void draw(Renderer& renderer, const Affine& toWorld) override;
    /// The part of the picture that is drawn, in the sprite's space.
    virtual Rect shownPart() const { return {0, 0, texture_->size().width, texture_->size().height}; }

private:
    void setTexture(std::shared_ptr<Texture> texture);

    std::shared_ptr<Texture> texture_;
    bool flipX_ = false;
    bool flipY_ = false;
    Blend blend_ = Blend::Normal;
};

}  // namespace velkit
