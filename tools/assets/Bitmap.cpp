/*
 * Draws SVG content into cairo surfaces with librsvg, and reads, joins and stores their pixels.
 * Rendering and measuring both go through one parser that wraps the content in an outer svg
 * element, whose view box chooses the part to show. Failures of the libraries end in `fail`. A
 * bitmap holds its surface through a shared pointer, so a copy of it shares the same pixels.
 */
#include "tools/assets/Bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <sstream>

#include "tools/assets/Files.h"

namespace workshop {
namespace {

using velkit::Rect;
using Svg = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

// Takes over the error and frees it, so the message must be copied first. Null means that the call
// went well.
void failOn(GError* error) {
    if (!error) return;
    const std::string reason = error->message;
    g_error_free(error);
    fail(reason);
}

// Without an aspect ratio to keep, the box fills the viewport in both directions: a box of 10 by
// 10 drawn on 20 by 10 pixels is doubled in width only. The xlink prefix is declared here because
// the content comes without its own root element.
Svg parseSvg(const std::string& content, const Rect& box) {
    std::ostringstream stream;
    stream << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
           << R"(preserveAspectRatio="none" viewBox=")" << box.x << ' ' << box.y << ' ' << box.width << ' '
           << box.height << "\">" << content << "</svg>";
    const std::string text = std::move(stream).str();
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    failOn(error);
    return svg;
}

}  // namespace

// Cairo reports a failed creation through the status of the surface, not through a null pointer.
// The member owns the surface before the check, so it is released even if the check fails.
Bitmap::Bitmap(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
    if (const cairo_status_t status = cairo_surface_status(surface)) fail(cairo_status_to_string(status));
}

Bitmap::Bitmap(int width, int height) : Bitmap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Bitmap Bitmap::load(const Path& file) {
    const Bitmap stored(cairo_image_surface_create_from_png(file.c_str()));
    Bitmap bitmap(stored.width(), stored.height());  // the file may lack an alpha channel
    // Painting onto ARGB32 gives each pixel the 32 bits that `pixel` reads, whatever format the
    // file had.
    bitmap.paste(stored, {});
    return bitmap;
}

Bitmap Bitmap::render(const std::string& content, const Rect& box, float resolution) {
    // Sizes are rounded to whole pixels and the content is stretched to match: 10.4 units at
    // resolution 2 make 21 pixels, not 20.8.
    return render(content, box, std::lround(box.width * resolution), std::lround(box.height * resolution));
}

Bitmap Bitmap::render(const std::string& content, const Rect& box, int width, int height) {
    Bitmap bitmap(width, height);
    const RsvgRectangle viewport{0, 0, double(bitmap.width()), double(bitmap.height())};
    GError* error = nullptr;
    rsvg_handle_render_document(parseSvg(content, box).get(), bitmap.pen().get(), &viewport, &error);
    failOn(error);
    return bitmap;
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    // Rows may be padded, so they are stepped by the stride and not by the width. The caller must
    // keep x and y within the bitmap.
    const unsigned char* row = cairo_image_surface_get_data(surface()) + y * cairo_image_surface_get_stride(surface());
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// Narrows each row from both ends and joins the results. `right` and `bottom` lie one past the
// last painted pixel: paint in columns 3 to 5 gives left 3, right 6 and width 3.
Rect Bitmap::paintedBox() const {
    const int columns = width(), rows = height();
    int left = columns, right = 0, top = rows, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        int first = 0, end = columns;
        while (first < end && pixel(first, y) == 0) ++first;
        while (first < end && pixel(end - 1, y) == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        // Rows are visited downwards, so the last painted one decides. Any painted row sets at
        // least 1, which lets 0 stand for none.
        bottom = y + 1;
    }
    return bottom == 0 ? Rect{} : Rect{float(left), float(top), float(right - left), float(bottom - top)};
}

void Bitmap::paste(const Bitmap& other, velkit::Point corner) {
    const Pen cairo = pen();
    // Cairo blends by default, so clear pixels of `other` leave what lies beneath them.
    cairo_set_source_surface(cairo.get(), other.surface(), corner.x, corner.y);
    cairo_paint(cairo.get());
}

void Bitmap::save(const Path& file) const {
    if (cairo_surface_write_to_png(surface(), file.c_str())) fail("cannot write " + file.string());
}

Rect measureSvg(const std::string& content) {
    // The view does not limit what is measured; a small one only makes it quick.
    const RsvgRectangle viewport{0, 0, 64, 64};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // The null id asks for the whole document. View box and viewport have the same size, so the
    // result is in the content's own units.
    rsvg_handle_get_geometry_for_layer(parseSvg(content, {0, 0, 64, 64}).get(), nullptr, &viewport, &ink, nullptr,
                                       &error);
    failOn(error);
    return {float(ink.x), float(ink.y), float(ink.width), float(ink.height)};
}

}  // namespace workshop
