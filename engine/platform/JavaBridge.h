// Calls from the library to the application that hosts it: static Java methods, named by class, method and signature.
// Each host installs its own bridge; without one, calls go nowhere.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace velkit {

/// The engine's own activity class.
inline constexpr const char* EngineActivityClass = "org/velkit/lib/VelkitActivity";

struct JavaCall {
    std::string className;  ///< with slashes
    std::string method;
    std::string signature;
    std::optional<std::string> argument;

    bool operator==(const JavaCall&) const = default;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    static void install(std::shared_ptr<JavaBridge> bridge);

    /// A method that cannot be found is silently not called, and any result is ignored.
    static void callStatic(std::string className, std::string method, std::string signature,
                           std::optional<std::string> argument = std::nullopt);

    /// Has the host show a message; play goes on meanwhile.
    static void showMessageBox(const std::string& title, const std::string& text);

private:
    virtual void call(const JavaCall& call) = 0;
    virtual void showMessage(const std::string& title, const std::string& text) = 0;
};

}  // namespace velkit
