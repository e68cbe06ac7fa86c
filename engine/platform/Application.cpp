#include "engine/platform/Application.h"

#include "engine/platform/JavaBridge.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velkit {
namespace {

Application* instance = nullptr;

/// Decoded pictures are large and short-lived. Once the first of them is freed, glibc would raise its threshold for
/// mapping blocks of their size, and keep the later ones in a heap that it does not give back: each scene's pictures
/// would stay resident after the scene.
void giveLargeBlocksBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

Application::Application() {
    instance = this;
    giveLargeBlocksBack();
}

Application::~Application() {
    if (instance == this) instance = nullptr;
}

Application* Application::shared() { return instance; }

void Application::openURL(const std::string& url) {
    JavaBridge::callStatic(EngineActivityClass, "openURL", "(Ljava/lang/String;)V", url);
}

void Application::showInterstitialAd() { JavaBridge::callStatic(EngineActivityClass, "showInterstitialAd", "()V"); }

}  // namespace velkit
