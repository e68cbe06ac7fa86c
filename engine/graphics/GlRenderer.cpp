#include "engine/graphics/GlRenderer.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/graphics/Coverage.h"
#include "engine/graphics/QuadBatch.h"

namespace velkit {

/// Lives as long as the GL objects are valid.
struct GlRenderer::Surface {
    QuadBatch batch;
    GLuint canvasFramebuffer = 0;
};

namespace {

/// More would decode a scene's pictures little faster, and each holds a whole picture in memory while it works.
constexpr int DecodingThreads = 4;
/// Uploading pictures ahead of their first draw fills at most this share of a frame's pixels in each frame.
constexpr float AheadShareOfFrame = 0.5f;
/// Pictures that may be drawn are decoded ahead only while those that are not yet drawn hold no more than this many
/// frames' worth of pixels: a scene may build many that it shows only later, or never. Those that a hidden scene
/// shows next, or that lie within a screen of the screen, are decoded ahead whatever they hold.
constexpr std::size_t FramesAhead = 2;
/// Whatever they are, pictures are decoded ahead only while those decoded and not yet uploaded hold no more than this
/// many frames' worth, or none: uploading is slower than decoding, and the rest would only wait in memory.
constexpr std::size_t FramesPending = 2;
/// A large picture that has lain more than a screen away from the screen for this many frames is let go of, and made
/// ready again when it comes within a screen of it: a scene that scrolls keeps only what is around the screen. Ones in
/// a hidden part of the scene are kept, as they may be shown at any moment.
constexpr std::uint64_t FramesAway = 30;
/// A large picture that has been neither drawn nor near the screen for this many frames is let go of, whoever holds it:
/// the scene has done with it, as with a view that the story has moved on from or the pictures of an animation that has
/// played. It is made ready again when it is drawn. An animation that loops in less time keeps all of its pictures.
constexpr std::uint64_t FramesDoneWith = 300;
/// Smaller pictures than this share of a frame's pixels are never let go of: they cost little to keep.
constexpr float SmallestShareLetGo = 0.125f;
/// Quads that are drawn without blending over less than this share of the frame are not looked at as hiding others.
constexpr float SmallestShareHiding = 1.0f / 16;
/// Bounds the list of a canvas that is painted while no frames are drawn.
constexpr std::size_t MostWaitingStrokes = 4096;

/// Rows of a picture in a texture of their own. The texture also holds the row beyond each end, so that filtering
/// across the band's edges reads what one texture of the whole picture would.
struct Band {
    GLuint id = 0;
    /// The part of the picture that the texture holds.
    Rect held;
    /// The rows of the picture that this band draws, from and to: unbounded beyond the picture's first and last.
    float from = 0, to = 0;
};

/// A texture on one surface: it is decoded, then uploaded, at once or a band of rows in each frame.
struct GlTexture : Texture::Upload {
    /// Makes no GL call yet. Decoding starts when the job is given.
    explicit GlTexture(std::weak_ptr<void> owner, DecodeQueue::Ticket job = {})
        : surface(std::move(owner)), decoding(std::move(job)) {}

    /// Uploaded whole at once.
    GlTexture(std::weak_ptr<void> owner, const Image& image, const Rect& part, Coverage covered)
        : surface(std::move(owner)), held(part), coverage(std::move(covered)) {
        addBand(image, 0, image.height());
        isWhole = true;
    }

    ~GlTexture() override {
        // On a later surface the numbers may be another texture's.
        if (surface.expired()) return;
        for (const Band& band : bands) glDeleteTextures(1, &band.id);
    }

    bool hasBegun() const { return decoding || isReceived; }
    /// The one texture of a picture uploaded whole at once.
    GLuint id() const { return bands.front().id; }

    void receive(DecodedPicture picture) {
        decoding.reset();
        isReceived = true;
        rows = std::move(picture.image);
        held = picture.held;
        coverage = std::move(picture.coverage);
        isDamaged = rows.isEmpty();
    }

    /// Uploads at least one row of the decoded picture, and as many as fit into `pixels`. Gives the pixels uploaded.
    std::size_t uploadRows(std::size_t pixels) {
        const auto width = static_cast<std::size_t>(rows.width());
        const int height = rows.height(), before = uploadedRows;
        const auto left = static_cast<std::size_t>(height - uploadedRows);
        uploadedRows += static_cast<int>(std::clamp<std::size_t>(pixels / width, 1, left));
        addBand(rows, before, uploadedRows);
        if (uploadedRows == height) {
            rows = {};
            isWhole = true;
        } else {
            // The textures hold them now, so a large picture is not held twice over the frames of its upload. The
            // last row stays for the next band's edge.
            rows.releaseRowsAbove(uploadedRows - 1);
        }
        return width * (uploadedRows - before);
    }

    std::weak_ptr<void> surface;
    /// Until the decoded picture is taken.
    DecodeQueue::Ticket decoding;
    /// What is decoded and not yet uploaded.
    Image rows;
    int uploadedRows = 0;
    bool isReceived = false;
    bool isWhole = false;
    bool isDamaged = false;
    bool isDrawn = false;
    bool isKeptReady = false;
    /// The last frames in which it was drawn or lay within a screen of the screen, and in which it lay further away.
    std::uint64_t nearFrame = 0, farFrame = 0;
    /// The last frame in which it was drawn or asked for as shown next.
    std::uint64_t shownFrame = 0;
    /// The part of the picture that is uploaded: clear margins are not.
    Rect held;
    Coverage coverage;
    /// From the top: one for a picture uploaded at once, one for each frame's rows of one uploaded over several.
    std::vector<Band> bands;

private:
    /// Uploads the rows from `first` to `last` of the image, which holds the part `held` of the picture.
    void addBand(const Image& image, int first, int last) {
        constexpr float Unbounded = std::numeric_limits<float>::infinity();
        const int top = std::max(first - 1, 0), bottom = std::min(last + 1, image.height());
        Band& band = bands.emplace_back(Band{
            .held = {held.x, held.y + top, held.width, static_cast<float>(bottom - top)},
            .from = first == 0 ? -Unbounded : held.y + first,
            .to = last == image.height() ? Unbounded : held.y + last,
        });
        glGenTextures(1, &band.id);
        glBindTexture(GL_TEXTURE_2D, band.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), bottom - top, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixel(0, top));
    }
};

/// The rows of the area that the band draws.
Rect withinBand(const Rect& area, const Band& band) {
    const float from = std::max(area.y, band.from), to = std::min(area.top(), band.to);
    return to > from ? Rect{area.x, from, area.width, to - from} : Rect{};
}

/// Null if the texture has no record on the given surface.
GlTexture* recordOf(const Texture& texture, const std::shared_ptr<void>& surface) {
    auto* record = static_cast<GlTexture*>(texture.upload.get());
    return record && record->surface.lock() == surface ? record : nullptr;
}

/// Null if the texture is not whole on the given surface.
GlTexture* uploadOf(const Texture& texture, const std::shared_ptr<void>& surface) {
    GlTexture* record = recordOf(texture, surface);
    return record && record->isWhole ? record : nullptr;
}

/// The work of decoding a texture, which needs nothing of it once begun.
std::function<DecodedPicture()> decodingOf(const Texture& texture) {
    // A canvas may yet be painted anywhere.
    const std::optional<Rect> kept = texture.name().empty() ? std::optional(texture.bounds()) : std::nullopt;
    return [load = texture.loader(), kept] {
        DecodedPicture picture{load()};
        picture.coverage = Coverage::of(picture.image);
        picture.held = kept.value_or(picture.coverage.whole.area);
        if (!picture.image.isEmpty()) picture.image.crop(picture.held);
        return picture;
    };
}

/// From the bound framebuffer, in its own order of rows. The area is whole pixels.
Image readPixels(const Rect& area) {
    Image image(static_cast<int>(area.width), static_cast<int>(area.height));
    glReadPixels(static_cast<GLint>(area.x), static_cast<GLint>(area.y), image.width(), image.height(), GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixel(0, 0));
    return image;
}

bool isUpright(const Affine& transform) { return transform.b == 0 && transform.c == 0; }

/// Whether a quad's solid pixels replace what is beneath them.
bool isOpaque(Color tint, Blend blend) { return tint.a == 255 && blend == Blend::Normal; }

/// Whether the rectangle lies wholly within one of the others.
bool isWithinAny(const Rect& box, const std::vector<Rect>& areas) {
    return std::ranges::any_of(areas, [&](const Rect& area) {
        return box.x >= area.x && box.y >= area.y && box.right() <= area.right() && box.top() <= area.top();
    });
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
    : decoder_(std::make_unique<DecodeQueue>(DecodingThreads)),
      surface_(std::make_shared<Surface>()),
      white_(std::make_shared<Texture>(Image(1, 1, White))) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::beginFrame(Size framePixels, Size designSize) {
    ++frame_;
    isLeaving_ = false;
    framePass_.pixels = {0, 0, framePixels.width, framePixels.height};
    framePass_.fromWorld = {.a = framePixels.width / designSize.width, .d = framePixels.height / designSize.height};
    framePass_.commands.clear();
    drawCalls_ = 0;
}

void GlRenderer::endFrame() {
    flushCanvas();
    prepareSurface();
    // What the frame no longer shows makes room before what it shows first is decoded and uploaded.
    letGoOfUnseenPictures();
    glClear(GL_COLOR_BUFFER_BIT);
    render(framePass_);
    uploadAhead();
}

Image GlRenderer::readFrame() {
    if (framePass_.pixels.isEmpty()) return {};
    Image image = readPixels(framePass_.pixels);
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.pixel(0, top), image.pixel(0, top + 1), image.pixel(0, bottom));
    }
    return image;
}

int GlRenderer::picturesHeld() const {
    const auto isHeld = [&](const std::weak_ptr<Texture>& held) {
        const std::shared_ptr<Texture> texture = held.lock();
        const GlTexture* record = texture ? recordOf(*texture, surface_) : nullptr;
        return record && !record->bands.empty();
    };
    return static_cast<int>(std::ranges::count_if(shown_, isHeld) +
                            std::ranges::count_if(ahead_, [&](const Ahead& ahead) { return isHeld(ahead.texture); }));
}

Size GlRenderer::pixelsPerUnit() const {
    return inCanvas_ ? Size{canvas_->scale(), canvas_->scale()} : Size{framePass_.fromWorld.a, framePass_.fromWorld.d};
}

void GlRenderer::draw(const std::shared_ptr<Texture>& texture, const Quad& quad) {
    if (quad.source.isEmpty() || !texture || !texture->isDrawable()) return;
    if (inCanvas_ ? texture == canvas_ : quad.blend == Blend::Erase) return;

    Pass& pass = inCanvas_ ? canvasPass_ : framePass_;
    const Affine toTarget = pass.fromWorld * quad.toWorld * sourceToBox(quad);
    if (!std::isfinite(toTarget.tx + toTarget.ty)) return;
    const Rect area = toTarget.apply(quad.source);
    // One that is faded out may yet fade in where it is.
    if (!inCanvas_) noteDistance(texture, area);
    if (quad.tint.a == 0 || overlap(area, pass.pixels).isEmpty()) return;
    pass.commands.push_back({texture, quad.source, toTarget, premultiplied(quad.tint), quad.blend});
    if (GlTexture* record = inCanvas_ ? nullptr : recordOf(*texture, surface_)) record->shownFrame = frame_;
}

void GlRenderer::noteDistance(const std::shared_ptr<Texture>& texture, const Rect& area) {
    const Rect& screen = framePass_.pixels;
    const Rect around{screen.x - screen.width, screen.y - screen.height, 3 * screen.width, 3 * screen.height};
    // What comes within a screen is made ready before the rest, as a scene that scrolls is soon to show it.
    if (!overlap(area, around).isEmpty()) {
        // A scene that is leaving brings nothing more into view.
        if (!isLeaving_ || recordOf(*texture, surface_)) makeReady(texture, true);
    } else if (GlTexture* record = recordOf(*texture, surface_)) {
        record->farFrame = frame_;
    }
}

void GlRenderer::letGoOfUnseenPictures() {
    const bool isUnseenToGo = std::exchange(isLettingGoOfUnseen_, false);
    const float smallest = SmallestShareLetGo * framePass_.pixels.width * framePass_.pixels.height;
    std::erase_if(shown_, [&](const std::weak_ptr<Texture>& shown) {
        const std::shared_ptr<Texture> texture = shown.lock();
        const GlTexture* record = texture ? recordOf(*texture, surface_) : nullptr;
        if (!record) return true;
        if (record->isKeptReady) return false;
        const Size size = texture->pixelSize();
        const bool isAway = record->farFrame == frame_ && frame_ - record->nearFrame > FramesAway;
        const bool isDoneWith = frame_ - record->nearFrame > FramesDoneWith;
        const bool isUnseen = isUnseenToGo && (isLeaving_ ? record->shownFrame : record->nearFrame) != frame_;
        if (!isUnseen && (!(isAway || isDoneWith) || size.width * size.height < smallest)) return false;
        texture->upload.reset();
        return true;
    });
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
    const Image& cleared = canvas->backup() = Image(canvas->backup().width(), canvas->backup().height(), color);
    GlTexture* target = uploadOf(*canvas, surface_);
    if (!target) return canvas->upload.reset();
    // Replaced where it is: uploaded anew, a canvas as large as the frame would first be copied and looked over.
    glBindTexture(GL_TEXTURE_2D, target->id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, cleared.width(), cleared.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    cleared.pixel(0, 0));
    target->coverage = color.a == 0 ? Coverage{} : Coverage{{canvas->bounds(), color.a == 255}};
}

Image GlRenderer::readCanvas(const std::shared_ptr<Canvas>& canvas) {
    flushCanvas();
    return canvas->backup();
}

void GlRenderer::prepare(const std::shared_ptr<Texture>& texture, bool isShownNext) {
    makeReady(texture, isShownNext);
    if (GlTexture* record = isShownNext ? recordOf(*texture, surface_) : nullptr) record->shownFrame = frame_;
}

void GlRenderer::makeReady(const std::shared_ptr<Texture>& texture, bool isShownNext) {
    if (texture->name().empty() || !texture->isDrawable()) return;
    if (GlTexture* record = recordOf(*texture, surface_)) {
        if (!isShownNext) return;
        record->nearFrame = frame_;
        if (record->hasBegun()) return;
        // Waiting for room, it is listed already.
        const auto listed = std::ranges::find_if(ahead_, [&](const Ahead& a) { return a.texture.lock() == texture; });
        if (listed != ahead_.end() && !std::exchange(listed->isShownNext, true)) startAhead(*listed);
        return;
    }
    texture->upload = std::make_unique<GlTexture>(surface_);
    const Size size = texture->pixelSize();
    ahead_.push_back({texture, static_cast<std::size_t>(size.width * size.height) * Image::BytesPerPixel, isShownNext});
    startAhead(ahead_.back());
}

void GlRenderer::keepReady(const std::shared_ptr<Texture>& texture) {
    prepare(texture, true);
    if (GlTexture* record = recordOf(*texture, surface_)) record->isKeptReady = true;
}

bool GlRenderer::startAhead(const Ahead& ahead) {
    GlTexture& record = *recordOf(*ahead.texture.lock(), surface_);
    if (record.hasBegun()) return true;
    const auto frameBytes =
        static_cast<std::size_t>(framePass_.pixels.width * framePass_.pixels.height) * Image::BytesPerPixel;
    if (pendingBytes_ > 0 && pendingBytes_ + ahead.bytes > FramesPending * frameBytes) return false;
    if (!ahead.isShownNext && aheadBytes_ + ahead.bytes > FramesAhead * frameBytes) return false;
    if (!ahead.isShownNext) aheadBytes_ += ahead.bytes;
    pendingBytes_ += ahead.bytes;
    record.decoding = decoder_->add(decodingOf(*ahead.texture.lock()));
    return true;
}

void GlRenderer::invalidateState() {
    surface_ = std::make_shared<Surface>();
    ahead_.clear();
    shown_.clear();
}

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

    // All are asked for before any is waited for, so that the workers decode beside this thread.
    for (Texture* texture : wanted) {
        if (!recordOf(*texture, surface_)) texture->upload = std::make_unique<GlTexture>(surface_);
        GlTexture& record = *recordOf(*texture, surface_);
        if (!record.hasBegun()) record.decoding = decoder_->add(decodingOf(*texture));
    }
    for (auto texture = wanted.rbegin(); texture != wanted.rend(); ++texture) {
        if (const GlTexture* record = recordOf(**texture, surface_); record->decoding)
            decoder_->hurry(record->decoding);
    }
    for (Texture* texture : wanted) {
        GlTexture& record = *recordOf(*texture, surface_);
        if (record.decoding) record.receive(DecodeQueue::take(record.decoding));
        if (!record.isDamaged) {
            record.uploadRows(std::numeric_limits<std::size_t>::max());
        } else if (!texture->name().empty()) {
            texture->markDamaged();
        }
    }
}

void GlRenderer::uploadAhead() {
    auto budget = static_cast<std::size_t>(framePass_.pixels.width * framePass_.pixels.height * AheadShareOfFrame);
    const auto recordOfAhead = [&](const Ahead& ahead) -> GlTexture* {
        const std::shared_ptr<Texture> texture = ahead.texture.lock();
        GlTexture* record = texture ? recordOf(*texture, surface_) : nullptr;
        return record && !record->isDrawn && !record->isDamaged ? record : nullptr;
    };
    aheadBytes_ = pendingBytes_ = 0;
    for (const Ahead& ahead : ahead_) {
        const GlTexture* record = recordOfAhead(ahead);
        if (!record || !record->hasBegun()) continue;
        if (!ahead.isShownNext) aheadBytes_ += ahead.bytes;
        if (!record->isWhole) pendingBytes_ += ahead.bytes;
    }
    // What a hidden scene shows next comes first. A damaged picture is left for its first draw to report, so that the
    // report comes at the same moment every time.
    std::ranges::stable_partition(ahead_, &Ahead::isShownNext);
    std::erase_if(ahead_, [&](const Ahead& ahead) {
        GlTexture* record = recordOfAhead(ahead);
        if (!record) return true;
        if (!startAhead(ahead) || record->isWhole || budget == 0 ||
            (record->decoding && !DecodeQueue::isDone(record->decoding))) {
            return false;
        }
        if (record->decoding) record->receive(DecodeQueue::take(record->decoding));
        if (record->isDamaged) return true;
        budget -= std::min(budget, record->uploadRows(budget));
        if (record->isWhole) pendingBytes_ -= ahead.bytes;
        return false;
    });
}

std::vector<bool> GlRenderer::hiddenCommands(const Pass& pass) const {
    std::vector<bool> hidden(pass.commands.size());
    const float smallest = SmallestShareHiding * pass.pixels.width * pass.pixels.height;
    std::vector<Rect> hiding;
    for (std::size_t i = pass.commands.size(); i-- > 0;) {
        const Command& command = pass.commands[i];
        const GlTexture* upload = uploadOf(*command.texture, surface_);
        if (!upload) continue;
        hidden[i] = isWithinAny(command.toTarget.apply(overlap(upload->coverage.whole.area, command.source)), hiding);
        if (hidden[i] || !isUpright(command.toTarget) || !isOpaque(command.tint, command.blend)) continue;
        const auto hide = [&](const Patch& patch) {
            const Rect part = overlap(patch.area, command.source);
            if (!patch.solid || part.isEmpty()) return;
            const Rect area = command.toTarget.apply(part);
            if (area.width * area.height >= smallest) hiding.push_back(area);
        };
        hide(upload->coverage.whole);
        std::ranges::for_each(upload->coverage.pieces, hide);
    }
    return hidden;
}

void GlRenderer::render(Pass& pass) {
    uploadNewTextures(pass);
    // On the frame, a quad that later ones cover whole without blending is left out: views are often stacked.
    const std::vector<bool> hidden = &pass == &framePass_ ? hiddenCommands(pass) : std::vector<bool>();
    glViewport(0, 0, static_cast<GLsizei>(pass.pixels.width), static_cast<GLsizei>(pass.pixels.height));
    const Affine targetToClip{2 / pass.pixels.width, 0, 0, 2 / pass.pixels.height, -1, -1};

    for (std::size_t i = 0; i < pass.commands.size(); ++i) {
        const Command& command = pass.commands[i];
        GlTexture* upload = uploadOf(*command.texture, surface_);
        if (!upload) continue;
        upload->nearFrame = frame_;
        // Only pictures from files are let go of: they can be decoded again.
        if (!std::exchange(upload->isDrawn, true) && !command.texture->name().empty()) {
            shown_.push_back(command.texture);
        }
        if (!hidden.empty() && hidden[i]) continue;
        const Affine toClip = targetToClip * command.toTarget;
        const bool opaque = isOpaque(command.tint, command.blend);
        // Slanted pieces could show cracks where they meet, and the parts of an atlas are better kept in one batch.
        const bool byPieces = isUpright(command.toTarget) && command.source == command.texture->bounds() &&
                              !upload->coverage.pieces.empty();
        for (const Band& band : upload->bands) {
            const auto add = [&](const Patch& patch) {
                const Rect area = withinBand(overlap(patch.area, command.source), band);
                if (area.isEmpty() || overlap(command.toTarget.apply(area), pass.pixels).isEmpty()) return;
                surface_->batch.add({band.id, command.blend, opaque && patch.solid}, area, band.held, toClip,
                                    command.tint);
            };
            if (byPieces) {
                std::ranges::for_each(upload->coverage.pieces, add);
            } else {
                add(upload->coverage.whole);
            }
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
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id(), 0);
    render(canvasPass_);
    // A surface is lost without warning, so what changed is copied out at once.
    canvas->backup().paste(readPixels(touched), static_cast<int>(touched.x), static_cast<int>(touched.y));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace velkit
