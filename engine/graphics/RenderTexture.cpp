/*
 * Shows a canvas as a sprite, and has the current renderer clear, paint and read that same canvas.
 */
#include "engine/graphics/RenderTexture.h"

namespace velkit {

RenderTexture::RenderTexture(int width, int height) : RenderTexture(std::make_shared<Canvas>(width, height)) {}

// The base is initialised before the member, so Sprite gets the canvas before it is moved from.
RenderTexture::RenderTexture(std::shared_ptr<Canvas> canvas) : Sprite(canvas), canvas_(std::move(canvas)) {}

void RenderTexture::clear(Color color) { Renderer::current().clearCanvas(canvas_, color); }

void RenderTexture::paint(Node& node, const Affine& view) {
    Renderer& renderer = Renderer::current();
    if (renderer.isBlind()) return;
    renderer.beginCanvas(canvas_);
    node.visit(renderer, view);
    renderer.endCanvas();
}

Image RenderTexture::toImage() const { return Renderer::current().readCanvas(canvas_); }

}  // namespace velkit
