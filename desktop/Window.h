// The game's window, with an OpenGL ES 2 context that is current for as long as the window lives.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/scene/Geometry.h"

class Window {
public:
    /// Throws std::runtime_error if there is no display to open it on.
    Window(velkit::Size size, bool isFullscreen);

    /// In the units of pointer positions, which on a dense display are larger than pixels.
    velkit::Size size() const { return measure(SDL_GetWindowSize); }
    velkit::Size pixels() const { return measure(SDL_GL_GetDrawableSize); }

    void present() { SDL_GL_SwapWindow(window_.get()); }

private:
    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    velkit::Size measure(void (*query)(SDL_Window*, int*, int*)) const;

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};
