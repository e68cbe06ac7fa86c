// Timed actions for sprites and progress bars. On any other node they only take their time.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Action.h"

namespace velkit {

/// Shows each picture in turn, and keeps the last.
TweenPtr animate(std::vector<std::string> frames, float secondsPerFrame);

/// From the percentage that the bar has when the action starts.
TweenPtr progressTo(float seconds, float percent);
TweenPtr progressFromTo(float seconds, float from, float to);

}  // namespace velkit
