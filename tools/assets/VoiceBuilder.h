// Speaks the lines of a voice table, all at one loudness and each within the time that the game gives it.
#pragma once

#include "tools/assets/Job.h"

namespace workshop {

std::vector<Job> planVoices(const Path& source);

}  // namespace workshop
