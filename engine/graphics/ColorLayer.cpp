#include "engine/graphics/ColorLayer.h"

#include "engine/graphics/Renderer.h"

namespace velkit {

// Moves the colour's alpha into the opacity, which draw reads back, so later opacity changes show.
ColorLayer::ColorLayer(Color color) : color_(color) { setOpacity(color.a); }

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.fill(localBox(), toWorld, {color_.r, color_.g, color_.b, opacity()});
}

}  // namespace velkit
