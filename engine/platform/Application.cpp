#include "engine/platform/Application.h"

#include "engine/platform/JavaBridge.h"

namespace velkit {
namespace {

Application* instance = nullptr;

}  // namespace

Application::Application() { instance = this; }

Application::~Application() {
    if (instance == this) instance = nullptr;
}

Application* Application::shared() { return instance; }

void Application::openURL(const std::string& url) {
    JavaBridge::callStatic(EngineActivityClass, "openURL", "(Ljava/lang/String;)V", url);
}

void Application::showInterstitialAd() { JavaBridge::callStatic(EngineActivityClass, "showInterstitialAd", "()V"); }

}  // namespace velkit
