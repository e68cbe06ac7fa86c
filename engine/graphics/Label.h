// A node that shows text, white unless told otherwise. Its anchor is its centre. Every font name stands for the one
// packaged font, which is rasterised as finely as the frame needs.
#pragma once

#include <string>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"

namespace velkit {

enum class TextAlignment { Left, Centre };

class Label : public Node {
public:
    static Ref<Label> create(const std::string& text, const std::string& /*fontName*/, float fontSize) {
        return std::make_shared<Label>(text, fontSize);
    }
    /// "\n" breaks a line.
    Label(std::string text, float fontSize);

    const std::string& text() const { return text_; }
    void setColor(Color color) { color_ = color; }
    /// Gives the label this size instead of that of its text, which then hangs from the top and wraps at the width.
    void setDimensions(Size dimensions);
    /// Centred unless set.
    void setAlignment(TextAlignment alignment);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void rasterise(float density);

    std::string text_;
    float fontSize_;
    Color color_ = White;
    float wrapWidth_ = 0;
    TextAlignment alignment_ = TextAlignment::Centre;
    float density_ = 1;  // the texture's pixels a unit
    std::shared_ptr<Texture> texture_;
};

}  // namespace velkit
