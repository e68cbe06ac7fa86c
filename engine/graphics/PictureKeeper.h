// Part of GlRenderer: decides which pictures from files are decoded, uploaded ahead of their first draw, and let go of.
// The renderer tells it what each frame draws and what lies near the screen, and does the uploads it asks for.
//
// A scene's pictures are decoded on four workers as soon as the scene is built: while those not yet drawn hold no more
// than two frames' worth, and beyond that, for a picture of no more than two frames' worth, while all that are held
// hold no more than twelve; never more at once than three frames' worth wait to be uploaded. So a view that the scene
// builds hidden is most often ready when the story shows it, and a story can say what it shows next too. Those that a
// hidden scene shows next (the incoming scene when the fade's iris opens), and those that come within a screen of the
// screen, go first, the largest first and none overtaken by those asked for later, and are uploaded a few rows a frame
// before they are shown, so the frame that first draws them waits for none; the next picture of an animation is decoded
// while the one before is shown. A frame that draws a picture still waits for all of it, decoding it itself if no
// worker has begun.
//
// To keep memory down, a large picture that has lain more than a screen away from the screen for half a second is let
// go of (and made ready again as it comes back within a screen), and so is one that nothing has shown for five seconds,
// such as the pictures of an animation that has played or a view that the story has moved on from; it then waits its
// turn to be decoded again among the scene's pictures, as one that may yet be shown. As a fade begins, the outgoing
// scene keeps only what it draws: what it hides, has faded out or has only near the screen is let go of, and nothing
// more is made ready for it; what only it showed goes as the fade's middle hides it, before the incoming scene's
// pictures are uploaded; one that the incoming scene asked for too waits its turn again. Small pictures and those kept
// ready, such as the fade's own, are never let go of. These rules count the clock's time (see Clock), not frames, so
// that a device that draws 30 frames a second holds a picture no longer than one that draws 120.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/DecodeQueue.h"
#include "engine/graphics/Texture.h"

namespace velkit {

class PictureKeeper {
public:
    /// What the renderer keeps with a texture on its surface: the keeper's part is how far it is made ready, and when
    /// it was last near the screen or drawn.
    struct Picture : Texture::Upload {
        explicit Picture(std::weak_ptr<void> owner) : surface(std::move(owner)) {}

        bool hasBegun() const { return decoding || isReceived; }
        /// Takes the decoded picture, to upload it.
        virtual void receive(DecodedPicture picture) = 0;
        /// Uploads at least one row of the decoded picture, and as many as fit into `pixels`. Gives the pixels
        /// uploaded.
        virtual std::size_t uploadRows(std::size_t pixels) = 0;
        /// Whether any of it is on the surface.
        virtual bool isHeld() const = 0;

        std::weak_ptr<void> surface;
        /// Until the decoded picture is taken.
        DecodeQueue::Ticket decoding;
        bool isReceived = false;
        bool isWhole = false;
        bool isDamaged = false;
        bool isDrawn = false;
        bool isKeptReady = false;
        /// Whether it was asked for again once drawn, as by a scene built while another showed it.
        bool isAskedAgain = false;
        /// The last frames in which it was drawn or lay within a screen of the screen, and in which it lay further
        /// away.
        std::uint64_t nearFrame = 0, farFrame = 0;
        /// The time of the last of those frames that had it near, in the clock's milliseconds.
        std::int64_t nearTime = 0;
        /// The last frame in which it was drawn or asked for as shown next.
        std::uint64_t shownFrame = 0;
        /// The frame in which its decoding began.
        std::uint64_t askedFrame = 0;
    };

    /// A picture that a frame draws before it is uploaded, so that the frame uploads it whole, and decodes it or waits
    /// for a worker to unless that is done.
    struct Late {
        std::string name;
        Size pixels;
        /// How many frames before its decoding began; none if the frame began it.
        std::optional<std::uint64_t> framesAsked;
        /// Whether a worker had done it.
        bool wasDecoded = false;
        /// How long the frame waited for it to be decoded.
        double milliseconds = 0;
    };

    /// `makePicture` gives a new record on the surface in use.
    explicit PictureKeeper(std::function<std::unique_ptr<Picture>()> makePicture);

    /// Null if the texture has no record on the surface in use.
    Picture* pictureOf(const Texture& texture) const;
    /// Forgets every picture: they are on another surface.
    void useSurface(std::shared_ptr<void> surface);
    /// The pictures from files that are on the surface, whole or in part.
    int picturesHeld() const;
    /// Until every decoding that has been asked for is done.
    void waitForDecoding() { decoder_->waitUntilIdle(); }

    /// `screen` is the frame's pixels.
    void beginFrame(const Rect& screen);
    void prepare(const std::shared_ptr<Texture>& texture, bool isShownNext);
    void keepReady(const std::shared_ptr<Texture>& texture);
    void letGoOfUnseen() { isLettingGoOfUnseen_ = true; }
    void sceneIsLeaving() { isLeaving_ = true; }

    /// A picture that the frame offers at `area` of the frame: near the screen or away from it. One within a screen
    /// of it is made ready before the others.
    void noteDistance(const std::shared_ptr<Texture>& texture, const Rect& area);
    /// A picture that the frame lists to draw on the screen.
    void noteListed(const Texture& texture);
    /// A picture that the frame draws, now that it is uploaded.
    void noteDrawn(const std::shared_ptr<Texture>& texture);

    /// Lets go of the large pictures that have lain away from the screen for a while or that have not been seen for
    /// long, and of all that were not seen in this frame if asked: that were neither drawn nor near the screen, or, as
    /// a scene leaves, that were not drawn and are not shown next.
    void letGo();
    /// Has the pictures decoded that the frame draws and that are not uploaded, waiting for them; each has a record.
    void decodeNow(const std::vector<Texture*>& wanted);
    /// Spends the frame's share on pictures that are decoded but not yet drawn, and begins to decode more.
    void uploadAhead();
    /// Told of each picture that a frame draws late.
    void setLateListener(std::function<void(const Late&)> listener) { lateListener_ = std::move(listener); }

private:
    struct Ahead {
        std::weak_ptr<Texture> texture;
        std::size_t bytes = 0;
        bool isShownNext = false;
    };

    /// `prepare`, without counting the picture as shown next: for one that is only near the screen.
    void makeReady(const std::shared_ptr<Texture>& texture, bool isShownNext);
    /// Begins to decode a picture that is asked for ahead, if there is room for it. False if there is not yet.
    bool startAhead(const Ahead& ahead);
    std::size_t frameBytes() const;

    std::function<std::unique_ptr<Picture>()> makePicture_;
    std::unique_ptr<DecodeQueue> decoder_;
    std::shared_ptr<void> surface_;
    Rect screen_;
    /// The pictures asked for ahead that are not yet drawn on the surface, in the order asked, those shown next first.
    std::vector<Ahead> ahead_;
    /// What those that are being decoded or are decoded hold, but for those shown next; and what all of them hold that
    /// is not yet uploaded.
    std::size_t aheadBytes_ = 0, pendingBytes_ = 0;
    /// What all the pictures from files that are held hold.
    std::size_t heldBytes_ = 0;
    /// The pictures from files that have been drawn on the surface and are still uploaded.
    std::vector<std::weak_ptr<Texture>> shown_;
    std::uint64_t frame_ = 0;
    /// The clock's time at this frame's beginning, in milliseconds.
    std::int64_t now_ = 0;
    bool isLettingGoOfUnseen_ = false;
    /// Whether one shown next waits for room: all asked for after it wait too.
    bool isNextWaiting_ = false;
    /// Whether this frame's scene is leaving.
    bool isLeaving_ = false;
    std::function<void(const Late&)> lateListener_;
};

}  // namespace velkit
