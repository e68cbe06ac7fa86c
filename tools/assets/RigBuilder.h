// Builds NAME.json, NAME.atlas and the atlas's page NAME.atlas.png from a motion file and its drawing, and the atlas
// and page again for the sharp set.
#pragma once

#include "tools/assets/Job.h"

namespace workshop {

std::vector<Job> planRig(const Path& source);

}  // namespace workshop
