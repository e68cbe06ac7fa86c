/*
 * Tests a backend that is opened on a worker while calls to it already come in. The fixture's
 * opener blocks on a gate, so a test decides what is asked before the device exists. What it then
 * hands over is a recorder that logs into the fixture by reference, so the log can still be read
 * once the recorder is destroyed. The last test opens nothing and expects the silent fallback.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/audio/OpeningBackend.h"
#include "engine/audio/SilentBackend.h"

namespace velkit {
namespace {

using testing::ElementsAre;
using namespace std::chrono_literals;

/// Writes down what it is asked, and says when the music starts.
class Recorder final : public AudioBackend {
public:
    Recorder(std::vector<std::string>& calls, std::promise<void>& musicStarts, bool& isGone)
        : calls_(calls), musicStarts_(musicStarts), isGone_(isGone) {}
    ~Recorder() override { isGone_ = true; }

    bool canPlay(const std::string&) override { return true; }
    bool startEffect(EffectId id, const std::string& path, bool, Part) override {
        calls_.push_back("effect " + std::to_string(id) + " " + path);
        playing_ = id;
        return true;
    }
    // Goes by the last effect started: stopping it changes nothing here.
    bool isPlaying(EffectId id) const override { return id == playing_; }
    void stopEffect(EffectId id, std::int64_t) override { calls_.push_back("stop " + std::to_string(id)); }
    bool startMusic(const std::string& path) override {
        calls_.push_back("music " + path);
        // A promise throws when set a second time, and the first test starts music twice on one
        // recorder.
        if (!hasStarted_) musicStarts_.set_value();
        hasStarted_ = true;
        // One path fails, so that a test can tell the recorder's own answer from the true given
        // during opening.
        return path != "missing.mp3";
    }
    void setVolumes(float effects, float music) override {
        calls_.push_back("volumes " + std::to_string(effects).substr(0, 3) + " " + std::to_string(music).substr(0, 3));
    }

private:
    std::vector<std::string>& calls_;
    std::promise<void>& musicStarts_;
    bool& isGone_;
    EffectId playing_ = 0;
    bool hasStarted_ = false;
};

class OpeningBackendTest : public testing::Test {
protected:
    /// Opens the recorder once the gate is open.
    OpeningBackend::Opener opener() {
        // A promise gives out its future only once, so a test can call this only once.
        return [this, gate = gate_.get_future().share()] {
            gate.wait();
            return std::make_unique<Recorder>(calls, musicStarts, isGone);
        };
    }
    void openTheGate() { gate_.set_value(); }
    void openTheGateSoon() {
        opener_ = std::jthread([this] {
            std::this_thread::sleep_for(50ms);
            openTheGate();
        });
    }

    std::vector<std::string> calls;  // the worker's until the backend is open
    std::promise<void> musicStarts;
    bool isGone = false;

private:
    std::promise<void> gate_;
    // Declared after the gate and so destroyed first: its destructor joins the thread while the
    // promise that the thread sets still exists.
    std::jthread opener_;
};

TEST_F(OpeningBackendTest, TheMusicAndVolumesAskedWhileItOpensAreHandedOverAsItOpens) {
    OpeningBackend backend(opener());
    // The launch, and the game going to the background before the device is open.
    EXPECT_TRUE(backend.startMusic("first.mp3"));
    backend.setVolumes(1, 1);
    EXPECT_TRUE(backend.startMusic("MUSIC.mp3"));
    backend.setVolumes(0, 0);
    // Nothing can be playing yet, and asking does not wait.
    EXPECT_FALSE(backend.isPlaying(1));
    backend.stopEffect(1, 0);

    openTheGate();
    // Without another call.
    ASSERT_EQ(musicStarts.get_future().wait_for(10s), std::future_status::ready);
    // The last of each is handed over, volumes first. Neither first.mp3 nor the full volumes
    // arrive, nor does the stop.
    EXPECT_THAT(calls, ElementsAre("volumes 0.0 0.0", "music MUSIC.mp3"));

    // Once open, it is the backend's to say.
    backend.setVolumes(1, 0.5f);
    EXPECT_FALSE(backend.startMusic("missing.mp3"));
    EXPECT_THAT(calls, ElementsAre("volumes 0.0 0.0", "music MUSIC.mp3", "volumes 1.0 0.5", "music missing.mp3"));
}

TEST_F(OpeningBackendTest, AnEffectWaitsForTheBackendRatherThanBeLost) {
    OpeningBackend backend(opener());
    openTheGateSoon();
    // Asked while the gate is most likely still shut, yet in the log by the time it returns.
    EXPECT_TRUE(backend.startEffect(7, "LINE .mp3", false, Part::Voice));
    EXPECT_TRUE(backend.isPlaying(7));
    backend.stopEffect(7, 0);
    EXPECT_THAT(calls, ElementsAre("effect 7 LINE .mp3", "stop 7"));
}

TEST_F(OpeningBackendTest, ItCanBeLetGoOfWhileItOpens) {
    {
        // Leaving this scope destroys the backend, which has to wait for the opening to end if the
        // checks below are to hold. The gate is therefore set to open before the scope ends.
        OpeningBackend backend(opener());
        backend.startMusic("MUSIC.mp3");
        openTheGateSoon();
    }
    EXPECT_TRUE(isGone);
    EXPECT_THAT(calls, ElementsAre("music MUSIC.mp3"));
}

TEST_F(OpeningBackendTest, WithoutADeviceItIsTheSilentTwin) {
    OpeningBackend backend([] { return std::unique_ptr<AudioBackend>(); });
    EXPECT_NE(dynamic_cast<SilentBackend*>(&backend.opened()), nullptr);
    EXPECT_FALSE(backend.startEffect(1, "/nowhere/LINE .mp3", false, Part::Voice));
}

}  // namespace
}  // namespace velkit
