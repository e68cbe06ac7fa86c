// tinkerlot-rig-sheet: draws a built rig's animations as a contact sheet, one row of poses an animation.
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "engine/skeleton/Pose.h"
#include "engine/skeleton/RigFile.h"
#include "tools/assets/Bitmap.h"
#include "tools/assets/Files.h"

namespace {

using namespace velkit::rig;
using namespace workshop;
using velkit::Affine;
using velkit::Rect;

constexpr float SheetWidth = 1920;
// Limits the drawn height of a pose only; the label and margins are added to the row on top of it.
constexpr float TallestCell = 300;
constexpr float LabelHeight = 24;
constexpr float Margin = 6;

using Pieces = std::vector<Pose::Piece>;

/// RIG is a rig's name, its motion file or its built file.
Path builtRigOf(const Path& given) {
    const Path stem = given.extension() == ".json" ? given.parent_path() / given.stem() : given;
    if (std::filesystem::exists(stem.string() + ".atlas")) return stem;
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / stem.filename();
}

std::vector<Animation> chosenFrom(const Rig& rig, std::span<const std::string> names) {
    if (names.empty()) return rig.animations.empty() ? std::vector<Animation>{{"at rest"}} : rig.animations;
    std::vector<Animation> chosen;
    for (const std::string& name : names) {
        const std::optional<int> index = indexOf(rig.animations, name);
        if (!index) fail("the rig has no animation " + inQuotes(name));
        chosen.push_back(rig.animations[*index]);
    }
    return chosen;
}

/// From the first pose to the last.
float timeOf(const Animation& animation, int column, int columns) {
    // Dividing by one less than the count puts the last column exactly at the end: 2 s over 6
    // columns gives 0, 0.4, 0.8 and so on to 2. It needs at least two columns.
    return animation.duration * column / (columns - 1);
}

Pieces piecesAt(const Rig& rig, const Animation& animation, float time) {
    // A new pose for each moment keeps one sample from carrying over into the next.
    Pose pose(rig);
    pose.apply(animation, time);
    return pose.pieces();
}

/// What the rig covers in any of the animations, and its origin.
Rect reachOf(const Rig& rig, const std::vector<Animation>& animations) {
    // Seeding the box with a 16 by 16 square around the origin keeps its sides above zero, which
    // drawSheet divides by, and keeps the origin in view.
    static const Picture origin{.box = {-8, -8, 16, 16}};
    // Finer than the 6 or 8 poses a row shows, to catch more of the movement's extremes.
    constexpr int Samples = 24;
    Pieces all{{&origin}};
    for (const Animation& animation : animations) {
        for (int i = 0; i < Samples; ++i)
            std::ranges::copy(piecesAt(rig, animation, timeOf(animation, i, Samples)), std::back_inserter(all));
    }
    return boxOf(all);
}

void fillBox(cairo_t* pen, const Rect& box, double red, double green, double blue) {
    cairo_set_source_rgb(pen, red, green, blue);
    cairo_rectangle(pen, box.x, box.y, box.width, box.height);
    cairo_fill(pen);
}

void write(cairo_t* pen, velkit::Point at, double size, const std::string& text) {
    cairo_set_source_rgb(pen, 0.2, 0.16, 0.29);
    cairo_set_font_size(pen, size);
    cairo_move_to(pen, at.x, at.y);
    cairo_show_text(pen, text.c_str());
}

std::string secondsText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

void drawPiece(cairo_t* pen, const Bitmap& page, const Pose::Piece& piece, const Affine& toSheet) {
    const Rect &box = piece.picture->box, &region = piece.picture->region;
    // Read from the right: cutting pixels to the picture's box, box to rig, rig to sheet. Pixels
    // count downwards and the rig upwards, hence the negative height: pixel (0, 0) lands on the
    // box's top left, and (region.width, region.height) on its bottom right.
    const Affine m = toSheet * piece.transform *
                     Affine{box.width / region.width, 0, 0, -box.height / region.height, box.x, box.top()};
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    // A view of just this picture's part of the page, sharing its pixels, so that painting without
    // a clip does not bring in neighbouring pictures.
    cairo_surface_t* cutting =
        cairo_surface_create_for_rectangle(page.surface(), region.x, region.y, region.width, region.height);
    cairo_save(pen);
    cairo_transform(pen, &matrix);
    cairo_set_source_surface(pen, cutting, 0, 0);
    cairo_paint_with_alpha(pen, piece.alpha);
    cairo_restore(pen);
    // Gives up this function's own reference; the pen's went when the restore put back its earlier
    // source.
    cairo_surface_destroy(cutting);
}

Bitmap drawSheet(const Rig& rig, const Bitmap& page, const std::vector<Animation>& animations) {
    const Rect reach = reachOf(rig, animations);
    const int columns = reach.width > reach.height ? 6 : 8;
    const float cellWidth = SheetWidth / columns;
    // One scale serves all rows, so animations compare in size, and it does not exceed 1. A reach
    // of 400 by 600 gets 8 cells of 240: the width allows 228 / 400 = 0.57 and the height 300 /
    // 600 = 0.5, so 0.5 wins and a row is 24 + 300 + 12 = 336 high.
    const float scale = std::min({(cellWidth - 2 * Margin) / reach.width, TallestCell / reach.height, 1.f});
    const float rowHeight = std::ceil(LabelHeight + reach.height * scale + 2 * Margin);

    Bitmap sheet(SheetWidth, rowHeight * animations.size());
    // The raw pen below is borrowed from this owner, which has to stay alive while anything is
    // drawn.
    const Bitmap::Pen owner = sheet.pen();
    cairo_t* pen = owner.get();
    float top = 0;
    for (const Animation& animation : animations) {
        // The sheet's y for the rig's origin, placed so that the highest reach ends just a margin
        // below the label strip.
        const float ground = top + LabelHeight + Margin + reach.top() * scale;
        fillBox(pen, {0, top, SheetWidth, rowHeight}, 0.85, 0.92, 0.97);
        fillBox(pen, {0, top, SheetWidth, LabelHeight}, 1, 1, 1);
        // Rounded to a whole pixel, as a one-pixel line would otherwise blur over two.
        fillBox(pen, {0, std::round(ground), SheetWidth, 1}, 0.3, 0.6, 0.35);
        write(pen, {Margin, top + 18}, 18, animation.name + "  (" + secondsText(animation.duration) + ")");
        for (int column = 0; column < columns; ++column) {
            const float time = timeOf(animation, column, columns);
            // The sheet's x for the rig's origin. The reach's centre, not the origin, sits
            // mid-cell: with cells of 240, a centre at 40 and scale 0.5, column 0 gives 120 - 20 =
            // 100. The red tick marks that origin under the ground line.
            const float middle = (column + 0.5f) * cellWidth - reach.centre().x * scale;
            fillBox(pen, {middle - 1, ground, 2, Margin}, 0.9, 0.2, 0.2);
            // Pieces are painted in the order the pose lists them, later ones over earlier ones;
            // the negative scale turns the rig's upward y into the sheet's downward one.
            for (const Pose::Piece& piece : piecesAt(rig, animation, time))
                drawPiece(pen, page, piece, {scale, 0, 0, -scale, middle, ground});
            write(pen, {column * cellWidth + Margin, top + LabelHeight + 13}, 11, secondsText(time));
        }
        top += rowHeight;
    }
    return sheet;
}

}  // namespace

// The try block spans the whole body, so an exception from reading, drawing or saving ends in the
// handler with status 1, apart from the 2 for wrong usage.
int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2) {
        std::cerr << "usage: tinkerlot-rig-sheet RIG OUT.png [ANIMATION...]\n";
        return 2;
    }
    const Path stem = builtRigOf(arguments[0]);
    const std::optional<Rig> rig = readRig({readFile(stem.string() + ".json"), readFile(stem.string() + ".atlas")});
    if (!rig) fail(stem.string() + " is damaged");
    // The page is looked up beside the files actually read, so a rig found in the assets folder
    // takes its page from there too.
    const Bitmap page = Bitmap::load(stem.parent_path() / rig->page);
    drawSheet(*rig, page, chosenFrom(*rig, std::span(arguments).subspan(2))).save(arguments[1]);
    return 0;
} catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << '\n';
    return 1;
}
