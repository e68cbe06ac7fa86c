#include "engine/graphics/GlRenderer.h"

#include <algorithm>
#include <deque>
#include <future>

#include "engine/graphics/Coverage.h"
#include "engine/graphics/QuadBatch.h"

namespace velkit {

/// Lives as long as the GL objects are valid.
struct GlRenderer::Surface {
    QuadBatch batch;
    GLuint canvasFramebuffer = 0;
};

namespace {

/// More would open a scene little faster, and each holds a whole picture in memory.
constexpr std::size_t MostDecodesAtOnce = 4;
/// Bounds the list of a canvas that is painted while no frames are drawn.
constexpr std::size_t MostWaitingStrokes = 4096;

struct GlTexture : Texture::Upload {
    GlTexture(std::weak_ptr<void> owner, const Image& image, const Rect& part, Coverage covered)
        : surface(std::move(owner)), held(part), coverage(std::move(covered)) {
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixel(0, 0));
    }

    ~GlTexture() override {
        // On a later surface the number may be another texture's.
        if (!surface.expired()) glDeleteTextures(1, &id);
    }

    std::weak_ptr<void> surface;
    /// The part of the picture that was uploaded: clear margins are not.
    Rect held;
    Coverage coverage;
    GLuint id = 0;
};

/// Null if the texture is not on the given surface.
GlTexture* uploadOf(const Texture& texture, const std::shared_ptr<void>& surface) {
    auto* upload = static_cast<GlTexture*>(texture.upload.get());
    return upload && upload->surface.lock() == surface ? upload : nullptr;
}

/// From the bound framebuffer, in its own order of rows. The area is whole pixels.
Image readPixels(const Rect& area) {
    Image image(static_cast<int>(area.width), static_cast<int>(area.height));
    glReadPixels(static_cast<GLint>(area.x), static_cast<GLint>(area.y), image.width(), image.height(), GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixel(0, 0));
    return image;
}

Rect roundedOut(const Rect& box) {
    const float x = std::floor(box.x), y = std::floor(box.y);
    return {x, y, std::ceil(box.right()) - x, std::ceil(box.top()) - y};
}

/// Maps a quad's source pixels, whose y points down, onto its box.
Affine sourceToBox(const Quad& quad) {
    const float across = quad.box.width / quad.source.width, up = -quad.box.height / quad.source.height;
    return {across, 0, 0, up, quad.box.x - across * quad.source.x, quad.box.top() - up * quad.source.y};
}

}  // namespace

GlRenderer::GlRenderer()
    : surface_(std::make_shared<Surface>()), white_(std::make_shared<Texture>(Image(1, 1, White))) {}

void GlRenderer::beginFrame(Size framePixels, Size designSize) {
    framePass_.pixels = {0, 0, framePixels.width, framePixels.height};
    framePass_.fromWorld = {.a = framePixels.width / designSize.width, .d = framePixels.height / designSize.height};
    framePass_.commands.clear();
    drawCalls_ = 0;
}

void GlRenderer::endFrame() {
    flushCanvas();
    prepareSurface();
    glClear(GL_COLOR_BUFFER_BIT);
    render(framePass_);
}

Image GlRenderer::readFrame() {
    if (framePass_.pixels.isEmpty()) return {};
    Image image = readPixels(framePass_.pixels);
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.pixel(0, top), image.pixel(0, top + 1), image.pixel(0, bottom));
    }
    return image;
}

Size GlRenderer::pixelsPerUnit() const {
    return inCanvas_ ? Size{canvas_->scale(), canvas_->scale()} : Size{framePass_.fromWorld.a, framePass_.fromWorld.d};
}

void GlRenderer::draw(const std::shared_ptr<Texture>& texture, const Quad& quad) {
    if (quad.tint.a == 0 || quad.source.isEmpty() || !texture || !texture->isDrawable()) return;
    if (inCanvas_ ? texture == canvas_ : quad.blend == Blend::Erase) return;

    Pass& pass = inCanvas_ ? canvasPass_ : framePass_;
    const Affine toTarget = pass.fromWorld * quad.toWorld * sourceToBox(quad);
    if (!std::isfinite(toTarget.tx + toTarget.ty) || overlap(toTarget.apply(quad.source), pass.pixels).isEmpty()) {
        return;
    }
    pass.commands.push_back({texture, quad.source, toTarget, premultiplied(quad.tint), quad.blend});
}

void GlRenderer::fill(const Rect& box, const Affine& toWorld, Color color) {
    draw(white_, {white_->bounds(), box, toWorld, color});
}

void GlRenderer::beginCanvas(const std::shared_ptr<Canvas>& canvas) {
    if (canvas != canvas_) flushCanvas();
    canvas_ = canvas;
    canvasPass_.pixels = canvas->bounds();
    // Upside down, so that the canvas's rows run from the top like those of every other texture.
    canvasPass_.fromWorld = {.a = canvas->scale(), .d = -canvas->scale(), .ty = canvas->pixelSize().height};
    inCanvas_ = true;
}

void GlRenderer::endCanvas() {
    // Not drawn yet: the many stamps of one brush stroke share a draw call.
    inCanvas_ = false;
    if (canvasPass_.commands.size() > MostWaitingStrokes) flushCanvas();
}

void GlRenderer::clearCanvas(const std::shared_ptr<Canvas>& canvas, Color color) {
    flushCanvas();
    canvas->backup() = Image(canvas->backup().width(), canvas->backup().height(), color);
    canvas->upload.reset();
}

Image GlRenderer::readCanvas(const std::shared_ptr<Canvas>& canvas) {
    flushCanvas();
    return canvas->backup();
}

void GlRenderer::invalidateState() { surface_ = std::make_shared<Surface>(); }

void GlRenderer::reloadShaders() { surface_->batch.buildShader(); }

void GlRenderer::reloadPrimitives() { surface_->batch.buildIndices(); }

void GlRenderer::restoreDefaults() { surface_->batch.bind(); }

void GlRenderer::prepareSurface() {
    if (surface_->batch.isBuilt()) return;
    reloadShaders();
    reloadPrimitives();
    restoreDefaults();
}

void GlRenderer::uploadNewTextures(const Pass& pass) {
    std::vector<Texture*> wanted;
    for (const Command& command : pass.commands) {
        Texture* texture = command.texture.get();
        if (!uploadOf(*texture, surface_) && std::ranges::count(wanted, texture) == 0) wanted.push_back(texture);
    }

    struct Decoded {
        Image image;
        Rect held;
        Coverage coverage;
    };
    const auto decode = [](const Texture* texture) {
        Image image = texture->load();
        Coverage coverage = Coverage::of(image);
        // A canvas may yet be painted anywhere.
        const Rect held = texture->name().empty() ? texture->bounds() : coverage.whole.area;
        if (!image.isEmpty()) image.crop(held);
        return Decoded{std::move(image), held, std::move(coverage)};
    };
    const auto policy = wanted.size() > 1 ? std::launch::async | std::launch::deferred : std::launch::deferred;
    std::deque<std::future<Decoded>> decoding;
    auto next = wanted.begin();
    for (Texture* texture : wanted) {
        while (next != wanted.end() && decoding.size() < MostDecodesAtOnce) {
            decoding.push_back(std::async(policy, decode, *next++));
        }
        auto [image, held, coverage] = decoding.front().get();
        decoding.pop_front();
        if (!image.isEmpty()) {
            texture->upload = std::make_unique<GlTexture>(surface_, image, held, std::move(coverage));
        } else if (!texture->name().empty()) {
            texture->markDamaged();
        }
    }
}

void GlRenderer::render(Pass& pass) {
    uploadNewTextures(pass);
    glViewport(0, 0, static_cast<GLsizei>(pass.pixels.width), static_cast<GLsizei>(pass.pixels.height));
    const Affine targetToClip{2 / pass.pixels.width, 0, 0, 2 / pass.pixels.height, -1, -1};

    for (const Command& command : pass.commands) {
        const GlTexture* upload = uploadOf(*command.texture, surface_);
        if (!upload) continue;
        const Affine toClip = targetToClip * command.toTarget;
        const bool opaque = command.tint.a == 255 && command.blend == Blend::Normal;
        const auto add = [&](const Patch& patch) {
            const Rect area = overlap(patch.area, command.source);
            if (area.isEmpty() || overlap(command.toTarget.apply(area), pass.pixels).isEmpty()) return;
            surface_->batch.add({upload->id, command.blend, opaque && patch.solid}, area, upload->held, toClip,
                                command.tint);
        };

        // Slanted pieces could show cracks where they meet, and the parts of an atlas are better kept in one batch.
        const bool upright = command.toTarget.b == 0 && command.toTarget.c == 0;
        if (upright && command.source == command.texture->bounds() && !upload->coverage.pieces.empty()) {
            std::ranges::for_each(upload->coverage.pieces, add);
        } else {
            add(upload->coverage.whole);
        }
    }
    drawCalls_ += surface_->batch.finish();
    pass.commands.clear();
}

void GlRenderer::flushCanvas() {
    const std::shared_ptr<Canvas> canvas = std::move(canvas_);
    if (canvasPass_.commands.empty()) return;
    prepareSurface();
    if (!uploadOf(*canvas, surface_)) {
        canvas->upload =
            std::make_unique<GlTexture>(surface_, canvas->backup(), canvas->bounds(), Coverage::of(canvas->backup()));
    }
    GlTexture& target = *uploadOf(*canvas, surface_);

    Rect touched, painted = target.coverage.whole.area;
    for (const Command& command : canvasPass_.commands) {
        const Rect box = roundedOut(command.toTarget.apply(command.source));
        touched = united(touched, box);
        if (command.blend == Blend::Normal)
            painted = united(painted, {box.x - 1, box.y - 1, box.width + 2, box.height + 2});
    }
    target.coverage = {{overlap(painted, canvas->bounds())}};
    touched = overlap(touched, canvas->bounds());

    if (surface_->canvasFramebuffer == 0) glGenFramebuffers(1, &surface_->canvasFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, surface_->canvasFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id, 0);
    render(canvasPass_);
    // A surface is lost without warning, so what changed is copied out at once.
    canvas->backup().paste(readPixels(touched), static_cast<int>(touched.x), static_cast<int>(touched.y));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace velkit
