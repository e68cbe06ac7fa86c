// Planners for the files that reach the game unchanged.
#pragma once

#include "tools/assets/Job.h"

namespace workshop {

std::vector<Job> planPropertyList(const Path& source);
std::vector<Job> planFont(const Path& source);
/// The game reads the voice table to know which sounds are spoken.
std::vector<Job> planVoiceTable(const Path& source);

}  // namespace workshop
