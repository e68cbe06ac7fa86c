// What the game does when its host has news. To be called on the thread of the frame loop.
#pragma once

#include <string>

namespace HostCallbacks {

/// A banner leaves the game this percentage of the screen's height, less one. A text that is not a whole number, or a
/// number that would leave the game less than half the height or more than all of it, is ignored with a log line.
void ScaleMyView(const std::string& percent);
/// The share sheet has closed.
void saveShareCallback();
void isAdColonyAdAvailable();
void AdColonyVideoShown();

}  // namespace HostCallbacks
