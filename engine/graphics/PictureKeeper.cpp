#include "engine/graphics/PictureKeeper.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "engine/platform/Clock.h"

namespace velkit {
namespace {

/// More would decode a scene's pictures little faster, and each holds a whole picture in memory while it works.
constexpr int DecodingThreads = 4;
/// Uploading pictures ahead of their first draw fills at most this share of a frame's pixels in each frame.
constexpr float AheadShareOfFrame = 0.5f;
/// Pictures that may be drawn are decoded ahead only while those that are not yet drawn hold no more than this many
/// frames' worth of pixels: a scene may build many that it shows only later, or never. Those that a hidden scene
/// shows next, or that lie within a screen of the screen, are decoded ahead whatever they hold.
constexpr std::size_t FramesAhead = 2;
/// Beyond that, pictures of no more than those frames' worth each are decoded ahead while all the pictures from files
/// that are held, drawn or not, hold no more than this many frames' worth, as memory allows: so a view that a scene
/// builds hidden is most often ready when the story shows it.
constexpr std::size_t FramesHeld = 12;
/// Whatever they are, pictures are decoded ahead only while those decoded and not yet uploaded hold no more than this
/// many frames' worth, or none: uploading is slower than decoding, and the rest would only wait in memory.
constexpr std::size_t FramesPending = 3;
/// A large picture that has lain more than a screen away from the screen for this many seconds is let go of, and made
/// ready again when it comes within a screen of it: a scene that scrolls keeps only what is around the screen. Ones in
/// a hidden part of the scene are kept, as they may be shown at any moment. The rules count time, not frames, so that a
/// device that draws fewer frames a second holds nothing longer.
constexpr std::int64_t MillisecondsAway = 500;
/// A large picture that has been neither drawn nor near the screen for this many seconds is let go of, whoever holds
/// it: the scene has done with it, as with a view that the story has moved on from or the pictures of an animation that
/// has played. It is made ready again when it is drawn. An animation that loops in less time keeps all of its pictures.
constexpr std::int64_t MillisecondsDoneWith = 5000;
/// Smaller pictures than this share of a frame's pixels are never let go of: they cost little to keep.
constexpr float SmallestShareLetGo = 0.125f;

/// What a picture of this many pixels holds, decoded.
std::size_t bytesOf(Size pixels) {
    return static_cast<std::size_t>(pixels.width * pixels.height) * Image::BytesPerPixel;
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

}  // namespace

PictureKeeper::PictureKeeper(std::function<std::unique_ptr<Picture>()> makePicture)
    : makePicture_(std::move(makePicture)), decoder_(std::make_unique<DecodeQueue>(DecodingThreads)) {}

PictureKeeper::Picture* PictureKeeper::pictureOf(const Texture& texture) const {
    auto* picture = static_cast<Picture*>(texture.upload.get());
    return picture && picture->surface.lock() == surface_ ? picture : nullptr;
}

void PictureKeeper::useSurface(std::shared_ptr<void> surface) {
    surface_ = std::move(surface);
    ahead_.clear();
    shown_.clear();
}

int PictureKeeper::picturesHeld() const {
    const auto isHeld = [&](const std::weak_ptr<Texture>& held) {
        const std::shared_ptr<Texture> texture = held.lock();
        const Picture* picture = texture ? pictureOf(*texture) : nullptr;
        return picture && picture->isHeld();
    };
    return static_cast<int>(std::ranges::count_if(shown_, isHeld) +
                            std::ranges::count_if(ahead_, [&](const Ahead& ahead) { return isHeld(ahead.texture); }));
}

void PictureKeeper::beginFrame(const Rect& screen) {
    ++frame_;
    now_ = Clock::milliseconds();
    isLeaving_ = false;
    screen_ = screen;
}

std::size_t PictureKeeper::frameBytes() const { return bytesOf({screen_.width, screen_.height}); }

void PictureKeeper::prepare(const std::shared_ptr<Texture>& texture, bool isShownNext) {
    makeReady(texture, isShownNext);
    if (Picture* picture = isShownNext ? pictureOf(*texture) : nullptr) picture->shownFrame = frame_;
}

void PictureKeeper::makeReady(const std::shared_ptr<Texture>& texture, bool isShownNext) {
    if (texture->name().empty() || !texture->isDrawable()) return;
    if (Picture* picture = pictureOf(*texture)) {
        if (!isShownNext) {
            picture->isAskedAgain = picture->isDrawn;
            return;
        }
        picture->nearFrame = frame_;
        picture->nearTime = now_;
        if (picture->isReceived) return;
        // Listed already: waiting for room, or for a worker behind pictures that may only be shown.
        const auto listed = std::ranges::find_if(ahead_, [&](const Ahead& a) { return a.texture.lock() == texture; });
        if (listed == ahead_.end() || std::exchange(listed->isShownNext, true)) return;
        if (!picture->hasBegun()) {
            startAhead(*listed);
        } else if (picture->decoding) {
            decoder_->hurry(picture->decoding);
        }
        return;
    }
    texture->upload = makePicture_();
    ahead_.push_back({texture, bytesOf(texture->pixelSize()), isShownNext});
    startAhead(ahead_.back());
}

void PictureKeeper::keepReady(const std::shared_ptr<Texture>& texture) {
    prepare(texture, true);
    if (Picture* picture = pictureOf(*texture)) picture->isKeptReady = true;
}

bool PictureKeeper::startAhead(const Ahead& ahead) {
    Picture& picture = *pictureOf(*ahead.texture.lock());
    if (picture.hasBegun()) return true;
    if (pendingBytes_ > 0 && pendingBytes_ + ahead.bytes > FramesPending * frameBytes()) return false;
    // Once one shown next waits for room, the rest wait behind it: else smaller ones would keep taking the room.
    if (isNextWaiting_) return false;
    const std::size_t most = FramesAhead * frameBytes();
    if (!ahead.isShownNext && aheadBytes_ + ahead.bytes > most &&
        (ahead.bytes > most || heldBytes_ + ahead.bytes > FramesHeld * frameBytes())) {
        return false;
    }
    if (!ahead.isShownNext) aheadBytes_ += ahead.bytes;
    pendingBytes_ += ahead.bytes;
    heldBytes_ += ahead.bytes;
    picture.decoding = decoder_->add(decodingOf(*ahead.texture.lock()));
    if (ahead.isShownNext) decoder_->hurry(picture.decoding);
    picture.askedFrame = frame_;
    return true;
}

void PictureKeeper::noteDistance(const std::shared_ptr<Texture>& texture, const Rect& area) {
    const Rect around{screen_.x - screen_.width, screen_.y - screen_.height, 3 * screen_.width, 3 * screen_.height};
    // What comes within a screen is made ready before the rest, as a scene that scrolls is soon to show it.
    if (!overlap(area, around).isEmpty()) {
        // A scene that is leaving brings nothing more into view.
        if (!isLeaving_ || pictureOf(*texture)) makeReady(texture, true);
    } else if (Picture* picture = pictureOf(*texture)) {
        picture->farFrame = frame_;
    }
}

void PictureKeeper::noteListed(const Texture& texture) {
    if (Picture* picture = pictureOf(texture)) picture->shownFrame = frame_;
}

void PictureKeeper::noteDrawn(const std::shared_ptr<Texture>& texture) {
    Picture& picture = *pictureOf(*texture);
    picture.nearFrame = frame_;
    picture.nearTime = now_;
    // Only pictures from files are let go of: they can be decoded again.
    if (!std::exchange(picture.isDrawn, true) && !texture->name().empty()) shown_.push_back(texture);
}

void PictureKeeper::letGo() {
    const bool isUnseenToGo = std::exchange(isLettingGoOfUnseen_, false);
    const float smallest = SmallestShareLetGo * screen_.width * screen_.height;
    std::erase_if(shown_, [&](const std::weak_ptr<Texture>& shown) {
        const std::shared_ptr<Texture> texture = shown.lock();
        const Picture* picture = texture ? pictureOf(*texture) : nullptr;
        if (!picture) return true;
        if (picture->isKeptReady) return false;
        const Size size = texture->pixelSize();
        const bool isAway = picture->farFrame == frame_ && now_ - picture->nearTime > MillisecondsAway;
        const bool isDoneWith = now_ - picture->nearTime > MillisecondsDoneWith;
        const bool isUnseen = isUnseenToGo && (isLeaving_ ? picture->shownFrame : picture->nearFrame) != frame_;
        if (!isUnseen && (!(isAway || isDoneWith) || size.width * size.height < smallest)) return false;
        const bool isAskedAgain = isUnseen ? picture->isAskedAgain : !isAway;
        texture->upload.reset();
        if (isAskedAgain) makeReady(texture, false);
        return true;
    });
}

void PictureKeeper::decodeNow(const std::vector<Texture*>& wanted) {
    // All are asked for before any is waited for, so that the workers decode beside this thread.
    std::vector<Late> late;
    for (Texture* texture : wanted) {
        if (!pictureOf(*texture)) texture->upload = makePicture_();
        const Picture& picture = *pictureOf(*texture);
        if (!lateListener_ || texture->name().empty()) continue;
        late.push_back({texture->name(), texture->pixelSize()});
        if (picture.hasBegun()) late.back().framesAsked = frame_ - picture.askedFrame;
        late.back().wasDecoded = picture.isReceived || (picture.decoding && DecodeQueue::isDone(picture.decoding));
    }
    for (Texture* texture : wanted) {
        Picture& picture = *pictureOf(*texture);
        if (!picture.hasBegun()) picture.decoding = decoder_->add(decodingOf(*texture));
    }
    for (auto texture = wanted.rbegin(); texture != wanted.rend(); ++texture) {
        if (const Picture* picture = pictureOf(**texture); picture->decoding) decoder_->hurry(picture->decoding);
    }
    auto lateOne = late.begin();
    for (Texture* texture : wanted) {
        Picture& picture = *pictureOf(*texture);
        const auto start = std::chrono::steady_clock::now();
        if (picture.decoding) picture.receive(DecodeQueue::take(picture.decoding));
        if (!lateListener_ || texture->name().empty()) continue;
        lateOne++->milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    for (const Late& one : late) lateListener_(one);
}

void PictureKeeper::uploadAhead() {
    auto budget = static_cast<std::size_t>(screen_.width * screen_.height * AheadShareOfFrame);
    const auto pictureOfAhead = [&](const Ahead& ahead) -> Picture* {
        const std::shared_ptr<Texture> texture = ahead.texture.lock();
        Picture* picture = texture ? pictureOf(*texture) : nullptr;
        return picture && !picture->isDrawn && !picture->isDamaged ? picture : nullptr;
    };
    aheadBytes_ = pendingBytes_ = heldBytes_ = 0;
    for (const std::weak_ptr<Texture>& shown : shown_) {
        const std::shared_ptr<Texture> texture = shown.lock();
        const Picture* picture = texture ? pictureOf(*texture) : nullptr;
        if (picture && picture->isHeld()) heldBytes_ += bytesOf(texture->pixelSize());
    }
    for (const Ahead& ahead : ahead_) {
        const Picture* picture = pictureOfAhead(ahead);
        if (!picture || !picture->hasBegun()) continue;
        heldBytes_ += ahead.bytes;
        if (!ahead.isShownNext) aheadBytes_ += ahead.bytes;
        if (!picture->isWhole) pendingBytes_ += ahead.bytes;
    }
    // What a hidden scene shows next comes first. A damaged picture is left for its first draw to report, so that the
    // report comes at the same moment every time.
    const auto mayBeShown =
        std::stable_partition(ahead_.begin(), ahead_.end(), [](const Ahead& ahead) { return ahead.isShownNext; });
    // The largest first, as they take longest to decode.
    std::stable_sort(ahead_.begin(), mayBeShown, [](const Ahead& a, const Ahead& b) { return a.bytes > b.bytes; });
    isNextWaiting_ = false;
    std::erase_if(ahead_, [&](const Ahead& ahead) {
        Picture* picture = pictureOfAhead(ahead);
        if (!picture) return true;
        const bool isStarted = startAhead(ahead);
        isNextWaiting_ = isNextWaiting_ || (!isStarted && ahead.isShownNext);
        if (!isStarted || picture->isWhole || budget == 0 ||
            (picture->decoding && !DecodeQueue::isDone(picture->decoding))) {
            return false;
        }
        if (picture->decoding) picture->receive(DecodeQueue::take(picture->decoding));
        if (picture->isDamaged) return true;
        budget -= std::min(budget, picture->uploadRows(budget));
        if (picture->isWhole) pendingBytes_ -= ahead.bytes;
        return false;
    });
}

}  // namespace velkit
