#include "bridge/demoClass.h"

#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"

using namespace velkit;

namespace {

void callMainActivity(const char* method) {
    JavaBridge::callStatic("com/quorvel/Tinkerlot/brindlewick", method, "()Lcom/quorvel/Tinkerlot/brindlewick;");
}

}  // namespace

void demoClass::QELPromotion_ShowHomeScreenPopup(bool isMainMenuShowing) {
    callMainActivity(isMainMenuShowing ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::QELPromotion_HideMoreButton() { callMainActivity("hideMore"); }

void demoClass::getInstance() {
    log("Open Web View......");
    callMainActivity("getInstance");
    log("Back Key Click");
}

void demoClass::ShowFullScreenAd() { Application::showInterstitialAd(); }

void demoClass::Open_Share_Sheet() {
    JavaBridge::callStatic("com/quillstem/velkit/jni/AndroidJNI", "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                           SharedPicture);
}

void demoClass::ScaleMyView_Global() {
    const Ref<Scene>& scene = Director::shared().runningScene();
    if (!scene) return;

    Settings& settings = Settings::shared();
    const bool isBannerAtBottom = settings.getBool(AdGravityBottomKey);
    const float ratio = squeezeFor(ScalePixels);
    scene->setAnchor({0.5f, isBannerAtBottom ? 1.0f : 0.0f});
    log("Scale : %f", ratio);
    if (scene->scaleY() == ratio) return;

    scene->setScaleY(1);
    scene->run(scaleTo(0.5f, 1, ratio));
    settings.setFloat(Director::ScaleRatioKey, ratio);
    settings.flush();
}

float demoClass::squeezeFor(float scalePixels) {
    const float share = scalePixels / 100;
    return Settings::shared().getBool(AdGravityBottomKey) ? share : static_cast<float>(share - 0.01);
}
