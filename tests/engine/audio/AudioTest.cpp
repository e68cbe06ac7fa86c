#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/Gains.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/TemporaryFolder.h"

namespace velkit {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t BytesPerSecond = 44100 * 4;
constexpr double MixBytesPerSecond = MixRate * MixChannels * sizeof(float);

/// A steady signal in 16-bit stereo. Each sample is two bytes of `level`, or of `right` on the right.
std::string waveFile(double seconds, char level = '\x10', std::uint32_t rate = 44100, std::optional<char> right = {}) {
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string samples;
    for (std::uint32_t frame = 0; frame < frames; ++frame)
        samples += {level, level, right.value_or(level), right.value_or(level)};
    return "RIFF" + word(36 + 4 * frames) + "WAVEfmt " + word(16) + word(2 << 16 | 1) + word(rate) + word(rate * 4) +
           word(16 << 16 | 4) + "data" + word(4 * frames) + samples;
}

std::string repeated(int count, const std::string& bytes) {
    std::string all;
    for (int i = 0; i < count; ++i) all += bytes;
    return all;
}

/// Silent frames of MPEG 2.5 layer III, mono at 8 kHz: at 8 kbit/s a frame of 72 bytes plays 72 ms, and decodes to
/// 384 times its size at the mixer's rate. The bit rate index goes from 1 (8 kbit/s) to 14 (160 kbit/s).
std::string mp3Frames(int count, unsigned bitRateIndex = 1) {
    constexpr unsigned KilobitsOf[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    std::string frame(72 * KilobitsOf[bitRateIndex] / 8, '\0');
    frame.replace(0, 4, {'\xff', '\xe3', static_cast<char>(bitRateIndex << 4 | 2 << 2), '\xc0'});
    return repeated(count, frame);
}

/// The most memory that the process has held so far, in MiB.
long peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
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

TEST_F(AudioTest, BothBackendsFindSoundsUnderAnAssetFolderGivenByARelativePath) {
    namespace fs = std::filesystem;
    const std::string root = Assets::root();
    const fs::path workingFolder = fs::current_path();
    fs::current_path(fs::path(folder.path()).parent_path());
    Assets::setRoot(fs::path(folder.path()).filename().string());
    for (const bool isAudible : {false, true}) {
        audio.reset(isAudible ? MixerBackend::open() : nullptr);
        EXPECT_NE(audio.playEffect("LINE .mp3"), 0u) << "audible: " << isAudible;
    }
    Assets::setRoot(root);
    fs::current_path(workingFolder);
    EXPECT_THAT(missing, testing::IsEmpty());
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

TEST_F(AudioTest, AFileThatClaimsOrDecodesToFarMoreThanItHoldsIsRefusedBeforeItIsDecoded) {
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    std::string claimsFourGigabytes = waveFile(1700.0 / BytesPerSecond);
    std::string claimsTenMegabytes = claimsFourGigabytes;
    claimsFourGigabytes.replace(40, 4, word(0xFFFFFF00));  // the data chunk's size, which the decoder would allocate
    claimsTenMegabytes.replace(40, 4, word(10 << 20));     // which would play for 59 s
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"a WAV of 1.7 KB whose samples claim 4 GB", claimsFourGigabytes},
        {"a WAV of 1.7 KB whose samples claim 10 MB", claimsTenMegabytes},
        {"a WAV of 4 KB at 1 Hz, 1000 s", waveFile(1000, '\x10', 1)},
        {"an MP3 of 0.57 MiB at 8 kbps, 597 s", mp3Frames(8300)},
        {"the same, after a first frame at 160 kbps", mp3Frames(1, 14) + mp3Frames(8000)},
        // Layer II plays 1152 samples in a frame of 144 bytes at the same rate.
        {"an MP3 of layer III, then layer II",
         mp3Frames(1) + repeated(4000, "\xff\xe5\x18\xc0" + std::string(140, '\0'))},
    };
    const auto mixer = MixerBackend::open();
    ASSERT_NE(mixer, nullptr);
    const long peak = peakMebibytes();
    for (const auto& sound : cases) {
        const std::string path = folder.write(sound.name + std::string(".mp3"), sound.content);
        EXPECT_FALSE(mixer->startEffect(1, path, false, Part::Effect)) << sound.name;
        EXPECT_FALSE(mixer->startMusic(path)) << sound.name;
        EXPECT_EQ(audio.playEffect(path), 0u) << sound.name;
        EXPECT_LT(peakMebibytes() - peak, 32) << sound.name;  // the 0.57 MiB would take 220 MiB, decoded
    }
    // Within the bound, the same frames play as long as they say.
    const std::string within = folder.write("within.mp3", mp3Frames(1000));
    EXPECT_TRUE(mixer->startEffect(2, within, false, Part::Effect));
    EXPECT_TRUE(audio.isPlaying(audio.playEffect(within)));
    now = 71.9;
    EXPECT_TRUE(audio.isPlaying(audio.playEffect(within)));
}

TEST_F(AudioTest, ANamedPipeWhereASoundShouldBeIsRefusedWithoutWaitingForIt) {
    const std::string pipe = folder.pathOf("MUSIC.mp3"), effect = folder.pathOf("bang.mp3");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(effect.c_str(), 0600), 0);
    for (const bool isAudible : {false, true}) {
        audio.reset(isAudible ? MixerBackend::open() : nullptr);
        std::promise<void> played;
        std::thread player([&] {
            audio.playMusic(pipe);
            audio.playEffect(effect);
            played.set_value();
        });
        const std::future<void> isOver = played.get_future();
        EXPECT_EQ(isOver.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "audible: " << isAudible;
        while (isOver.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
            // A writer lets a reader that waits for one go on.
            for (const std::string& fifo : {pipe, effect}) close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
        }
        player.join();
    }
    EXPECT_THAT(missing, ElementsAre(pipe, effect));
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

/// Whether a whole buffer that the mixer makes once a volume just set has moved (the music a block at a time) and come
/// through the limiter's delay holds any sound.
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
    while (tap.buffers < VolumeFade / BlockFrames + 3) std::this_thread::sleep_for(std::chrono::milliseconds(5));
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

TEST_F(AudioTest, MusicIsJudgedOnAWorkerAndOneTooLoudIsNeverHeardAndLoggedOnce) {
    // Long enough that judging it whole takes far longer than opening it.
    const std::string loud = folder.write("MUSIC.mp3", waveFile(100, '\x7f', 24000));
    {
        const MixerDevice device("dummy");
        SoundFiles files;
        const MusicStream music = files.stream(loud);
        ASSERT_TRUE(music);
        EXPECT_EQ(music.verdict().wait_for(std::chrono::seconds(0)), std::future_status::timeout);
        EXPECT_FALSE(music.verdict().get());
        EXPECT_FALSE(files.stream(loud));  // remembered
    }

    audio.reset(MixerBackend::open());
    testing::internal::CaptureStderr();
    audio.playMusic(loud);
    for (int buffer = 0; buffer < 40; ++buffer) EXPECT_FALSE(isAnythingHeard());  // the verdict comes meanwhile
    audio.playMusic(loud);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("reaches full scale"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_THAT(missing, ElementsAre(loud));  // the second time it is known at once

    // Fit music plays once it is judged so.
    audio.playMusic(hum);
    bool isHeard = false;
    for (int buffer = 0; buffer < 40 && !isHeard; ++buffer) isHeard = isAnythingHeard();
    EXPECT_TRUE(isHeard);
}

float decibels(float gain) { return 20 * std::log10(gain); }

/// The largest magnitude among the samples.
float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// How the gain of everything but the voice moves around a spoken line, from the moment it starts speaking and from
/// the moment it has stopped (its fade included). The mixer sets the music's volume a block at a time, to the duck's
/// level at the block's first frame; there a line starts and stops on a block's first frame, so the music's blocks
/// begin with the line and, after it, `StopFade` before its fade ends.
struct DuckRow {
    bool isAfterTheLine;
    double seconds;
    float decibels;
    float musicDecibels;
};
constexpr DuckRow DuckRamps[] = {
    {false, 0, 0, 0},          {false, 0.02, -2.25, 0},   {false, 0.04, -4.5, -2.4},
    {false, 0.08, -9, -7.2},   {false, 0.3, -9, -9},      {true, 0.075, -6.75, -7.04},
    {true, 0.15, -4.5, -5.12}, {true, 0.25, -1.5, -1.92}, {true, 0.5, 0, 0},
};

TEST_F(AudioTest, WhileALineSpeaksEverythingElseStepsBackInTheTwin) {
    const std::string other = folder.write("OTHER LINE .mp3", waveFile(0.3));
    audio.setVoices({line, other});
    const EffectId loop = audio.loopEffect(hum);
    audio.playMusic(hum);
    auto& twin = dynamic_cast<SilentBackend&>(audio.backend());
    now = 1;
    const EffectId spoken = audio.playEffect(line);
    now = 2;
    audio.stopEffect(spoken);
    const double speechEnd = 2 + static_cast<double>(StopFade) / MixRate;

    for (const DuckRow& row : DuckRamps) {
        now = (row.isAfterTheLine ? speechEnd : 1) + row.seconds;
        EXPECT_NEAR(decibels(twin.gainOf(loop)), row.decibels, 0.05) << now;
    }

    // A line never ducks itself; volumes are multiplied in, once they have moved; the music is lowered, never
    // silenced.
    now = 5;
    const EffectId next = audio.playEffect(other);
    now = 5.2;
    EXPECT_FLOAT_EQ(twin.gainOf(next), 1);
    EXPECT_NEAR(decibels(twin.musicGain()), DuckDecibels, 0.1);
    audio.setEffectsVolume(0.5);
    now += 0.5 * VolumeFade / MixRate;
    EXPECT_FLOAT_EQ(twin.gainOf(next), 0.75);
    now += 0.5 * VolumeFade / MixRate;
    EXPECT_NEAR(decibels(twin.gainOf(loop)), DuckDecibels + decibels(0.5), 0.05);
    EXPECT_FLOAT_EQ(twin.gainOf(next), 0.5);
}

/// Everything that the mixer puts out while it runs.
class Recording {
public:
    Recording() {
        Mix_SetPostMix(
            [](void* user, Uint8* bytes, int size) {
                auto& self = *static_cast<Recording*>(user);
                const std::lock_guard lock(self.mutex_);
                const auto* samples = reinterpret_cast<const float*>(bytes);
                self.samples_.insert(self.samples_.end(), samples, samples + size / sizeof(float));
            },
            this);
    }
    ~Recording() { Mix_SetPostMix(nullptr, nullptr); }

    /// Interleaved stereo.
    std::vector<float> samples() {
        const std::lock_guard lock(mutex_);
        return samples_;
    }

private:
    std::mutex mutex_;
    std::vector<float> samples_;
};

constexpr int Left = 0, Right = 1;

/// The first frame from `from` on whose sample in `channel` meets the condition, or the number of frames.
template <typename Condition>
std::size_t firstFrame(const std::vector<float>& heard, int channel, std::size_t from, Condition condition) {
    std::size_t frame = from;
    while (2 * frame < heard.size() && !condition(heard[2 * frame + channel])) ++frame;
    return std::min(frame, heard.size() / 2);
}

TEST_F(AudioTest, WhileALineSpeaksEverythingElseStepsBackInTheMixer) {
    using std::chrono::milliseconds;
    // Steady levels at the mixer's own rate show each gain frame by frame: what steps back on the left, the line
    // on the right.
    const std::string steady = folder.write("steady.wav", waveFile(4, '\x10', MixRate, '\0'));
    const std::string spokenFile = folder.write("STEADY LINE .mp3", waveFile(2, '\0', MixRate, '\x10'));
    for (const bool isMusic : {false, true}) {
        SCOPED_TRACE(isMusic ? "the music" : "a loop");
        audio.reset(MixerBackend::open());
        audio.setVoices({spokenFile});
        isMusic ? audio.playMusic(steady) : void(audio.loopEffect(steady));
        Recording recording;
        std::this_thread::sleep_for(milliseconds(150));
        const EffectId spoken = audio.playEffect(spokenFile);
        std::this_thread::sleep_for(milliseconds(500));
        audio.stopEffect(spoken);
        std::this_thread::sleep_for(milliseconds(900));

        const std::vector<float> heard = recording.samples();
        const std::size_t starts = firstFrame(heard, Right, 0, [](float level) { return level > 0; });
        const std::size_t ends = firstFrame(heard, Right, starts, [](float level) { return level == 0; });
        ASSERT_LT(ends + framesIn(0.5), heard.size() / 2);
        ASSERT_GT(starts, 0u);
        const float full = heard[2 * (starts - 1) + Left];
        ASSERT_GT(full, 0.1f);

        // The line fades out over `StopFade` rather than stopping at once.
        const float spokenLevel = heard[2 * starts + Right];
        EXPECT_NEAR(heard[2 * (ends - StopFade / 2) + Right] / spokenLevel, 0.5, 0.01);
        EXPECT_FLOAT_EQ(heard[2 * (ends - StopFade - 1) + Right], spokenLevel);

        // The music's volume is rounded to the mixer's steps.
        for (const DuckRow& row : DuckRamps) {
            const std::size_t at = (row.isAfterTheLine ? ends : starts) + framesIn(row.seconds);
            EXPECT_NEAR(decibels(heard[2 * at + Left] / full), isMusic ? row.musicDecibels : row.decibels,
                        isMusic ? 0.1 : 0.01)
                << row.isAfterTheLine << ' ' << row.seconds;
        }
    }
}

TEST_F(AudioTest, SwitchingSoundOffAndOnMovesTheMixerOutputWithoutAJump) {
    using std::chrono::milliseconds;
    const std::string loop = folder.write("loop.wav", waveFile(4, '\x10', MixRate, '\0'));
    const std::string tune = folder.write("tune.wav", waveFile(4, '\0', MixRate, '\x10'));
    audio.reset(MixerBackend::open());
    audio.loopEffect(loop);
    audio.playMusic(tune);
    Recording recording;
    std::this_thread::sleep_for(milliseconds(150));
    for (const float volume : {0.f, 1.f}) {
        audio.setEffectsVolume(volume);
        audio.setMusicVolume(volume);
        std::this_thread::sleep_for(milliseconds(200));
    }

    const std::vector<float> heard = recording.samples();
    const std::size_t frames = heard.size() / 2;
    const auto isBoth = [&](std::size_t frame) { return heard[2 * frame] > 0 && heard[2 * frame + 1] > 0; };
    std::size_t steady = 0;
    while (steady < frames && !isBoth(steady)) ++steady;
    ASSERT_LT(steady, frames);
    ASSERT_GT(frames, steady + framesIn(0.5));
    const struct {
        const char* name;
        int channel;
        float largestStep;  ///< as a share of the level
    } cases[] = {
        {"the effects, frame by frame", Left, 1.f / VolumeFade},
        {"the music, a block at a time", Right, static_cast<float>(BlockFrames) / VolumeFade + 1.f / MusicSteps},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const float level = heard[2 * steady + test.channel];
        float largestStep = 0, quietest = level;
        for (std::size_t frame = steady + 1; frame < frames; ++frame) {
            const float sample = heard[2 * frame + test.channel];
            largestStep = std::max(largestStep, std::abs(sample - heard[2 * (frame - 1) + test.channel]));
            quietest = std::min(quietest, sample);
        }
        EXPECT_LE(largestStep, level * test.largestStep * 1.01f);
        EXPECT_EQ(quietest, 0);
        EXPECT_FLOAT_EQ(heard[2 * (frames - 1) + test.channel], level);  // and back
    }
}

TEST_F(AudioTest, StackedLoudLoopsLeaveTheMixerUnderTheCeiling) {
    const std::string loud = folder.write("loud.wav", waveFile(1, '\x70', MixRate));  // just below -1 dBFS
    audio.reset(MixerBackend::open());
    for (int copy = 0; copy < 4; ++copy) audio.loopEffect(loud);
    Recording recording;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const float peak = peakOf(recording.samples());
    const float ceiling = std::pow(10.f, Limiter::CeilingDecibels / 20);
    EXPECT_LE(peak, ceiling + 1e-6f);
    EXPECT_GT(peak, 0.99f * ceiling);  // held there, not silenced
}

TEST_F(AudioTest, ASoundPlayedOnceReplacesItsOwnCopyButLoopsStack) {
    const std::string bang = folder.write("bang.mp3", waveFile(1));
    audio.setVoices({line});
    auto& twin = dynamic_cast<SilentBackend&>(audio.backend());

    struct Case {
        std::string first, second;
        bool isFirstReplaced;
    } cases[] = {
        {bang, bang, true},
        {hum, hum, false},  // a loop, such as an ambience played as several copies
        {line, bang, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.first + " then " + test.second);
        audio.stopAllEffects();
        cut.clear();
        now += 10;
        const EffectId first = test.second == hum ? audio.loopEffect(hum) : audio.playEffect(test.first);
        now += 0.5;
        const double replacedAt = now;
        const EffectId second = test.second == hum ? audio.loopEffect(hum) : audio.playEffect(test.second);

        EXPECT_TRUE(audio.isPlaying(second));
        EXPECT_EQ(audio.isPlaying(first), !test.isFirstReplaced);
        EXPECT_EQ(cut, test.isFirstReplaced ? std::vector{test.first} : std::vector<std::string>{});
        if (!test.isFirstReplaced) continue;
        // It fades out quickly rather than stopping at full level.
        now = replacedAt + 0.5 * StopFade / MixRate;
        EXPECT_NEAR(twin.gainOf(first), 0.5, 0.01);
        now = replacedAt + static_cast<double>(StopFade) / MixRate;
        EXPECT_EQ(twin.gainOf(first), 0);
    }
}

/// Spoken lines taking turns, with the moment each one starts.
struct HandOver : AudioTest {
    HandOver() {
        audio.setVoices({line, other, third, longLine, damaged});
        audio.setListener([this](Audio::Event event, const std::string& file) {
            (event == Audio::Event::Stop ? cut : started).push_back(file + " at " + std::to_string(now).substr(0, 4));
        });
    }

    /// Lets the time pass as the game's ticks would.
    void passTo(double seconds) {
        for (; now < seconds - 1e-9; now = std::min(seconds, now + 1.0 / 60)) audio.tend();
        audio.tend();
    }

    const std::string other = folder.write("OTHER LINE .mp3", waveFile(1));
    const std::string third = folder.write("THIRD LINE .mp3", waveFile(1));
    const std::string longLine = folder.write("LONG LINE .mp3", waveFile(3));
    const std::string damaged = folder.write("DAMAGED LINE .mp3", "not a sound at all, whatever its name says");
    std::vector<std::string> started;
};

TEST_F(HandOver, ALineThatComesWhileAnotherSpeaksWaitsForItAndANewerOneTakesItsPlace) {
    audio.playEffect(line);
    passTo(0.5);
    const EffectId displaced = audio.playEffect(other);
    EXPECT_NE(displaced, 0u);
    EXPECT_FALSE(audio.isPlaying(displaced));
    passTo(1);
    const EffectId waiting = audio.playEffect(third);
    audio.stopEffect(displaced);  // harmless: it waits no more
    passTo(2.5);
    EXPECT_TRUE(audio.isPlaying(waiting));

    // Stopping the line that speaks gives the turn at once; stopping one that waits drops it, as does stopping all.
    const EffectId next = audio.playEffect(line);
    audio.stopEffect(waiting);
    EXPECT_TRUE(audio.isPlaying(next));
    audio.stopEffect(audio.playEffect(other));
    passTo(3);
    audio.playEffect(third);
    audio.stopAllEffects();
    passTo(6);

    EXPECT_THAT(started, ElementsAre(line + " at 0.00", third + " at 2.00", line + " at 2.50"));
    EXPECT_THAT(cut, ElementsAre(third + " at 2.50", line + " at 3.00"));
}

TEST_F(HandOver, ALineThatIsNoLongerTimelyIsDroppedRatherThanSaidLate) {
    bool isTimely = true;
    audio.playEffect(line);
    EXPECT_EQ(audio.playEffect(other, [] { return false; }), 0u);
    const EffectId waiting = audio.playEffect(third, [&] { return isTimely; });
    isTimely = false;
    passTo(3);
    EXPECT_FALSE(audio.isPlaying(waiting));

    // With nothing to wait for, it is not late.
    audio.playEffect(other, [] { return false; });
    EXPECT_THAT(started, ElementsAre(line + " at 0.00", other + " at 3.00"));
}

TEST_F(HandOver, ALineThatWaitedHasTheTimeItWasGivenFromWhenItStarts) {
    audio.playEffect(line);
    passTo(0.5);
    const EffectId late = audio.playEffect(longLine);
    passTo(3);  // given 2.5 s from 0.5; it started at 2
    audio.endEffect(late);
    passTo(4.4);
    EXPECT_TRUE(audio.isPlaying(late));
    passTo(4.5);
    EXPECT_FALSE(audio.isPlaying(late));

    // One that started when asked has its time from then; one that still waits when its time is up is dropped.
    const EffectId onTime = audio.playEffect(longLine);
    const EffectId waiting = audio.playEffect(line);
    passTo(5);
    audio.endEffect(waiting);
    audio.endEffect(onTime);
    passTo(8);

    EXPECT_THAT(started, ElementsAre(line + " at 0.00", longLine + " at 2.00", longLine + " at 4.50"));
    EXPECT_THAT(cut, ElementsAre(longLine + " at 4.50", longLine + " at 5.00"));
}

TEST_F(HandOver, ALineThatCannotPlayTakesNothing) {
    for (const bool isAudible : {false, true}) {
        SCOPED_TRACE(isAudible ? "mixer" : "twin");
        audio.reset(isAudible ? MixerBackend::open() : nullptr);
        EXPECT_EQ(audio.playEffect(damaged), 0u);
        const EffectId speaking = audio.playEffect(line);
        const EffectId waiting = audio.playEffect(other);
        EXPECT_EQ(audio.playEffect(damaged), 0u) << "nor does it wait";
        EXPECT_TRUE(audio.isPlaying(speaking));

        // The line that waited keeps its place, and has its turn.
        audio.stopEffect(speaking);
        EXPECT_TRUE(audio.isPlaying(waiting));
        audio.stopAllEffects();
    }
    EXPECT_THAT(missing, ElementsAre(damaged));
    EXPECT_EQ(cut.size(), 4u);  // the two lines stopped in each round, and nothing else
}

TEST(Limiter, StackedSoundsNeverPassTheCeilingAndQuietOnesPassUntouched) {
    // A tone, then five times as loud as full scale would allow, then the tone again.
    std::vector<float> input;
    for (int frame = 0; frame < MixRate; ++frame) {
        const float level = frame >= 4800 && frame < 9600 ? 1.6f : 0.5f;
        const float sample = level * std::sin(frame * 2 * 3.14159265f * 440 / MixRate);
        input.insert(input.end(), {sample, -sample});
    }
    std::vector<float> output = input;
    Limiter limiter;
    for (std::size_t at = 0; at < output.size(); at += 2 * BlockFrames) {
        limiter.process(output.data() + at, std::min<int>(BlockFrames, (output.size() - at) / 2));
    }

    const float ceiling = std::pow(10.f, Limiter::CeilingDecibels / 20);
    EXPECT_LE(peakOf(output), ceiling + 1e-6f);
    EXPECT_NEAR(limiter.highestPeak(), 1.6f, 0.01f);
    constexpr int Delay = 2 * Limiter::LookAhead;
    for (const int frame : {100, 4000, 40000, MixRate - 200}) {  // before the loud part, and once it has recovered
        EXPECT_NEAR(output[2 * frame + Delay], input[2 * frame], 0.002f) << frame;
    }
}

}  // namespace
}  // namespace velkit
