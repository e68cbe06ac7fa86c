// The base of the game's application object. A host makes one, runs it, and tells it of the app's life cycle.
#pragma once

#include <string>

namespace velkit {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The single instance, or null before the host has made it.
    static Application* shared();

    bool run() { return launchFinished(); }

    virtual bool launchFinished() = 0;
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;

    static void openURL(const std::string& url);
    static void showInterstitialAd();
};

}  // namespace velkit
