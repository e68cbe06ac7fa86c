// The Java bridge's blind twin: it only notes what the host was asked to do.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace velkit {

class RecordingBridge final : public JavaBridge {
public:
    std::vector<JavaCall> calls;
    std::vector<std::pair<std::string, std::string>> messageBoxes;  ///< title and text
    std::function<void(const JavaCall&)> onCall;

private:
    void call(const JavaCall& call) override {
        calls.push_back(call);
        if (onCall) onCall(call);
    }
    void showMessage(const std::string& title, const std::string& text) override {
        messageBoxes.emplace_back(title, text);
    }
};

}  // namespace velkit
