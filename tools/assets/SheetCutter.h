// Cuts the named, boxed groups of an SVG sheet into pictures.
#pragma once

#include "tools/assets/Job.h"

namespace workshop {

/// One job a picture, so that a change to a sheet redraws only the pictures that it reaches.
std::vector<Job> planSheet(const Path& source);

/// Draws a whole sheet or rig drawing, includes and all, as an editor would show it.
void previewSheet(const Path& source, const Path& picture);

}  // namespace workshop
