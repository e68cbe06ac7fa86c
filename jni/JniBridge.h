// The Java bridge of a library that a Java virtual machine has loaded.
// A method that is absent or throws leaves no pending exception and no reference behind.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

class JniBridge final : public velkit::JavaBridge {
public:
    explicit JniBridge(JavaVM& vm) : vm_(vm) {}

private:
    void call(const velkit::JavaCall& call) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void invoke(const velkit::JavaCall& method, const std::vector<std::string>& arguments);

    JavaVM& vm_;
};

/// Nothing for a null string.
std::optional<std::string> fromJava(JNIEnv& env, jstring text);
