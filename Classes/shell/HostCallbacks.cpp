#include "shell/HostCallbacks.h"

#include <algorithm>
#include <charconv>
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

}  // namespace

void ScaleMyView(const std::string& percent) {
    // A banner sends a plain number. Anything else is the host's fault, and must not warp every scene from now on.
    const std::string_view text = percent;
    const std::string_view digits = text.substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return logError("ScaleMyView: ignored a text that is not a whole number");
    }
    const std::string_view number = text.substr(text.starts_with('+') ? 1 : 0);
    int kept = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), kept).ec != std::errc{}) {
        return logError("ScaleMyView: ignored a number out of range");
    }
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
