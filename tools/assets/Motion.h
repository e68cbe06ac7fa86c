// The motion file of a rig: its animations, written in layers over shared moves, flattened into plain timelines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/assets/RigDrawing.h"

namespace workshop {

class Motion {
public:
    /// Reads the file and the templates that it includes.
    explicit Motion(const Path& file);

    Path drawingFile() const { return drawingFile_; }
    /// Atlas pixels a unit.
    float resolution() const { return resolution_; }
    /// The content of all the files read.
    const std::string& text() const { return text_; }

    /// The exported animations, in the order written.
    std::vector<velkit::rig::Animation> animate(const RigDrawing& drawing) const;

    struct Definition;

private:
    void read(const Path& file, std::set<Path>& included);

    Path drawingFile_;
    float resolution_ = 1;
    std::string text_;
    /// The rig's own first, since they hide a template's of the same name.
    std::vector<std::shared_ptr<const Definition>> definitions_;
};

}  // namespace workshop
