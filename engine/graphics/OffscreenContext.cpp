/*
 * Opens an OpenGL ES 2 context through EGL on Mesa's surfaceless platform, with a pixel buffer of
 * the requested size as its drawing surface. Opening goes from display to configuration to surface
 * and context, then makes the context current on the calling thread. A failure on the way leaves
 * the handles to the destructor, which releases whichever surface and context were made.
 */
#include "engine/graphics/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/platform/Log.h"

namespace velkit {

std::unique_ptr<OffscreenContext> OffscreenContext::create(Size framePixels) {
    auto context = std::make_unique<OffscreenContext>();
    if (context->open(framePixels)) return context;
    // The half-open context is destroyed only on return, so its cleanup cannot replace the error
    // code read here.
    logError("cannot draw off screen: EGL error 0x%x", eglGetError());
    return nullptr;
}

bool OffscreenContext::open(Size framePixels) {
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(framePixels.width),
                           EGL_HEIGHT, static_cast<EGLint>(framePixels.height), EGL_NONE};
    // clang-format on
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglInitialize(display_, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API) ||
        !eglChooseConfig(display_, wanted, &config, 1, &found) || found == 0) {
        return false;
    }
    surface_ = eglCreatePbufferSurface(display_, config, size);
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    return surface_ && context_ && eglMakeCurrent(display_, surface_, surface_, context_);
}

OffscreenContext::~OffscreenContext() {
    // The display is the whole process's, and stays open for the next context.
    if (context_ && eglGetCurrentContext() == context_) {
        // EGL keeps a context alive while it is current, so it is released first; a different
        // current context is left alone.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (context_) eglDestroyContext(display_, context_);
    if (surface_) eglDestroySurface(display_, surface_);
}

}  // namespace velkit
