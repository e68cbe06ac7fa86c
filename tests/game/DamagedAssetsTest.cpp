// The game with every one of its asset files damaged.
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SoundFile.h"
#include "engine/graphics/Image.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Settings.h"
#include "kit/GameState.h"
#include "shell/Navigation.h"
#include "support/GameTest.h"
#include "tools/replay/Tool.h"

namespace {

using testing::Contains;
using velkit::SoundFormat;

/// Sounds may be the largest.
constexpr std::size_t LargestAsset = velkit::SoundFiles::LargestFile;

enum class Kind { Picture, Sound, Other };

// Goes by the content, not the file name, so a sound that has been swapped for another format
// still counts as a sound.
Kind kindOf(const std::string& bytes) {
    if (bytes.starts_with("\x89PNG")) return Kind::Picture;
    return velkit::soundFormatOf(bytes) ? Kind::Sound : Kind::Other;
}

// Writes the lowest bytes of the value, 8 at most: word(4096, 2, true) gives 0x10 0x00, and
// little-endian the reverse.
std::string word(std::uint64_t value, int bytes, bool isBigEndian) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> 8 * (isBigEndian ? bytes - 1 - i : i));
    return out;
}

/// A second of 16-bit stereo, then a comment block whose one comment is empty.
std::string flacWithAnEmptyComment() {
    // 34 bytes in all. Channels and bits per sample are stored less one, hence 1 for stereo and 15
    // for 16 bits; 44100 samples at 44100 Hz make the second.
    const std::string streamInfo = word(4096, 2, true) + word(4096, 2, true) + std::string(6, '\0') +
                                   word(44100ull << 44 | 1ull << 41 | 15ull << 36 | 44100, 8, true) +
                                   std::string(16, '\0');
    // An empty vendor name, a count of one, and that comment's length of 0. These lengths are
    // little-endian, unlike the rest of the format.
    const std::string comments = word(0, 4, false) + word(1, 4, false) + word(0, 4, false);
    // The top bit of 0x84 marks the last block and the 4 below it a comment block; no audio frames
    // follow.
    return "fLaC" + word(0, 1, true) + word(streamInfo.size(), 3, true) + streamInfo + word(0x84, 1, true) +
           word(comments.size(), 3, true) + comments;
}

/// A description of 16-bit sound at 44.1 kHz that has no channels, then samples.
std::string aiffWithNoChannels() {
    // The leading 0 is the channel count. The rate is an 80-bit float, and its explicit length of
    // 10 keeps the zero bytes that would otherwise end the literal.
    const std::string common =
        word(0, 2, true) + word(1000, 4, true) + word(16, 2, true) + std::string("\x40\x0e\xac\x44\0\0\0\0\0\0", 10);
    const std::string samples = std::string(8, '\0') + std::string(2000, '\x10');
    const std::string body =
        "AIFFCOMM" + word(common.size(), 4, true) + common + "SSND" + word(samples.size(), 4, true) + samples;
    // The length leaves out the eight bytes of "FORM" and itself: 12 + 18 + 8 + 2008 = 2046.
    return "FORM" + word(body.size(), 4, true) + body;
}

/// What a decoder reads before the first pixel or sample.
std::size_t headerSize(const std::string& bytes) {
    if (bytes.starts_with("\x89PNG")) return 33;  // the signature and the chunk of dimensions
    // Bytes of no known format take the Mp3 way out of the switch too; the last line tells them
    // apart and spares nothing of them.
    switch (velkit::soundFormatOf(bytes).value_or(SoundFormat::Mp3)) {
        case SoundFormat::Wave: return 44;
        // The first page, which holds the identification packet of 30 bytes.
        case SoundFormat::OggVorbis: return 27 + static_cast<unsigned char>(bytes[26]) + 30;
        case SoundFormat::Mp3: break;
    }
    return kindOf(bytes) == Kind::Sound ? 4 : 0;  // a frame's header
}

struct Damage {
    std::string name;
    /// Changes the bytes of one file.
    std::function<void(std::string& bytes)> inflict;
    bool picturesToo = true;
    /// Played through the mixer, on an audio driver that needs no sound card.
    bool isAudible = false;
};

// Also names the test instances, so a damage's name must be unique and made of letters and digits.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Leaves the header whole so that a decoder gets past it and meets the noise. The generator has
// its default seed, so a failure repeats with the same bytes.
void garble(std::string& bytes) {
    // Measured before the file is shortened, and limited below for a file smaller than its header.
    const std::size_t spared = headerSize(bytes);
    bytes.resize(std::min<std::size_t>(bytes.size(), 4096));
    std::generate(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(spared, bytes.size())), bytes.end(),
                  std::minstd_rand());
}

std::vector<Damage> damages() {
    std::vector<Damage> all{{"Empty", [](std::string& bytes) { bytes.clear(); }}, {"Garbled", garble}};
    // Every built picture has a chunk after its dimensions, which these cut into; a sound loses its header.
    for (std::size_t cut = 40; cut <= 60; ++cut) {
        // Runs through 4 to 10 three times over the 21 cuts: 40 gives 4, 43 gives 7, 46 gives 10
        // and 47 gives 4 again.
        const std::size_t soundCut = 4 + (cut - 40) % 7;
        all.push_back({"CutTo" + std::to_string(cut) + "And" + std::to_string(soundCut), [=](std::string& bytes) {
                           // The smaller of the two sizes, so a file shorter than the cut is left
                           // alone instead of being filled up with zeros.
                           bytes.resize(std::min(bytes.size(), kindOf(bytes) == Kind::Sound ? soundCut : cut));
                       }});
    }
    for (const auto& [name, content] : {std::pair{"Flac", flacWithAnEmptyComment()}, {"Aiff", aiffWithNoChannels()}}) {
        all.push_back({name + std::string("NamedMp3"),
                       [content = content](std::string& bytes) {
                           if (kindOf(bytes) == Kind::Sound) bytes = content;
                       },
                       false});
    }
    // These names must match entries made above, since the result of the search is used unchecked.
    // The entry is copied before the list grows, which may move its elements.
    for (const std::string name : {"Garbled", "CutTo43And7", "FlacNamedMp3", "AiffNamedMp3"}) {
        Damage audible = *std::ranges::find(all, name, &Damage::name);
        audible.name += "ThroughTheMixer";
        audible.isAudible = true;
        all.push_back(audible);
    }
    return all;
}

// Copies the assets into a temporary folder, damages them on the way and starts the game again
// from there. For an audible damage it also plays through a real mixer and records the loudest
// sample.
struct DamagedAssets : GameTest, testing::WithParamInterface<Damage> {
    DamagedAssets() {
        std::filesystem::create_directories(std::filesystem::path(folder.path()) / velkit::Assets::SharpFolder);
        for (const auto& file : std::filesystem::recursive_directory_iterator(wholeAssets)) {
            if (file.is_directory()) continue;
            const std::string name = file.path().lexically_relative(wholeAssets);
            // Reads from the current root, so the copying has to be finished before the root moves
            // to the folder.
            std::string bytes = velkit::Assets::read(name, LargestAsset).value();
            if (GetParam().picturesToo || kindOf(bytes) == Kind::Sound) GetParam().inflict(bytes);
            folder.write(name, bytes);
        }
        // The running game ends before the root changes under it; the next one loads from the
        // damaged folder.
        game.reset();
        velkit::Assets::setRoot(folder.path());
        relaunch({.frame = {256, 192}, .drawing = replay::Drawing::OnDemand});
        if (GetParam().isAudible) {
            // SDL reads the variable when it opens the audio device, so it must be set first.
            setenv("SDL_AUDIODRIVER", "dummy", true);
            auto mixer = velkit::MixerBackend::open();
            isHeard = mixer != nullptr;
            velkit::Audio::shared().reset(std::move(mixer));
            // SDL calls this on its audio thread, which is why the peak is atomic. It is a plain
            // function pointer and can capture nothing, so the peak comes in as its argument.
            Mix_SetPostMix(
                [](void* peak, Uint8* bytes, int size) {
                    for (int at = 0; at + 3 < size; at += 4) {  // the mix is in 32-bit float
                        float sample = 0;
                        // Copied out because the byte buffer is not typed as floats.
                        std::memcpy(&sample, bytes + at, sizeof sample);
                        auto& loudest = *static_cast<std::atomic<int>*>(peak);
                        // Full scale, 1.0, becomes 32768. An infinite or undefined sample cannot
                        // be rounded and counts as 65536, twice that.
                        const int steps = std::isfinite(sample) ? std::lround(std::abs(sample) * 32768) : 1 << 16;
                        // Reading and storing in two steps is enough, as this callback alone
                        // writes the peak.
                        loudest = std::max(loudest.load(), steps);
                    }
                },
                &peak);
        }
    }
    ~DamagedAssets() override {
        if (GetParam().isAudible) {
            // The callback points at a member of this fixture, so it is taken off before the
            // member is gone.
            Mix_SetPostMix(nullptr, nullptr);
            velkit::Audio::shared().reset();
        }
        // The root is shared by the whole program, and later tests expect the undamaged assets.
        velkit::Assets::setRoot(wholeAssets);
    }

    // Taken before the constructor's body runs, while the root is still the original one.
    const std::string wholeAssets = velkit::Assets::root();
    velkit::TemporaryFolder folder;
    bool isHeard = false;
    std::atomic<int> peak = 0;
};

TEST_P(DamagedAssets, AreEachReportedOnceAndPlayGoesOn) {
    // Stops here if the mixer did not open, since a peak of 0 would then pass for quiet sound.
    ASSERT_EQ(isHeard, GetParam().isAudible);
    game->wait(2);
    game->frame();
    for (int level = 1; level <= LevelCount; ++level) {
        ASSERT_TRUE(game->level(level));
        for (int spell = 0; spell < 6; ++spell) {
            game->toddler(10);
            game->frame();
        }
        game->wait(4);
        game->back();
        EXPECT_TRUE(game->until(2, "scene Level_Screen")) << level;
    }

    const std::vector<std::string> reports = game->details("missing");
    std::vector<std::string> named = {"MUSIC.mp3", "tinkerlot.mp3"};
    if (GetParam().picturesToo) named.insert(named.end(), {"title.png", "front_view", "SkyParticle.plist"});
    // Exactly one report for each file, although the game goes through all the levels. Damage that
    // spares the pictures is held to the two sounds alone.
    for (const std::string& file : named) EXPECT_THAT(reports, Contains(testing::HasSubstr(file)).Times(1));
    EXPECT_LT(peak, velkit::SoundFiles::LoudestSample);
}

INSTANTIATE_TEST_SUITE_P(All, DamagedAssets, testing::ValuesIn(damages()), testing::PrintToStringParamName());

// The drop probe and the button of the right bonnet hold nothing, yet keep their boxes: level 3 can still be finished.
TEST(DamagedPictures, KeepTheBoxesTheyWereBuiltWith) {
    const std::string wholeAssets = velkit::Assets::root();
    const velkit::TemporaryFolder folder;
    std::filesystem::copy(wholeAssets, folder.path(), std::filesystem::copy_options::recursive);
    const std::vector<std::string> emptied = {"hidden.png", "ph3_garage_bus_bonet03_button.png"};
    for (const std::string& picture : emptied) {
        // Emptied in both sets, so the picture is missing at either frame size.
        folder.write(picture, "");
        folder.write(std::string(velkit::Assets::SharpFolder) + '/' + picture, "");
    }
    for (const char* frame : {"1024x768", "2048x1536"}) {
        SCOPED_TRACE(frame);
        std::istringstream none;
        std::ostringstream trace, errors;
        const replay::Status status = replay::runTool(
            {"--assets", folder.path(), "--frame", frame, WALKTHROUGHS "/level03.play"}, none, trace, errors);
        // The tool was given a root of its own; the shared one is put back before the checks.
        velkit::Assets::setRoot(wholeAssets);
        EXPECT_THAT(trace.str(), testing::HasSubstr(" end 3\n"));
        for (const std::string& picture : emptied) {
            EXPECT_THAT(trace.str(), testing::HasSubstr(" missing picture " + picture + "\n"));
        }
        // Reaching the end of the level does not make the run a success: two missing pictures are
        // enough to fail it.
        EXPECT_EQ(status, replay::Failure) << "for what is missing";
        EXPECT_THAT(errors.str(), testing::StartsWith("tinkerlot-replay: 2 missing"));
    }
}

TEST_F(GameTest, EveryBuiltAssetPassesTheDecoders) {
    // SDL_mixer converts sounds to the format of an open device, so one must be there before
    // decoding. Declared first, it also outlasts the decoded sounds.
    const velkit::MixerDevice device("dummy");
    velkit::SoundFiles sounds;
    int pictures = 0, decoded = 0;
    // The sharp set too: its pictures are the largest.
    for (const auto& file : std::filesystem::recursive_directory_iterator(velkit::Assets::root())) {
        if (file.is_directory()) continue;
        const std::string bytes =
            velkit::Assets::read(file.path().lexically_relative(velkit::Assets::root()).string(), LargestAsset).value();
        if (kindOf(bytes) == Kind::Picture) {
            ++pictures;
            EXPECT_FALSE(velkit::Image::decodePng(bytes).isEmpty()) << file.path();
        } else if (kindOf(bytes) == Kind::Sound) {
            ++decoded;
            EXPECT_NE(sounds.decode(file.path()), nullptr) << file.path();
        }
    }
    // The floors catch a folder that is empty or half built, which the loop alone would pass.
    EXPECT_GT(pictures, 700);
    EXPECT_GT(decoded, 300);
}

TEST_F(GameTest, ANamedPipeWhereTheMusicShouldBeDoesNotHoldTheLaunch) {
    namespace fs = std::filesystem;
    const std::string wholeAssets = velkit::Assets::root();
    const velkit::TemporaryFolder folder;
    // Links stand in for copies; the sharp folder comes along as a single link.
    for (const auto& file : fs::directory_iterator(wholeAssets)) {
        if (file.path().filename() != "MUSIC.mp3")
            fs::create_symlink(file.path(), folder.pathOf(file.path().filename()));
    }
    const std::string pipe = folder.pathOf("MUSIC.mp3");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    std::atomic<bool> isLaunched = false, hadToWrite = false;
    // Opening a pipe to read blocks until someone opens it to write. After about 10 s without a
    // launch this thread becomes that writer, so the test fails instead of hanging.
    std::thread watchdog([&] {
        for (int wait = 0; wait < 1000 && !isLaunched; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (; !isLaunched; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            hadToWrite = true;  // a writer lets a reader that waits for one go on
            // Without O_NONBLOCK the thread itself would wait for a reader. With none there the
            // open fails, and the loop tries again.
            close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
        }
    });
    game.reset();
    velkit::Assets::setRoot(folder.path());
    relaunch({});
    // Must come before the join, because the watchdog's second loop ends on nothing else.
    isLaunched = true;
    watchdog.join();
    EXPECT_FALSE(hadToWrite);
    EXPECT_THAT(game->details("missing"), Contains(testing::HasSubstr("MUSIC.mp3")));
    EXPECT_TRUE(game->until(10, "scene HelloWorld"));
    velkit::Assets::setRoot(wholeAssets);
}

TEST_F(GameTest, ADataFolderThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
    const TemporaryFolder folder;
    testing::internal::CaptureStderr();
    // A path below a plain file can never become a folder, whatever rights the user has.
    Settings::shared().open(folder.write("a file", "") + "/below");
    // Makes the settings try to write while stderr is still being captured.
    Settings::shared().flush();
    game->level(1);
    game->tap({80, 711});
    game->wait(1.2);
    game->tap({440, 711});  // share
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("settings"), testing::HasSubstr("Image_Save.png")));
    // The picture could not be saved, so there is nothing to share.
    EXPECT_FALSE(isSharing);
    EXPECT_TRUE(game->toddler(1800));
}

}  // namespace
