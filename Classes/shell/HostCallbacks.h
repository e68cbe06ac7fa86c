// What the game does when its host has news. To be called on the thread of the frame loop.
#pragma once

#include <string>

namespace HostCallbacks {

/// A banner leaves the game this percentage of the screen's height. The text is read as `atoi` reads it, except that
/// a number too large for an int is ignored.
void ScaleMyView(const std::string& percent);
/// The share sheet has closed.
void saveShareCallback();
void isAdColonyAdAvailable();
void AdColonyVideoShown();

}  // namespace HostCallbacks
