#include "shell/HostCallbacks.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "bridge/demoClass.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "kit/GameState.h"

using namespace velkit;

namespace HostCallbacks {
namespace {

/// No banner takes more than half the screen.
constexpr float LeastSqueeze = 0.5f;

void announceVideoAd(const std::string& message, bool isAvailable) {
    JavaBridge::showMessageBox(message, message);
    Settings::shared().setBool("isAdColonyAdAvailable", isAvailable);
    Settings::shared().flush();
}

/// The whole number that a text starts with, as the C library's atoi reads it: blanks, a sign, then the digits up to
/// the first other character. None if there are no digits, or too many for an int.
std::optional<int> leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int magnitude = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc{}) return std::nullopt;
    return isNegative ? -magnitude : magnitude;
}

}  // namespace

void ScaleMyView(const std::string& percent) {
    // Anything but a number that leaves the game a sensible share of the screen is the host's fault, and must not
    // warp every scene from now on.
    const std::optional<int> number = leadingNumber(percent);
    if (!number) return logError("ScaleMyView: ignored a text that does not start with a whole number");
    const int kept = *number;
    const float pixels = static_cast<float>(kept) + 1;
    if (const float squeeze = demoClass::squeezeFor(pixels); squeeze < LeastSqueeze || squeeze > 1) {
        return logError("ScaleMyView: ignored %d, which would leave the game %g of the screen's height", kept,
                        static_cast<double>(squeeze));
    }
    ScalePixels = pixels;
    demoClass::ScaleMyView_Global();
    log("%d View Scale", kept);
}

void saveShareCallback() {
    isSharing = false;
    log("Sharing Done");
}

void isAdColonyAdAvailable() { announceVideoAd("AdColony ad Available", true); }

void AdColonyVideoShown() { announceVideoAd("AdColony Video Compelte", false); }

}  // namespace HostCallbacks
