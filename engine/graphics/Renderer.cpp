/*
 * Owns the one renderer in use; `use` destroys the one before, so a reference from `current` must
 * not be kept across it.
 */
#include "engine/graphics/Renderer.h"

namespace velkit {
namespace {

std::unique_ptr<Renderer>& installed() {
    static auto renderer = std::make_unique<Renderer>();
    return renderer;
}

}  // namespace

Renderer& Renderer::current() { return *installed(); }

void Renderer::use(std::unique_ptr<Renderer> renderer) {
    installed() = renderer ? std::move(renderer) : std::make_unique<Renderer>();
}

}  // namespace velkit
