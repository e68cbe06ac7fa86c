// A picture that can be drawn. Textures are shared and counted: the renderer's copy of the pixels is made at the first
// draw and freed when the last holder goes.
#pragma once

#include <functional>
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
    /// In design units: the same in either set of pictures.
    Size size() const { return {size_.width / scale_, size_.height / scale_}; }
    Size pixelSize() const { return size_; }
    /// Pixels a design unit.
    float scale() const { return scale_; }
    /// The whole picture in pixels, as the source of a quad.
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }

    // For renderers.

    /// The pixels, decoded anew; empty if the file is damaged. May be called from any thread.
    Image load() const;
    /// The same as a task to run once, which holds what it needs: it may run on any thread, even once the texture is
    /// gone.
    std::function<Image()> loader() const;
    /// Reports the file once. The texture keeps its size, so that its sprite can still be touched.
    void markDamaged();
    bool isDrawable() const { return !damaged_ && !bounds().isEmpty(); }
    std::unique_ptr<Upload> upload;

protected:
    Texture(Size pixels, float scale) : size_(pixels), scale_(scale) {}

    Image pixels_;

private:
    std::string name_;
    std::string file_;  // the asset that holds the pixels, of the set in use when the texture was made
    Size size_;
    float scale_ = 1;
    bool damaged_ = false;
};

/// A texture that the renderer can draw into; it starts transparent. It has pixels for the set of pictures in use.
class Canvas : public Texture {
public:
    /// In design units.
    Canvas(int width, int height);

    /// The renderer's record of what has been painted, from which the canvas is rebuilt on a new surface.
    Image& backup();
};

}  // namespace velkit
