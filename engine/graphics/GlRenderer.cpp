#include "engine/graphics/GlRenderer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/graphics/Coverage.h"
#include "engine/graphics/QuadBatch.h"
#include "engine/platform/Log.h"

namespace velkit {

/// Lives as long as the GL objects are valid.
struct GlRenderer::Surface {
    QuadBatch batch;
    GLuint canvasFramebuffer = 0;
    /// The longest side of a texture: learned before the first upload.
    int textureLimit = 0;
};

namespace {

/// Quads that are drawn without blending over less than this share of the frame are not looked at as hiding others.
constexpr float SmallestShareHiding = 1.0f / 16;
/// Bounds the list of a canvas that is painted while no frames are drawn.
constexpr std::size_t MostWaitingStrokes = 4096;

/// A part of a picture in a texture of its own: a picture uploaded over several frames has each frame's rows apart, and
/// one larger than the device takes is cut into as many as it needs. The texture also holds the row and the column
/// beyond each edge, so that filtering across the tile's edges reads what one texture of the whole picture would.
struct Tile {
    /// From and to: lines of an image, or the pixels of the picture that a tile draws, which are unbounded beyond the
    /// picture's first and last row or column.
    struct Span {
        float from = 0, to = 0;
    };

    GLuint id = 0;
    /// The part of the picture that the texture holds.
    Rect held;
    /// What the tile draws of the picture.
    Span across, down;
};

/// Cuts the lines (rows or columns) from `first` to `last` of an image's `count` into runs that fit a texture of
/// `limit` lines together with the line beyond each end of the run that the image has. Lines that fit are not cut.
std::vector<Tile::Span> runsOf(int first, int last, int count, int limit) {
    limit = std::max(limit, 3);
    std::vector<Tile::Span> runs;
    for (int from = first; from < last;) {
        const bool restFits = std::min(last + 1, count) - std::max(from - 1, 0) <= limit;
        const int to = restFits ? last : from + limit - 2;
        runs.push_back({static_cast<float>(from), static_cast<float>(to)});
        from = to;
    }
    return runs;
}

/// A texture on one surface: it is decoded, then uploaded, at once or a band of rows in each frame.
struct GlTexture : PictureKeeper::Picture {
    /// Makes no GL call yet. `limit` is the surface's longest side of a texture, which it knows before any upload.
    GlTexture(std::weak_ptr<void> owner, const int& limit) : Picture(std::move(owner)), textureLimit(&limit) {}

    /// Uploaded whole at once, into one texture whatever its size: a canvas is drawn into.
    GlTexture(std::weak_ptr<void> owner, const Image& image, const Rect& part, Coverage covered)
        : Picture(std::move(owner)), held(part), coverage(std::move(covered)) {
        isReceived = true;
        isWhole = addTile(image, {0, static_cast<float>(image.width())}, {0, static_cast<float>(image.height())});
        if (!isWhole) refuse();
    }

    ~GlTexture() override {
        // On a later surface the numbers may be another texture's.
        if (!surface.expired()) deleteTiles();
    }

    /// The one texture of a picture that is in one.
    GLuint id() const { return tiles.front().id; }

    void receive(DecodedPicture picture) override {
        decoding.reset();
        isReceived = true;
        rows = std::move(picture.image);
        held = picture.held;
        coverage = std::move(picture.coverage);
        isDamaged = rows.isEmpty();
        // A picture that is clear all over has nothing to upload, and draws nothing.
        if (!isDamaged && held.isEmpty()) {
            rows = {};
            isWhole = true;
        }
    }

    std::size_t uploadRows(std::size_t pixels) override {
        // Nothing is left, as of a picture that is clear all over.
        if (isWhole) return 0;
        const auto width = static_cast<std::size_t>(rows.width());
        const int height = rows.height(), before = uploadedRows;
        const auto left = static_cast<std::size_t>(height - uploadedRows);
        uploadedRows += static_cast<int>(std::clamp<std::size_t>(pixels / width, 1, left));
        if (!addBand(rows, before, uploadedRows)) {
            refuse();
        } else if (uploadedRows == height) {
            rows = {};
            isWhole = true;
        } else {
            // The textures hold them now, so a large picture is not held twice over the frames of its upload. The
            // last row stays for the next band's edge.
            rows.releaseRowsAbove(uploadedRows - 1);
        }
        return width * (uploadedRows - before);
    }

    bool isHeld() const override { return !tiles.empty(); }

    /// Where the surface's limit is kept; null for a picture uploaded whole at once.
    const int* textureLimit = nullptr;
    /// What is decoded and not yet uploaded.
    Image rows;
    int uploadedRows = 0;
    /// The part of the picture that is uploaded: clear margins are not.
    Rect held;
    Coverage coverage;
    /// One for a picture uploaded at once that the device takes whole; more for each frame's rows of one uploaded over
    /// several, and for one larger than the device takes.
    std::vector<Tile> tiles;
    /// The error with which the device refused an upload, if it did.
    GLenum refusal = GL_NO_ERROR;
    bool isRefusalReported = false;

private:
    /// Uploads the rows from `first` to `last` of the image, in as many tiles as the surface needs. False if the
    /// device refused one.
    bool addBand(const Image& image, int first, int last) {
        for (const Tile::Span down : runsOf(first, last, image.height(), *textureLimit)) {
            for (const Tile::Span across : runsOf(0, image.width(), image.width(), *textureLimit)) {
                if (!addTile(image, across, down)) return false;
            }
        }
        return true;
    }

    /// Uploads the columns `across` of the rows `down` of the image, with the line beyond each edge that it has.
    bool addTile(const Image& image, Tile::Span across, Tile::Span down) {
        constexpr float Unbounded = std::numeric_limits<float>::infinity();
        const auto beyond = [](Tile::Span span, int count) {
            return Tile::Span{std::max(span.from - 1, 0.0f), std::min(span.to + 1, static_cast<float>(count))};
        };
        const auto drawn = [&](Tile::Span span, float start, int count) {
            return Tile::Span{span.from == 0 ? -Unbounded : start + span.from,
                              span.to == static_cast<float>(count) ? Unbounded : start + span.to};
        };
        const Tile::Span columns = beyond(across, image.width()), lines = beyond(down, image.height());
        Tile& tile = tiles.emplace_back(Tile{
            .held = {held.x + columns.from, held.y + lines.from, columns.to - columns.from, lines.to - lines.from},
            .across = drawn(across, held.x, image.width()),
            .down = drawn(down, held.y, image.height()),
        });
        clearErrors();
        glGenTextures(1, &tile.id);
        glBindTexture(GL_TEXTURE_2D, tile.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const auto x = static_cast<int>(columns.from), y = static_cast<int>(lines.from);
        const auto width = static_cast<int>(tile.held.width), height = static_cast<int>(tile.held.height);
        const std::uint8_t* pixels = image.pixel(x, y);
        // The device takes whole rows only, so those of a tile narrower than the picture are copied out first.
        Image part;
        if (width != image.width()) {
            part = Image(width, height);
            for (int row = 0; row < height; ++row) {
                std::copy_n(image.pixel(x, y + row), width * Image::BytesPerPixel, part.pixel(0, row));
            }
            pixels = part.pixel(0, 0);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        refusal = glGetError();
        return refusal == GL_NO_ERROR;
    }

    /// Nothing of a picture that the device refused is drawn, rather than a part, and it is not tried again.
    void refuse() {
        deleteTiles();
        rows = {};
        isDamaged = true;
    }

    void deleteTiles() {
        for (const Tile& tile : tiles) glDeleteTextures(1, &tile.id);
        tiles.clear();
    }

    /// An error that an earlier call left is not the upload's. GL keeps one for each of its parts, a few at most.
    static void clearErrors() {
        for (int left = 8; left > 0 && glGetError() != GL_NO_ERROR; --left) continue;
    }
};

/// The part of the area that the tile draws.
Rect withinTile(const Rect& area, const Tile& tile) {
    const float left = std::max(area.x, tile.across.from), right = std::min(area.right(), tile.across.to);
    const float top = std::max(area.y, tile.down.from), bottom = std::min(area.top(), tile.down.to);
    return right > left && bottom > top ? Rect{left, top, right - left, bottom - top} : Rect{};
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

/// Null if the canvas is not whole in one texture on the given surface, as a target must be.
GlTexture* targetOf(const Canvas& canvas, const std::shared_ptr<void>& surface) {
    GlTexture* record = uploadOf(canvas, surface);
    return record && record->tiles.size() == 1 ? record : nullptr;
}

/// Says once that the device would not take a picture. One from a file is missing from now on, as a damaged one is,
/// and reported so by its name; the error is a debug line.
void reportRefusal(Texture& texture, GlTexture& record) {
    if (std::exchange(record.isRefusalReported, true)) return;
    const Size size = texture.pixelSize();
    if (texture.name().empty()) {
        return logError("the device refused a picture of %g x %g pixels (GL error 0x%04x)", size.width, size.height,
                        record.refusal);
    }
    log("the device refused the picture \"%s\" of %g x %g pixels (GL error 0x%04x)", texture.name().c_str(), size.width,
        size.height, record.refusal);
    texture.markDamaged();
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
    : surface_(std::make_shared<Surface>()),
      keeper_([this] { return std::make_unique<GlTexture>(surface_, surface_->textureLimit); }),
      white_(std::make_shared<Texture>(Image(1, 1, White))) {
    keeper_.useSurface(surface_);
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::beginFrame(Size framePixels, Size designSize) {
    framePass_.pixels = {0, 0, framePixels.width, framePixels.height};
    keeper_.beginFrame(framePass_.pixels);
    framePass_.fromWorld = {.a = framePixels.width / designSize.width, .d = framePixels.height / designSize.height};
    framePass_.commands.clear();
    drawCalls_ = 0;
}

void GlRenderer::endFrame() {
    flushCanvas();
    prepareSurface();
    // What the frame no longer shows makes room before what it shows first is decoded and uploaded.
    keeper_.letGo();
    glClear(GL_COLOR_BUFFER_BIT);
    render(framePass_);
    keeper_.uploadAhead();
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
    if (quad.source.isEmpty() || !texture || !texture->isDrawable()) return;
    if (inCanvas_ ? texture == canvas_ : quad.blend == Blend::Erase) return;

    Pass& pass = inCanvas_ ? canvasPass_ : framePass_;
    const Affine toTarget = pass.fromWorld * quad.toWorld * sourceToBox(quad);
    if (!std::isfinite(toTarget.tx + toTarget.ty)) return;
    const Rect area = toTarget.apply(quad.source);
    // One that is faded out may yet fade in where it is.
    if (!inCanvas_) keeper_.noteDistance(texture, area);
    if (quad.tint.a == 0 || overlap(area, pass.pixels).isEmpty()) return;
    pass.commands.push_back({texture, quad.source, toTarget, premultiplied(quad.tint), quad.blend});
    if (!inCanvas_) keeper_.noteListed(*texture);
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
    GlTexture* target = targetOf(*canvas, surface_);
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

void GlRenderer::invalidateState() {
    surface_ = std::make_shared<Surface>();
    keeper_.useSurface(surface_);
}

void GlRenderer::reloadShaders() { surface_->batch.buildShader(); }

void GlRenderer::reloadPrimitives() { surface_->batch.buildIndices(); }

void GlRenderer::restoreDefaults() { surface_->batch.bind(); }

void GlRenderer::holdTexturesTo(int pixels) {
    heldTo_ = pixels;
    surface_->textureLimit = 0;
}

void GlRenderer::prepareSurface() {
    if (surface_->textureLimit == 0) {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &surface_->textureLimit);
        if (heldTo_ > 0) surface_->textureLimit = heldTo_;
    }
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

    keeper_.decodeNow(wanted);
    for (Texture* texture : wanted) {
        GlTexture& record = *recordOf(*texture, surface_);
        if (!record.isDamaged) record.uploadRows(std::numeric_limits<std::size_t>::max());
        if (record.refusal != GL_NO_ERROR) {
            reportRefusal(*texture, record);
        } else if (record.isDamaged && !texture->name().empty()) {
            texture->markDamaged();
        }
    }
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
        keeper_.noteDrawn(command.texture);
        if (!hidden.empty() && hidden[i]) continue;
        const Affine toClip = targetToClip * command.toTarget;
        const bool opaque = isOpaque(command.tint, command.blend);
        // Slanted pieces could show cracks where they meet, and the parts of an atlas are better kept in one batch.
        const bool byPieces = isUpright(command.toTarget) && command.source == command.texture->bounds() &&
                              !upload->coverage.pieces.empty();
        for (const Tile& tile : upload->tiles) {
            const auto add = [&](const Patch& patch) {
                const Rect area = withinTile(overlap(patch.area, command.source), tile);
                if (area.isEmpty() || overlap(command.toTarget.apply(area), pass.pixels).isEmpty()) return;
                surface_->batch.add({tile.id, command.blend, opaque && patch.solid}, area, tile.held, toClip,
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
    const GlTexture* record = recordOf(*canvas, surface_);
    if (!targetOf(*canvas, surface_) && (!record || record->refusal == GL_NO_ERROR)) {
        canvas->upload =
            std::make_unique<GlTexture>(surface_, canvas->backup(), canvas->bounds(), Coverage::of(canvas->backup()));
    }
    if (!targetOf(*canvas, surface_)) {
        // The device would not take it: what is painted goes nowhere, and the canvas shows nothing.
        reportRefusal(*canvas, *recordOf(*canvas, surface_));
        canvasPass_.commands.clear();
        return;
    }
    GlTexture& target = *targetOf(*canvas, surface_);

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
