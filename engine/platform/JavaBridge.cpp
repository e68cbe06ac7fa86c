/*
 * Passes calls on to the one installed bridge, which is shared with its host and stays held until
 * another, or null, is installed.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/platform/Immortal.h"

namespace velkit {
namespace {

std::shared_ptr<JavaBridge>& installed() {
    static Immortal<std::shared_ptr<JavaBridge>> bridge;
    return bridge.value;
}

}  // namespace

void JavaBridge::install(std::shared_ptr<JavaBridge> bridge) { installed() = std::move(bridge); }

void JavaBridge::callStatic(std::string className, std::string method, std::string signature,
                            std::optional<std::string> argument) {
    if (!installed()) return;
    // The values fill the fields in their declared order; as the first three are all strings, a
    // swap would still compile.
    installed()->call({std::move(className), std::move(method), std::move(signature), std::move(argument)});
}

void JavaBridge::showMessageBox(const std::string& title, const std::string& text) {
    if (installed()) installed()->showMessage(title, text);
}

}  // namespace velkit
