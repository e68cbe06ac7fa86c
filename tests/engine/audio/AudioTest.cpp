#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerBackend.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/TemporaryFolder.h"

namespace velkit {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t BytesPerSecond = 44100 * 4;

/// A steady signal in the mixer's own format: 16-bit stereo.
std::string waveFile(double seconds) {
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const auto size = static_cast<std::uint32_t>(seconds * BytesPerSecond);
    return "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + word(2 << 16 | 1) + word(44100) + word(BytesPerSecond) +
           word(16 << 16 | 4) + "data" + word(size) + std::string(size, '\x10');
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        Clock::follow([this] { return now; });
        setMissingListener([this](const std::string&, const std::string& name) { missing.push_back(name); });
        audio.setListener([this](Audio::Event event, const std::string& file) {
            if (event == Audio::Event::Stop) cut.push_back(file);
        });
    }
    ~AudioTest() override {
        Clock::follow({});
        setMissingListener({});
    }

    TemporaryFolder folder;
    // The extension is wrong on purpose: files are decoded by their content.
    const std::string line = folder.write("LINE .mp3", waveFile(2));
    const std::string hum = folder.write("hum.mp3", waveFile(0.5));
    double now = 0;
    std::vector<std::string> missing, cut;
    Audio audio;
};

TEST_F(AudioTest, TheSilentTwinTellsASoundThatEndedFromOneThatWasCut) {
    const EffectId first = audio.playEffect(line);
    const EffectId second = audio.playEffect(line);
    audio.loopEffect(hum);

    now = 1.99;
    audio.stopEffect(first);
    EXPECT_TRUE(audio.isPlaying(second));
    now = 2;
    for (const EffectId harmless : {first, second, 0u, 999u}) audio.stopEffect(harmless);
    EXPECT_THAT(cut, ElementsAre(line));

    audio.stopAllEffects();
    EXPECT_THAT(cut, ElementsAre(line, hum));
}

TEST_F(AudioTest, BothBackendsReportWhatTheyCannotPlayOnce) {
    const std::string damaged = folder.write("damaged.mp3", "not a sound at all, whatever its name says");
    for (const bool isAudible : {false, true}) {
        audio.reset(isAudible ? MixerBackend::open() : nullptr);
        const std::string absent = folder.pathOf(isAudible ? "absent.mp3" : "gone.mp3");
        EXPECT_EQ(audio.playEffect(damaged), 0u);
        EXPECT_EQ(audio.loopEffect(damaged), 0u);
        audio.playMusic(absent);
    }
    EXPECT_THAT(missing, ElementsAre(damaged, folder.pathOf("gone.mp3"), folder.pathOf("absent.mp3")));
}

TEST_F(AudioTest, NoSoundDeviceMeansSilence) {
    setenv("SDL_AUDIODRIVER", "none such", true);
    auto mixer = MixerBackend::open();
    EXPECT_EQ(mixer, nullptr);
    audio.reset(std::move(mixer));
    EXPECT_TRUE(audio.isPlaying(audio.playEffect(line)));
}

TEST_F(AudioTest, StackedLoopsNeverStarveALineAndAnOldIdNeverStopsANewSound) {
    audio.reset(MixerBackend::open());
    std::vector<EffectId> loops;
    for (int i = 0; i < 100; ++i) loops.push_back(audio.loopEffect(hum));
    audio.stopEffect(loops.front());
    const EffectId inItsChannel = audio.loopEffect(line);
    const EffectId spoken = audio.playEffect(line);
    audio.stopEffect(loops.front());

    EXPECT_TRUE(audio.isPlaying(inItsChannel));
    EXPECT_TRUE(audio.isPlaying(spoken));
    EXPECT_EQ(std::ranges::count_if(loops, [&](EffectId id) { return audio.isPlaying(id); }), 99);
}

TEST_F(AudioTest, TheCacheIsBoundedWithoutCuttingWhatPlays) {
    const auto mixer = MixerBackend::open(2 * BytesPerSecond);
    ASSERT_TRUE(mixer->startEffect(1, line, true));
    ASSERT_TRUE(mixer->startEffect(2, hum, true));
    EXPECT_EQ(mixer->cachedBytes(), BytesPerSecond / 2);
    EXPECT_TRUE(mixer->isPlaying(1));
}

/// Whether the next whole buffer that the mixer makes holds any sound.
bool isAnythingHeard() {
    struct Tap {
        std::atomic<int> buffers = 0;
        std::atomic<bool> heard = false;
    } tap;
    Mix_SetPostMix(
        [](void* user, Uint8* bytes, int size) {
            static_cast<Tap*>(user)->heard = std::any_of(bytes, bytes + size, std::identity());
            ++static_cast<Tap*>(user)->buffers;
        },
        &tap);
    while (tap.buffers < 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Mix_SetPostMix(nullptr, nullptr);
    return tap.heard;
}

TEST_F(AudioTest, VolumesSilenceWhatPlaysAndWhatStartsLater) {
    audio.reset(MixerBackend::open());
    audio.loopEffect(hum);
    EXPECT_TRUE(isAnythingHeard());

    audio.setEffectsVolume(0);
    audio.setMusicVolume(0);
    audio.loopEffect(line);
    audio.playMusic(line);
    EXPECT_FALSE(isAnythingHeard());

    audio.setMusicVolume(1);
    EXPECT_TRUE(isAnythingHeard());
}

}  // namespace
}  // namespace velkit
