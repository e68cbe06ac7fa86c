// The renderer that draws, with OpenGL ES 2, into whatever context is current. It lists the quads of a frame and draws
// them at its end: so the pictures that are new to it can be decoded side by side, and like quads share a draw call.
// Which pictures are decoded, uploaded ahead and let go of, its PictureKeeper decides. A picture uploaded over several
// frames puts each frame's rows into a texture of their own, and the decoded rows are given back as they go; one
// larger than the device takes is cut into tiles, which it draws as one. A picture that the device refuses is drawn
// as missing.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/PictureKeeper.h"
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
    int picturesHeld() const { return keeper_.picturesHeld(); }
    /// Until every decoding that has been asked for is done, so that a test knows what the workers have made ready.
    void waitForDecoding() { keeper_.waitForDecoding(); }
    /// Told of each picture that a frame draws before it is uploaded: one that was not made ready in time.
    void setLateListener(std::function<void(const PictureKeeper::Late&)> listener) {
        keeper_.setLateListener(std::move(listener));
    }
    Size pixelsPerUnit() const override;
    /// Makes no texture longer than `pixels` a side (at least 3) in place of the longest that the device claims to
    /// take, or goes back to that with 0: a test holds the renderer to a small device's limit, or claims more than
    /// the device takes; a device that claims more than it can hold is held to less. Textures made already stay.
    void holdTexturesTo(int pixels);

    void prepare(const std::shared_ptr<Texture>& texture, bool isShownNext = false) override {
        keeper_.prepare(texture, isShownNext);
    }
    void keepReady(const std::shared_ptr<Texture>& texture) override { keeper_.keepReady(texture); }
    void letGoOfUnseen() override { keeper_.letGoOfUnseen(); }
    void sceneIsLeaving() override { keeper_.sceneIsLeaving(); }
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
    /// Uploads whole the pictures that the pass draws and that are not yet uploaded.
    void uploadNewTextures(const Pass& pass);
    /// Which of the pass's quads lie wholly under later ones that replace what is beneath them.
    std::vector<bool> hiddenCommands(const Pass& pass) const;
    void render(Pass& pass);
    void flushCanvas();

    std::shared_ptr<Surface> surface_;
    PictureKeeper keeper_;
    std::shared_ptr<Texture> white_;
    Pass framePass_;
    Pass canvasPass_;
    std::shared_ptr<Canvas> canvas_;  // the target of canvasPass_
    bool inCanvas_ = false;
    int drawCalls_ = 0;
    /// What `holdTexturesTo` asks for; 0 for the device's own limit.
    int heldTo_ = 0;
};

}  // namespace velkit
