// What nodes draw with. This class is also the blind twin, which draws nothing and needs no screen; it is the one in
// use until a host installs a GlRenderer.
#pragma once

#include <memory>

#include "engine/graphics/Texture.h"
#include "engine/scene/Geometry.h"

namespace velkit {

enum class Blend {
    Normal,  ///< Source one, destination one minus source alpha.
    Erase,   ///< Source zero, destination one minus source alpha. Only canvases are erased, never the frame.
};

/// A rectangle of a texture, and where it goes.
struct Quad {
    Rect source;  ///< In the texture's pixels, from its top-left corner.
    Rect box;     ///< In the node's space. The source's top row lies along the box's top.
    Affine toWorld;
    Color tint = White;  ///< Multiplies the picture; its alpha is the opacity.
    Blend blend = Blend::Normal;
};

class Renderer {
public:
    static Renderer& current();
    /// Null goes back to the blind renderer.
    static void use(std::unique_ptr<Renderer> renderer);

    virtual ~Renderer() = default;

    /// True if drawing is wasted on this renderer.
    virtual bool isBlind() const { return true; }

    /// Clears the frame to black and stretches the design space over it.
    virtual void beginFrame(Size /*framePixels*/, Size /*designSize*/) {}
    virtual void endFrame() {}
    /// The frame just ended, opaque. Empty if the renderer is blind.
    virtual Image readFrame() { return {}; }
    /// The draw calls made since the frame began.
    virtual int drawCalls() const { return 0; }
    /// Pixels a unit, across and up, of what is being drawn into.
    virtual Size pixelsPerUnit() const { return {1, 1}; }

    /// A picture that may soon be drawn: the renderer may make it ready now, on other threads. One that is sure to be
    /// drawn next, when a hidden scene is shown or an animation moves on, comes before the others, as do those that
    /// near the screen.
    virtual void prepare(const std::shared_ptr<Texture>& /*texture*/, bool /*isShownNext*/ = false) {}
    /// A picture that is drawn now and then, and then at once and whole: it is made ready and never let go of.
    virtual void keepReady(const std::shared_ptr<Texture>& /*texture*/) {}
    /// Before it uploads what this frame shows, the renderer may let go of the pictures that the frame neither draws nor
    /// has near the screen: a scene that is leaving shows its hidden parts no more. They are made ready again if drawn.
    virtual void letGoOfUnseen() {}
    /// Said in a frame whose scene is leaving, before it draws: what the scene does not draw in the frame it will not
    /// show again, however near the screen, so it may be let go of, and nothing is made ready merely for nearing it.
    virtual void sceneIsLeaving() {}
    virtual void draw(const std::shared_ptr<Texture>&, const Quad&) {}
    virtual void fill(const Rect& /*box*/, const Affine& /*toWorld*/, Color) {}

    /// Until `endCanvas`, drawing goes into the canvas, at its pixels a unit, over what it holds.
    virtual void beginCanvas(const std::shared_ptr<Canvas>&) {}
    virtual void endCanvas() {}
    virtual void clearCanvas(const std::shared_ptr<Canvas>&, Color) {}
    /// Transparent if the renderer is blind.
    virtual Image readCanvas(const std::shared_ptr<Canvas>& canvas) { return canvas->backup(); }

    // The steps that a host takes, in this order, when the surface has been re-created.

    /// Forgets every GL object without deleting it. Textures and canvases are rebuilt when they are next drawn.
    virtual void invalidateState() {}
    virtual void reloadShaders() {}
    virtual void reloadPrimitives() {}
    virtual void restoreDefaults() {}
};

}  // namespace velkit
