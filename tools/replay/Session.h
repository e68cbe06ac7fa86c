// One run of the real game with the real assets, on a virtual clock and with no window or sound device.
// It plays the host's part and a finger's, and keeps a trace of what the game did. Only one may exist at a time.
// Points are design units on the screen, origin bottom left.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/SilentBackend.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/OffscreenContext.h"
#include "engine/platform/Application.h"
#include "engine/platform/RecordingBridge.h"
#include "engine/platform/TemporaryFolder.h"
#include "tools/replay/Stage.h"

namespace replay {

struct TraceLine {
    double seconds = 0;
    std::string event;
    std::string detail;

    /// "SECONDS EVENT DETAIL"
    std::string text() const;
};

enum class Drawing { Never, OnDemand, EveryTick };

struct Options {
    velkit::Size frame{1024, 768};
    std::uint32_t seed = 1;
    Drawing drawing = Drawing::Never;
    /// With `EveryTick`, one tick in this many is drawn; every tick with 1 or 0.
    int drawEvery = 0;
    /// When drawing, no texture is longer than this a side, as on a device that takes no longer; 0 for this machine's.
    int textureLimit = 0;
    /// Whether `level` builds the level at the start of the round fade and shows it at the middle, as the game does.
    /// The level then runs for the length of the fade before the next command, which no touch could reach sooner.
    bool fadeToLevels = false;
    /// Hears each line as it is added to the trace.
    std::function<void(const TraceLine&)> onTrace;
    /// Called after each tick and its drawing.
    std::function<void()> onTick;
};

class Session {
public:
    /// Launches a fresh game, which shows its main menu.
    explicit Session(Options options = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Going places: at once and without the fade unless asked, after any fade under way. False if the scene cannot be
    // had.

    /// As level selection would.
    bool level(int number);
    bool open(const std::function<Ref<velkit::Scene>()>& makeScene, bool fading = false);

    // Time.

    double seconds() const { return ticks_ * velkit::Director::TickSeconds; }
    void tick();
    void wait(double seconds);
    /// Runs until `condition` holds; false if it does not within `seconds`.
    bool until(double seconds, const std::function<bool()>& condition);
    /// Runs until a trace line contains `text`, looking after the line that was matched last.
    bool until(double seconds, const std::string& text);

    // The finger and the key. Each lets at least one tick pass, so that the game has seen it.

    Point finger() const { return finger_; }
    void down(Point point);
    /// Glides there, one event a tick.
    void move(Point point, double seconds = 0);
    void up();
    void tap(Point point);
    void drag(Point from, Point to, double seconds = 0.5);
    void back();

    void pause() { application_->enteredBackground(); }
    void resume() { application_->willEnterForeground(); }

    /// Plays as a small child would until the level ends; false if it does not within `seconds`.
    bool toddler(double seconds);

    /// Draws the frame. Empty if the session does not draw.
    velkit::Image frame();
    bool shot(const std::string& file);

    // What happened.

    const std::vector<TraceLine>& trace() const { return trace_; }
    /// The details of all lines of one event, in order.
    std::vector<std::string> details(const std::string& event) const;
    /// Whether the level on stage is over.
    bool hasLevelEnded() const;
    const velkit::RecordingBridge& host() const { return *host_; }
    /// The mixer's silent twin, which keeps what the game asked it to play.
    const velkit::SilentBackend& sound() const { return *sound_; }

private:
    void watchTheSeams();
    void note(std::string event, std::string detail);

    Options options_;
    velkit::TemporaryFolder writable_;
    std::unique_ptr<velkit::OffscreenContext> context_;
    std::shared_ptr<velkit::RecordingBridge> host_ = std::make_shared<velkit::RecordingBridge>();
    std::unique_ptr<velkit::Application> application_;
    velkit::SilentBackend* sound_ = nullptr;
    std::mt19937 whims_;  ///< the toddler's own random numbers

    std::int64_t ticks_ = 0;
    Point finger_;
    std::vector<TraceLine> trace_;
    std::size_t firstUnmatched_ = 0;
    std::weak_ptr<velkit::Node> closingButton_;
};

}  // namespace replay
