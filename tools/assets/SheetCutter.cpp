/*
 * Turns each group that a sheet marks as a picture into a job that writes the picture and its
 * sharp twin. The group's content is lifted while planning, because it goes into the job's
 * fingerprint, but drawing waits until the job runs. The preview takes neither step and renders
 * the whole drawing straight to one file.
 */
#include "tools/assets/SheetCutter.h"

#include <cmath>

#include "tools/assets/Bitmap.h"
#include "tools/assets/Drawing.h"
#include "tools/assets/Files.h"

namespace workshop {
namespace {

/// Raise this when the same source would give another picture.
const std::string Version = "picture 1\n";

// Wants exactly four numbers and sides of at least 1, so that a side never rounds down to no
// pixels.
std::optional<velkit::Rect> boxIn(pugi::xml_attribute attribute) {
    const std::vector<float> v = numbersIn(attribute.value());
    if (v.size() != 4 || v[2] < 1 || v[3] < 1) return std::nullopt;
    return velkit::Rect{v[0], v[1], v[2], v[3]};
}

// Used while planning and again inside the job, which runs after the planning call has returned
// and its handler is gone.
void withName(const std::string& name, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        fail("picture " + inQuotes(name) + ": " + failure.what());
    }
}

Job planPicture(const Drawing& sheet, pugi::xml_node group, const std::string& name) {
    const std::optional<velkit::Rect> box = boxIn(group.attribute("data-box"));
    if (!box) fail("needs a box, data-box=\"x y width height\"");
    const std::string content = sheet.lift(group);
    const bool meantToBeClear = !group.first_child();
    // As Bitmap::render sizes it.
    const Job::PictureSize size{name, static_cast<int>(std::lround(box->width)),
                                static_cast<int>(std::lround(box->height))};
    // Captures copies, since the job outlives the sheet and the group.
    const auto cut = [=](const Path& outDir) {
        withName(name, [&] {
            const Bitmap bitmap = Bitmap::render(content, *box);
            if (!meantToBeClear && bitmap.paintedBox().isEmpty())
                fail("draws nothing inside its box (for a clear picture, leave the group empty)");
            bitmap.save(outDir / name);
            // Exactly twice the pixels, so that it has the first's size in units even where the box is not whole.
            const auto sharp = [](int pixels) { return static_cast<int>(pixels * SharpScale); };
            // A box 10.4 wide gives 10 pixels and a twin of 20, where rounding 20.8 by itself
            // would give 21.
            Bitmap::render(content, *box, sharp(bitmap.width()), sharp(bitmap.height())).save(outDir / sharpTwin(name));
        });
    };
    return {{name, sharpTwin(name)}, Version + content, cut, size};
}

}  // namespace

std::vector<Job> planSheet(const Path& source) {
    const Drawing sheet(source);
    std::vector<Job> jobs;
    for (pugi::xml_node group : sheet.ownPictures()) {
        const std::string name = group.attribute("data-picture").value();
        withName(name, [&] { jobs.push_back(planPicture(sheet, group, name)); });
    }
    return jobs;
}

void previewSheet(const Path& source, const Path& picture) {
    const Drawing sheet(source);
    const std::string content = sheet.whole();
    const std::optional<velkit::Rect> view = boxIn(sheet.root().attribute("viewBox"));
    Bitmap::render(content, view ? *view : measureSvg(content)).save(picture);
}

}  // namespace workshop
