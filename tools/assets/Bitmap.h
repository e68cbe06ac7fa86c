// Pixels held by cairo, and the rendering of SVG content into them.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "engine/scene/Geometry.h"
#include "tools/assets/Job.h"

namespace workshop {

/// Boxes in a bitmap and in SVG content are given by their upper-left corner.
class Bitmap {
public:
    using Pen = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

    /// Clear all over.
    Bitmap(int width, int height);
    static Bitmap load(const Path& file);
    /// What `content` (the inside of an <svg> element) draws within `box`, at `resolution` pixels a unit.
    static Bitmap render(const std::string& content, const velkit::Rect& box, float resolution = 1);
    /// The same, stretched over a bitmap of the given size.
    static Bitmap render(const std::string& content, const velkit::Rect& box, int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    Pen pen() { return {cairo_create(surface()), cairo_destroy}; }
    /// Premultiplied, as 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;
    /// The smallest box round the pixels that are not clear; empty if there is none.
    velkit::Rect paintedBox() const;

    void paste(const Bitmap& other, velkit::Point corner);
    void save(const Path& file) const;

private:
    explicit Bitmap(cairo_surface_t* surface);

    std::shared_ptr<cairo_surface_t> surface_;
};

/// A box round the shapes and outlines of SVG content. It may be loose, and knows nothing of blurs.
velkit::Rect measureSvg(const std::string& content);

}  // namespace workshop
