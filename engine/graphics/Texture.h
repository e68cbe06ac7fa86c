// A picture that can be drawn. Textures are shared and counted: the renderer's copy of the pixels is made at the first
// draw and freed when the last holder goes.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Image.h"

namespace velkit {

class Texture {
public:
    /// What a renderer keeps with a texture that it has drawn.
    struct Upload {
        virtual ~Upload() = default;
    };

    /// A PNG asset, of which only the header is read now. A missing one is reported, has no size and draws nothing.
    explicit Texture(std::string assetName);
    /// A picture that has no file, and so keeps its pixels.
    explicit Texture(Image pixels);

    const std::string& name() const { return name_; }
    /// In pixels.
    Size size() const { return size_; }
    /// The whole picture, as the source of a quad.
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }

    // For renderers.

    /// The pixels, decoded anew; empty if the file is damaged. May be called from any thread.
    Image load() const;
    /// Reports the file once. The texture keeps its size, so that its sprite can still be touched.
    void markDamaged();
    bool isDrawable() const { return !damaged_ && !bounds().isEmpty(); }
    std::unique_ptr<Upload> upload;

protected:
    explicit Texture(Size size) : size_(size) {}

    Image pixels_;

private:
    std::string name_;
    Size size_;
    bool damaged_ = false;
};

/// A texture that the renderer can draw into; it starts transparent.
class Canvas : public Texture {
public:
    Canvas(int width, int height);

    /// The renderer's record of what has been painted, from which the canvas is rebuilt on a new surface.
    Image& backup();
};

}  // namespace velkit
