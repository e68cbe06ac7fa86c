// What the Java tests cannot do for themselves: make a render surface, look at it, and call through the bridge.
#include <GLES2/gl2.h>

#include "engine/graphics/OffscreenContext.h"
#include "engine/platform/Immortal.h"
#include "jni/JniBridge.h"

using namespace velkit;

extern "C" {

// The surface is static so that it outlasts this call and later pixel reads find its context.
JNIEXPORT jboolean Java_host_Probe_createSurface(JNIEnv*, jclass, jint width, jint height) {
    static Immortal<std::unique_ptr<OffscreenContext>> surface;
    // The old context goes before the new one is made; assignment alone would create the new one
    // first.
    surface.value.reset();
    surface.value = OffscreenContext::create({static_cast<float>(width), static_cast<float>(height)});
    return surface.value != nullptr;
}

// Packs the colour as 0xRRGGBB without alpha, so pure red gives 16711680. GL counts y from the
// bottom row.
JNIEXPORT jint Java_host_Probe_pixel(JNIEnv*, jclass, jint x, jint y) {
    GLubyte rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}

JNIEXPORT void Java_host_Probe_callThroughBridge(JNIEnv* env, jclass, jstring className, jstring method,
                                                 jstring signature, jstring argument) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    JavaBridge::install(std::make_shared<JniBridge>(*vm));
    // The three names are dereferenced and so must be present, while the argument is passed on as
    // fromJava returns it.
    JavaBridge::callStatic(*fromJava(*env, className), *fromJava(*env, method), *fromJava(*env, signature),
                           fromJava(*env, argument));
    // A second call shows whether the bridge still works after the first.
    JavaBridge::callStatic("host/BridgeTest", "afterwards", "()V");
}

}  // extern "C"
