#include "shell/HostCallbacks.h"

#include <cstdlib>
#include <utility>

#include "bridge/demoClass.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "kit/GameState.h"

using namespace velkit;

namespace HostCallbacks {
namespace {

void announceVideoAd(const std::string& message, bool isAvailable) {
    JavaBridge::showMessageBox(message, message);
    Settings::shared().setBool("isAdColonyAdAvailable", isAvailable);
    Settings::shared().flush();
}

}  // namespace

void ScaleMyView(const std::string& percent) {
    const long long number = std::strtoll(percent.c_str(), nullptr, 10);
    if (!std::in_range<int>(number)) return logError("ScaleMyView: the number is out of range");
    ScalePixels = static_cast<float>(number + 1);
    demoClass::ScaleMyView_Global();
    log("%d View Scale", static_cast<int>(number));
}

void saveShareCallback() {
    isSharing = false;
    log("Sharing Done");
}

void isAdColonyAdAvailable() { announceVideoAd("AdColony ad Available", true); }

void AdColonyVideoShown() { announceVideoAd("AdColony Video Compelte", false); }

}  // namespace HostCallbacks
