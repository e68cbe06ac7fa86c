// A layer filled with one colour. It has the window's size until it is given another; the colour's alpha is its
// opacity.
#pragma once

#include "engine/scene/Layer.h"

namespace velkit {

class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Color color) { return std::make_shared<ColorLayer>(color); }
    explicit ColorLayer(Color color);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Color color_;
};

}  // namespace velkit
