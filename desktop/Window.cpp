#include "desktop/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // On X11 the context is made through EGL, and the window opens sooner than through GLX, which first makes a context
    // of its own to look at. Video reads it as it starts.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
}

Window::Window(velkit::Size size, bool isFullscreen) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Without a window manager, nobody else would enlarge the window.
    if (SDL_Rect screen; isFullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
        size = {static_cast<float>(screen.w), static_cast<float>(screen.h)};
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const auto open = [&] {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        window_.reset(SDL_CreateWindow("Tinkerlot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.width), static_cast<int>(size.height), flags));
        context_.reset(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr);
        if (!context_) window_.reset();
        return context_ != nullptr;
    };
    // GLX stays for a system whose EGL fails.
    if (!open()) {
        // SDL turns back to GLX only as it loads the library for a context that is not ES; the window then holds it.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
        if (SDL_GL_LoadLibrary(nullptr) == 0) {
            open();
            SDL_GL_UnloadLibrary();
        }
    }
    if (!window_) fail("cannot open a window with OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
}

velkit::Size Window::measure(void (*query)(SDL_Window*, int*, int*)) const {
    int width = 0, height = 0;
    query(window_.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}
