/*
 * Plays the game one tick at a time at a caller's bidding, and writes down as a trace what it
 * does. The waits and touches all advance the game through tick, and listeners on the scenes, the
 * sounds, missing files and host calls report to note. The constructor ties parts that the whole
 * program shares, such as the clock, the audio and the settings, to this session, and the
 * destructor lets go of them, so two sessions must not live at the same time.
 */
#include "tools/replay/Session.h"

#include <algorithm>
#include <cstdio>

#include "bridge/demoClass.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentBackend.h"
#include "engine/graphics/GlRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "kit/GameState.h"
#include "shell/GameApplication.h"
#include "shell/Navigation.h"
#include "tools/replay/Toddler.h"

using namespace velkit;

namespace replay {
namespace {

constexpr int OnlyFinger = 0;
constexpr double TapSeconds = 0.1;
/// Longer than any of the game's transitions.
constexpr double LongestFade = 10;

Director& director() { return Director::shared(); }

// Rounds to the nearest tick, as cutting off could lose one when the division comes out just under
// a whole number.
std::int64_t ticksIn(double seconds) { return std::llround(seconds / Director::TickSeconds); }

const char* nameOf(Audio::Event event) {
    switch (event) {
        case Audio::Event::Sound: return "sound";
        case Audio::Event::Loop: return "loop";
        case Audio::Event::Music: return "music";
        case Audio::Event::Stop: return "stop";
    }
    return "";
}

}  // namespace

// Gives lines such as "12.50 sound a.wav". `until` searches this whole text, the time included, so
// a change of form affects scripts as well as readers of the trace.
std::string TraceLine::text() const {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", seconds);
    return time + (' ' + event) + ' ' + detail;
}

Session::Session(Options options) : options_(std::move(options)), whims_(options_.seed) {
    resetGameState();
    seedRandom(options_.seed);
    Clock::follow([this] { return seconds(); });
    Settings::shared().open(writable_.path());
    auto sound = std::make_unique<SilentBackend>(true);
    // Audio takes over the backend, so this plain pointer is good only until the destructor resets
    // Audio.
    sound_ = sound.get();
    Audio::shared().reset(std::move(sound));
    // The context stays empty if nothing is to be drawn or if none can be made, and then no
    // GlRenderer is set up.
    if (options_.drawing != Drawing::Never) context_ = OffscreenContext::create(options_.frame);
    if (context_) {
        auto renderer = std::make_unique<GlRenderer>();
        renderer->holdTexturesTo(options_.textureLimit);
        Renderer::use(std::move(renderer));
    }
    // Set before the application runs, so that its first scenes and sounds are in the trace.
    watchTheSeams();
    Audio::shared().readVoices();

    director().setFrameSize(options_.frame);
    application_ = std::make_unique<GameApplication>();
    application_->run();
}

Session::~Session() {
    // The listeners hold `this`, so they go before the game is taken down, which could still call
    // them.
    director().setSceneListener({});
    Audio::shared().setListener({});
    setMissingListener({});
    JavaBridge::install(nullptr);

    director().end();
    // Textures are let go while the renderer and the context that hold them are still there.
    TextureCache::shared().clear();
    if (context_) Renderer::use(nullptr);
    Audio::shared().reset();
    Settings::shared().open("");
    Clock::follow({});
}

void Session::watchTheSeams() {
    director().setSceneListener([this](Scene& scene) {
        // A scene with children is named after the class of its first child, an empty one after
        // its own.
        note("scene", className(scene.children().empty() ? scene : *scene.children().front()));
    });
    Audio::shared().setListener([this](Audio::Event event, const std::string& file) { note(nameOf(event), file); });
    setMissingListener(
        [this](const std::string& kind, const std::string& name) { note("missing", kind + ' ' + name); });
    host_->onCall = [this](const JavaCall& call) { note("host", call.method); };
    JavaBridge::install(host_);
}

void Session::note(std::string event, std::string detail) {
    trace_.push_back({seconds(), std::move(event), std::move(detail)});
    if (options_.onTrace) options_.onTrace(trace_.back());
}

bool Session::level(int number) {
    return open(
        [number] {
            // Set inside the function, so it changes only after `open` has waited for a scene
            // change under way.
            Running_View = number;
            demoClass::QELPromotion_HideMoreButton();
            return firstSceneOf(number);
        },
        options_.fadeToLevels);
}

bool Session::open(const std::function<Ref<Scene>()>& makeScene, bool fading) {
    // Waits for a change already running; if it is not over within LongestFade, the new scene is
    // not opened.
    if (!until(LongestFade, [] { return !director().isChangingScene(); })) return false;
    // Both happen on the way from the main menu to any level.
    Audio::shared().stopAllEffects();
    isMainScreen = false;

    if (fading) {
        if (!changeScene(makeScene)) return false;
        // No touch reaches the level while the fade lasts.
        return until(LongestFade, [] { return !director().isChangingScene(); });
    }
    const Ref<Scene> scene = makeScene();
    if (!scene) return false;
    director().replaceScene(scene);
    tick();
    return true;
}

void Session::tick() {
    ++ticks_;
    director().tick();
    // The button is there for many ticks, but "end" is noted once for it. A different button, as
    // in a later level, is noted again.
    if (const Ref<Node> button = closingButton(); button && button != closingButton_.lock()) {
        closingButton_ = button;
        note("end", std::to_string(Running_View));
    }
    // The lower bound of 1 avoids a division by zero. With a `drawEvery` of 3, the ticks whose
    // number divides by 3 are drawn.
    if (options_.drawing == Drawing::EveryTick && ticks_ % std::max(options_.drawEvery, 1) == 0) director().draw();
    if (options_.onTick) options_.onTick();
}

void Session::wait(double seconds) {
    until(seconds, [] { return false; });
}

// The condition is tested before the first tick and again after the last. If it holds at once no
// time passes, and with 0 seconds this is a mere test.
bool Session::until(double seconds, const std::function<bool()>& condition) {
    for (auto left = ticksIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        tick();
    }
    return true;
}

bool Session::until(double seconds, const std::string& text) {
    // Starts after the last match, so lines noted before this call count too, and one line cannot
    // answer two waits. If the text is not found, firstUnmatched_ stays put and a later wait can
    // still look through the same lines.
    std::size_t next = firstUnmatched_;
    const bool isFound = until(seconds, [&] {
        while (next < trace_.size()) {
            if (trace_[next++].text().find(text) != std::string::npos) return true;
        }
        return false;
    });
    if (isFound) firstUnmatched_ = next;
    return isFound;
}

void Session::down(Point point) {
    finger_ = point;
    director().input().touchBegan(OnlyFinger, director().toPixel(finger_));
    tick();
}

void Session::move(Point point, double seconds) {
    const Point start = finger_;
    // At least one step, so a move of 0 seconds still reaches the point, in one tick. Three steps
    // from 0 to 30 go to 10, 20 and 30.
    const auto steps = std::max<std::int64_t>(1, ticksIn(seconds));
    for (std::int64_t step = 1; step <= steps; ++step) {
        finger_ = lerp(start, point, static_cast<float>(step) / steps);
        director().input().touchMoved(OnlyFinger, director().toPixel(finger_));
        tick();
    }
}

void Session::up() {
    director().input().touchEnded(OnlyFinger, director().toPixel(finger_));
    tick();
}

void Session::tap(Point point) {
    down(point);
    // `down` has already used one tick, so the wait is shorter by that much and the finger lifts
    // TapSeconds after it came down.
    wait(TapSeconds - Director::TickSeconds);
    up();
}

void Session::drag(Point from, Point to, double seconds) {
    down(from);
    move(to, seconds);
    up();
}

void Session::back() {
    director().input().backKeyPressed();
    tick();
}

bool Session::toddler(double seconds) {
    // Toddler is given the moment to stop at, not a length of time. The result tells whether the
    // level is over when play returns.
    Toddler(*this, whims_, this->seconds() + seconds).play();
    return hasLevelEnded();
}

Image Session::frame() {
    director().draw();
    return Renderer::current().readFrame();
}

bool Session::shot(const std::string& file) {
    const Image image = frame();
    // An empty frame counts as a failure, and no file is saved for it.
    return !image.isEmpty() && image.savePng(file);
}

std::vector<std::string> Session::details(const std::string& event) const {
    std::vector<std::string> found;
    for (const TraceLine& line : trace_) {
        if (line.event == event) found.push_back(line.detail);
    }
    return found;
}

bool Session::hasLevelEnded() const {
    // The session does not keep the button alive. If it is gone, off the stage, or a scene change
    // is running, the level does not count as ended.
    const Ref<Node> button = closingButton_.lock();
    return button && button->isOnStage() && !director().isChangingScene();
}

}  // namespace replay
