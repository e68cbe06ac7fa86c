// Answers the game's calls to the Java part in the desktop's way. Advertisements and promotions are not shown.
#pragma once

#include <functional>

#include "engine/platform/JavaBridge.h"

class DesktopBridge final : public velkit::JavaBridge {
public:
    using Browser = std::function<void(const std::string& address)>;

    explicit DesktopBridge(Browser browser) : browser_(std::move(browser)) {}

    /// The back key was pressed on the main menu.
    bool isAskedToLeave() const { return isAskedToLeave_; }

private:
    void call(const velkit::JavaCall& call) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void openStore(const std::string& address) const;

    Browser browser_;
    bool isAskedToLeave_ = false;
};
