// All that the Java part can call. Every entry but JNI_OnLoad must be called on the render thread.
#include <jni.h>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerBackend.h"
#include "engine/graphics/GlRenderer.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Immortal.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "jni/JniBridge.h"
#include "shell/GameApplication.h"
#include "shell/HostCallbacks.h"

using namespace velkit;

namespace {

Director& director() { return Director::shared(); }

void launch(Size frame) {
    director().setFrameSize(frame);
    Renderer::use(std::make_unique<GlRenderer>());
    Audio::shared().reset(MixerBackend::open());
    Audio::shared().readVoices();
    static Immortal<GameApplication> application;
    application.value.run();
}

void restoreGraphics() {
    Renderer& renderer = Renderer::current();
    renderer.invalidateState();
    renderer.reloadShaders();
    renderer.reloadPrimitives();
    Notifications::post(ComeToForeground);
    renderer.restoreDefaults();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JavaBridge::install(std::make_shared<JniBridge>(*vm));
    return JNI_VERSION_1_4;
}

// The engine's renderer class.

/// Before the first `nativeInit`. A null folder keeps the default: assets beside the library, and nothing stored.
JNIEXPORT void Java_org_velkit_lib_VelkitRenderer_nativeSetFolders(JNIEnv* env, jobject, jstring assets,
                                                                   jstring writable) {
    if (const auto folder = fromJava(*env, assets)) Assets::setRoot(*folder);
    if (const auto folder = fromJava(*env, writable)) Settings::shared().open(*folder);
}

/// Each time the surface has been created. The game starts on the first surface that has a size. A later one may
/// have another size, after split screen, a fold or a turn: the design space is stretched over it as over the first.
JNIEXPORT void Java_org_velkit_lib_VelkitRenderer_nativeInit(JNIEnv*, jobject, jint width, jint height) {
    const bool hasSize = width > 0 && height > 0;
    const Size frame{static_cast<float>(width), static_cast<float>(height)};
    if (Application::shared()) {
        if (hasSize) director().setFrameSize(frame);
        return restoreGraphics();
    }
    if (hasSize) launch(frame);
}

/// A time that is not a number, or is negative, counts as one tick.
JNIEXPORT void Java_org_velkit_lib_VelkitRenderer_nativeFrame(JNIEnv*, jobject, jdouble secondsSinceLastFrame) {
    director().advance(secondsSinceLastFrame);
    director().draw();
}

// Points are pixels of the surface, from its top-left corner. A cancelled touch is reported as ended.

JNIEXPORT void Java_org_velkit_lib_VelkitRenderer_nativeTouchBegan(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    if (Application::shared()) director().input().touchBegan(finger, {x, y});
}

JNIEXPORT void Java_org_velkit_lib_VelkitRenderer_nativeTouchMoved(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    director().input().touchMoved(finger, {x, y});
}

JNIEXPORT void Java_org_velkit_lib_VelkitRenderer_nativeTouchEnded(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    director().input().touchEnded(finger, {x, y});
}

JNIEXPORT void Java_org_velkit_lib_VelkitRenderer_nativeBackKey(JNIEnv*, jobject) {
    director().input().backKeyPressed();
}

// An app is resumed before it first has a surface, so there may be no application yet.

JNIEXPORT void Java_org_velkit_lib_VelkitRenderer_nativePause(JNIEnv*, jobject) {
    if (Application* application = Application::shared()) application->enteredBackground();
}

JNIEXPORT void Java_org_velkit_lib_VelkitRenderer_nativeResume(JNIEnv*, jobject) {
    if (Application* application = Application::shared()) application->willEnterForeground();
}

// The share bridge class.

JNIEXPORT void Java_com_quillstem_velkit_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring percent) {
    if (const auto text = fromJava(*env, percent)) HostCallbacks::ScaleMyView(*text);
}

JNIEXPORT void Java_com_quillstem_velkit_jni_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    HostCallbacks::saveShareCallback();
}

JNIEXPORT void Java_com_quillstem_velkit_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    HostCallbacks::isAdColonyAdAvailable();
}

JNIEXPORT void Java_com_quillstem_velkit_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    HostCallbacks::AdColonyVideoShown();
}

}  // extern "C"
