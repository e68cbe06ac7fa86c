#include "tools/assets/RigBuilder.h"

#include "engine/skeleton/RigFile.h"
#include "tools/assets/Bitmap.h"
#include "tools/assets/Files.h"
#include "tools/assets/Motion.h"
#include "tools/assets/Packing.h"

namespace workshop {
namespace {

using velkit::Rect;
using velkit::rig::Picture;
using velkit::rig::Rig;

/// Raise this when the same sources would give another rig.
const std::string Version = "rig 2\n";

constexpr int LargestPage = 4096;
/// Clear pixels between neighbours on the page, so that none bleeds into another when the rig is drawn small.
constexpr int Gap = 4;
/// Units searched beyond a picture's shapes, for blurs.
constexpr float Reach = 24;

struct Cutting {
    Picture* picture;
    Bitmap bitmap;
    /// What the bitmap covers, in the drawing's units; empty if it shows nothing.
    Rect area;
};

/// Draws a part, gives the picture its box, and returns the pixels with a clear rim of one, which keeps edges smooth.
Cutting cut(const RigDrawing::Part& part, float resolution, Picture& picture) {
    const Rect ink = measureSvg(part.content);
    const float unit = 1 / resolution;
    const Rect area{std::floor((ink.x - Reach) * resolution) * unit, std::floor((ink.y - Reach) * resolution) * unit,
                    std::ceil((ink.width + 2 * Reach) * resolution) * unit,
                    std::ceil((ink.height + 2 * Reach) * resolution) * unit};
    const Bitmap loose = Bitmap::render(part.content, area, resolution);
    const Rect painted = loose.paintedBox();
    if (painted.isEmpty()) return {&picture, Bitmap(1, 1), {}};  // the empty box hides it

    const Rect kept{painted.x - 1, painted.y - 1, painted.width + 2, painted.height + 2};
    Bitmap tight(kept.width, kept.height);
    tight.paste(loose, {-kept.x, -kept.y});
    picture.box = velkit::Affine{unit, 0, 0, -unit, area.x, -area.y}.apply(kept);
    return {&picture,
            std::move(tight),
            {area.x + kept.x * unit, area.y + kept.y * unit, kept.width * unit, kept.height * unit}};
}

/// The same part over the same area, with SharpScale times the pixels, for the same picture of another rig.
Cutting cutSharp(const RigDrawing::Part& part, const Cutting& first, Picture& picture) {
    if (first.area.isEmpty()) return {&picture, Bitmap(1, 1), {}};
    const auto sharp = [](int pixels) { return static_cast<int>(pixels * SharpScale); };
    return {&picture,
            Bitmap::render(part.content, first.area, sharp(first.bitmap.width()), sharp(first.bitmap.height())),
            first.area};
}

/// Sets the pictures on as small a page as the search finds and gives each its region.
Bitmap pack(const std::vector<Cutting>& cuttings) {
    std::vector<Box> sizes;
    for (const auto& [picture, bitmap, _] : cuttings) sizes.push_back({0, 0, bitmap.width(), bitmap.height()});
    const std::optional<Layout> layout = layOut(sizes, Gap, LargestPage);
    if (!layout) fail("the pictures do not fit one atlas page; lower the resolution");

    Bitmap page(layout->width, layout->height);
    for (std::size_t i = 0; i < cuttings.size(); ++i) {
        const Box& box = layout->boxes[i];
        cuttings[i].picture->region = {float(box.x), float(box.y), float(box.width), float(box.height)};
        page.paste(cuttings[i].bitmap, {float(box.x), float(box.y)});
    }
    return page;
}

void buildRig(const std::string& name, const Motion& motion, Drawing& source, const Path& outDir) {
    const RigDrawing drawing = readRigDrawing(source);
    Rig rig = drawing.rig;
    rig.animations = motion.animate(drawing);
    rig.page = name + ".atlas.png";

    std::vector<Cutting> cuttings;
    for (const RigDrawing::Part& part : drawing.parts) {
        Picture& picture = rig.slots[part.slot].pictures[part.picture];
        cuttings.push_back(cut(part, motion.resolution() * part.magnification, picture));
    }
    // The sharp set has its own page and atlas, with the first's boxes; the bones and animations are shared.
    Rig sharp = rig;
    std::vector<Cutting> sharpCuttings;
    for (std::size_t i = 0; i < drawing.parts.size(); ++i) {
        const RigDrawing::Part& part = drawing.parts[i];
        sharpCuttings.push_back(cutSharp(part, cuttings[i], sharp.slots[part.slot].pictures[part.picture]));
    }
    pack(cuttings).save(outDir / rig.page);
    pack(sharpCuttings).save(outDir / sharpTwin(rig.page));
    const velkit::rig::RigFiles files = velkit::rig::writeRig(rig);
    writeFile(outDir / (name + ".json"), files.json);
    writeFile(outDir / (name + ".atlas"), files.atlas);
    writeFile(outDir / sharpTwin(name + ".atlas"), velkit::rig::writeRig(sharp).atlas);
}

}  // namespace

std::vector<Job> planRig(const Path& source) {
    const std::string name = source.stem();
    const Motion motion(source);
    const auto drawing = std::make_shared<Drawing>(motion.drawingFile());
    return {{{name + ".json", name + ".atlas", name + ".atlas.png", sharpTwin(name + ".atlas"),
              sharpTwin(name + ".atlas.png")},
             Version + motion.text() + drawing->whole(),
             [=](const Path& outDir) { buildRig(name, motion, *drawing, outDir); }}};
}

}  // namespace workshop
