/*
 * Picks out three calls by name and lets the others pass without effect. The wish to leave is only
 * noted here, for the frame loop to ask about; a store address goes to the browser function given
 * at construction.
 */
#include "desktop/DesktopBridge.h"

#include <filesystem>
#include <iostream>

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "shell/HostCallbacks.h"

using namespace velkit;

namespace {

void share(const std::string& file) {
    const std::string path = Settings::shared().writablePath(file);
    std::error_code ignored;
    // With the error code, a path that cannot be examined counts as no file instead of throwing.
    if (std::filesystem::is_regular_file(path, ignored)) {
        std::cout << "The picture is in " << path << std::endl;
    } else {
        logError("The picture could not be saved");
    }
    // Called on both outcomes, so the game hears back even when no picture was found.
    HostCallbacks::saveShareCallback();
}

}  // namespace

void DesktopBridge::call(const JavaCall& call) {
    if (call.method == "getInstance") isAskedToLeave_ = true;
    if (call.method == "SaveImageAndroidJNI") share(call.argument.value_or(""));
    if (call.method == "openURL") openStore(call.argument.value_or(""));
}

void DesktopBridge::showMessage(const std::string& title, const std::string& text) {
    std::cout << title << ": " << text << std::endl;
}

// The desktop would open a file or start a program just as readily, so nothing but a web address is handed to it.
void DesktopBridge::openStore(const std::string& address) const {
    if (address.starts_with("https://") || address.starts_with("http://")) return browser_(address);
    if (!address.empty()) logError("The store address is not an http or https address, so it is not opened");
}
