// The renderer that draws, with OpenGL ES 2, into whatever context is current. It lists the quads of a frame and draws
// them at its end: so the pictures that are new to it can be decoded side by side, and like quads share a draw call.
// A picture from the texture cache is decoded on a worker as soon as it is asked for, and uploaded a little in each
// frame, so that a new scene is ready when it is first shown; a frame that shows a picture still waits for all of it.
// Each frame's rows go into a texture of their own, and the decoded rows are given back as they go.
// A large picture that lies far from the screen for a while is let go of, and made ready again as it comes near.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/DecodeQueue.h"
#include "engine/graphics/Renderer.h"

namespace velkit {

class GlRenderer : public Renderer {
public:
    /// Makes no GL call yet.
    GlRenderer();
    ~GlRenderer() override;

    bool isBlind() const override { return false; }

    void beginFrame(Size framePixels, Size designSize) override;
    void endFrame() override;
    Image readFrame() override;
    int drawCalls() const override { return drawCalls_; }
    /// The pictures from files that have textures on the surface, whole or in part.
    int picturesHeld() const;
    Size pixelsPerUnit() const override;

    void prepare(const std::shared_ptr<Texture>& texture, bool isShownNext = false) override;
    void keepReady(const std::shared_ptr<Texture>& texture) override;
    void letGoOfUnseen() override { isLettingGoOfUnseen_ = true; }
    void sceneIsLeaving() override { isLeaving_ = true; }
    void draw(const std::shared_ptr<Texture>& texture, const Quad& quad) override;
    void fill(const Rect& box, const Affine& toWorld, Color color) override;

    void beginCanvas(const std::shared_ptr<Canvas>& canvas) override;
    void endCanvas() override;
    void clearCanvas(const std::shared_ptr<Canvas>& canvas, Color color) override;
    Image readCanvas(const std::shared_ptr<Canvas>& canvas) override;

    void invalidateState() override;
    void reloadShaders() override;
    void reloadPrimitives() override;
    void restoreDefaults() override;

private:
    struct Surface;

    struct Command {
        std::shared_ptr<Texture> texture;
        Rect source;
        Affine toTarget;  // from the texture's pixels to the target's
        Color tint;
        Blend blend;
    };

    /// The quads that wait to be drawn into the frame or a canvas.
    struct Pass {
        Rect pixels;
        Affine fromWorld;
        std::vector<Command> commands;
    };

    void prepareSurface();
    void uploadNewTextures(const Pass& pass);
    struct Ahead {
        std::weak_ptr<Texture> texture;
        std::size_t bytes = 0;
        bool isShownNext = false;
    };

    /// `prepare`, without counting the picture as shown next: for one that is only near the screen.
    void makeReady(const std::shared_ptr<Texture>& texture, bool isShownNext);
    /// Begins to decode a picture that is asked for ahead, if there is room for it. False if there is not yet.
    bool startAhead(const Ahead& ahead);
    /// Spends the frame's share on pictures that are decoded but not yet drawn, and begins to decode more.
    void uploadAhead();
    /// Marks a picture that a frame offers as near the screen or away from it; one within a screen of it is made
    /// ready before the others.
    void noteDistance(const std::shared_ptr<Texture>& texture, const Rect& area);
    /// Lets go of the large pictures that have lain away from the screen for a while or that have not been seen for
    /// long, and of all that were not seen in this frame if asked: that were neither drawn nor near the screen, or, as
    /// a scene leaves, that were not drawn and are not shown next.
    void letGoOfUnseenPictures();
    /// Which of the pass's quads lie wholly under later ones that replace what is beneath them.
    std::vector<bool> hiddenCommands(const Pass& pass) const;
    void render(Pass& pass);
    void flushCanvas();

    std::unique_ptr<DecodeQueue> decoder_;
    std::shared_ptr<Surface> surface_;
    /// The pictures asked for ahead that are not yet drawn on the surface, in the order asked, those shown next first.
    std::vector<Ahead> ahead_;
    /// What those that are being decoded or are decoded hold, but for those shown next; and what all of them hold that
    /// is not yet uploaded.
    std::size_t aheadBytes_ = 0, pendingBytes_ = 0;
    /// The pictures from files that have been drawn on the surface and are still uploaded.
    std::vector<std::weak_ptr<Texture>> shown_;
    std::uint64_t frame_ = 0;
    bool isLettingGoOfUnseen_ = false;
    /// Whether this frame's scene is leaving.
    bool isLeaving_ = false;
    std::shared_ptr<Texture> white_;
    Pass framePass_;
    Pass canvasPass_;
    std::shared_ptr<Canvas> canvas_;  // the target of canvasPass_
    bool inCanvas_ = false;
    int drawCalls_ = 0;
};

}  // namespace velkit
