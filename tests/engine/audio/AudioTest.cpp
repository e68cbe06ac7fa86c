#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/Gains.h"
#include "engine/audio/MixerBackend.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/TemporaryFolder.h"

namespace velkit {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t BytesPerSecond = 44100 * 4;
constexpr double MixBytesPerSecond = MixRate * MixChannels * sizeof(float);

/// A steady signal in 16-bit stereo. Each sample is two bytes of `level`.
std::string waveFile(double seconds, char level = '\x10', std::uint32_t rate = 44100) {
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const auto size = static_cast<std::uint32_t>(seconds * rate) * 4;
    return "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + word(2 << 16 | 1) + word(rate) + word(rate * 4) +
           word(16 << 16 | 4) + "data" + word(size) + std::string(size, level);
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

TEST_F(AudioTest, BothBackendsJudgeAFileAlikeAndTheTwinTakesTheLengthThatTheMixerPlays) {
    struct Case {
        const char* name;
        std::string content;
        std::int64_t milliseconds;  ///< 0 if refused
    };
    const Case cases[] = {
        {"whole", waveFile(0.25), 250},
        // At the mixer's own rate, where no resampling can raise the peak.
        {"just below -1 dBFS", waveFile(0.5, '\x70', MixRate), 500},
        {"just above -1 dBFS", waveFile(0.5, '\x72', MixRate), 0},
        {"a header that claims 4 s", waveFile(4).substr(0, 44), 0},
        {"a frame's header and no more", std::string("\xff\xfb\x70\xc4\0\0\0", 7), 0},
        {"text", "not a sound at all, whatever its name says", 0},
        {"tagged, but not MPEG audio", std::string("ID3\4\0\0\0\0\0\0fLaC", 14), 0},
        {"Ogg cut inside its first page", "OggS" + std::string(22, '\0') + "\1", 0},
        {"Ogg, but not Vorbis", "OggS" + std::string(22, '\0') + "\1" + std::string(1, '\x13') + "OpusHead", 0},
    };
    const auto mixer = MixerBackend::open();
    ASSERT_NE(mixer, nullptr);
    EffectId id = 0;
    for (const Case& sound : cases) {
        const std::string path = folder.write(sound.name + std::string(".mp3"), sound.content);
        const std::size_t cached = mixer->cachedBytes();
        EXPECT_EQ(mixer->startEffect(++id, path, false, Part::Effect), sound.milliseconds > 0) << sound.name;
        EXPECT_NEAR(mixer->cachedBytes() - cached, sound.milliseconds * MixBytesPerSecond / 1000, 64) << sound.name;
        EXPECT_EQ(mixer->startMusic(path), sound.milliseconds > 0) << sound.name;
        mixer->stopEffect(id, StopFade);
        mixer->startMusic(hum);

        now = 0;
        audio.stopAllEffects();
        const EffectId silent = audio.playEffect(path);
        EXPECT_EQ(silent != 0, sound.milliseconds > 0) << sound.name;
        now = (sound.milliseconds - 1) / 1000.0;
        EXPECT_EQ(audio.isPlaying(silent), sound.milliseconds > 0) << sound.name;
        now = sound.milliseconds / 1000.0;
        EXPECT_FALSE(audio.isPlaying(silent)) << sound.name;
    }
}

TEST_F(AudioTest, ADamagedFileIsReadOnceHoweverOftenItIsPlayedAndHoldsNoFileOpen) {
    audio.reset(MixerBackend::open());
    const std::string tap = folder.write("Tap button.mp3", std::string("\xff\xfb\x70\xc4\0\0\0", 7));
    const auto openFiles = [] {
        using Files = std::filesystem::directory_iterator;
        return std::distance(Files("/proc/self/fd"), Files());
    };
    const auto before = openFiles();
    for (int play = 0; play < 1000; ++play) {
        EXPECT_EQ(audio.playEffect(tap), 0u);
        audio.playMusic(tap);
    }
    EXPECT_EQ(openFiles(), before);

    // Not read again, even once it is whole.
    folder.write("Tap button.mp3", waveFile(1));
    EXPECT_EQ(audio.playEffect(tap), 0u);
    EXPECT_THAT(missing, ElementsAre(tap));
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
    ASSERT_TRUE(mixer->startEffect(1, line, true, Part::Effect));
    ASSERT_TRUE(mixer->startEffect(2, hum, true, Part::Effect));
    EXPECT_NEAR(mixer->cachedBytes(), MixBytesPerSecond / 2, 64);  // decoded to the mixer's own rate and format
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
