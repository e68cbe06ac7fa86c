// Makes effects, loops and music from a book of recipes, each a mix of synthesised and General MIDI layers.
#pragma once

#include "tools/assets/Job.h"

namespace workshop {

std::vector<Job> planEffects(const Path& source);

}  // namespace workshop
