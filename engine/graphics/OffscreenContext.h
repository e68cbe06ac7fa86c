// An OpenGL ES 2 context without a window or a display, for tools and tests. It is current on the thread that made it
// for as long as it lives.
#pragma once

#include <memory>

#include "engine/scene/Geometry.h"

namespace velkit {

class OffscreenContext {
public:
    /// Logs the reason and gives null if EGL has none to offer.
    static std::unique_ptr<OffscreenContext> create(Size framePixels);

    OffscreenContext() = default;
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    bool open(Size framePixels);

    // EGL's handles.
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace velkit
