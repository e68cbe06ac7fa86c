/*
 * Runs the replay tool inside the test process on short scripts and checks its status, its trace
 * and its errors. Further tests measure the stems it writes with the margins functions, feed those
 * functions broken wave files, and let the toddler loose on a scene with a single button. The
 * scripts reach the tool as a stream, and what it changes in the asset root is undone after each
 * run.
 */
#include <algorithm>
#include <sstream>

#include "engine/audio/Gains.h"
#include "engine/platform/Assets.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Actions.h"
#include "support/GameTest.h"
#include "tools/margins/Margins.h"
#include "tools/replay/Stems.h"
#include "tools/replay/Tool.h"

namespace replay {
namespace {

using namespace velkit;
using testing::HasSubstr;

struct Outcome {
    Status status;
    std::string trace;
    std::string errors;
};

// The argument "-" makes the tool read the script from `in` instead of a file. Tests that pass
// arguments of their own must include it to have `script` played.
Outcome run(const std::string& script, const std::vector<std::string>& arguments = {"-"}) {
    const std::string usualAssets = Assets::root();
    std::istringstream in(script);
    std::ostringstream out, errors;
    const Status status = runTool(arguments, in, out, errors);
    // The asset root is shared by the whole process and "--assets" moves it. Left there, it would
    // send later tests to the wrong folder.
    Assets::setRoot(usualAssets);
    return {status, out.str(), errors.str()};
}

TEST(ReplayTool, RefusesABadScriptWithItsLineBeforePlayingAny) {
    for (const char* line : {"dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1", "tap 1 2x", "level 0",
                             "level 12", "level 1.5", "until 5", "until 5 # no text", "shot", "up", "move 1 2 3"}) {
        // The bad line comes third, after a comment and an empty line, so the number also shows
        // that such lines are counted. The empty trace shows that the valid "wait 1" was not
        // played first.
        const Outcome outcome = run("wait 1  # fine\n\n" + std::string(line));
        EXPECT_EQ(outcome.status, BadUse) << line;
        EXPECT_THAT(outcome.errors, HasSubstr("line 3")) << line;
        EXPECT_EQ(outcome.trace, "") << line;
    }
}

TEST(ReplayTool, RefusesBadOptions) {
    const std::vector<std::string> cases[] = {{},
                                              {"-", "-"},
                                              {"/"},
                                              {"/no/such.play"},
                                              {"--fast", "-"},
                                              {"-", "--seed"},
                                              {"--seed", "-1", "-"},
                                              {"--frame", "800", "-"},
                                              {"--frame", "800x0", "-"},
                                              {"--assets", "/no/such", "-"},
                                              {"--texture-limit", "63", "-"},
                                              {"--texture-limit", "wide", "-"},
                                              {"--draw-every", "0", "-"}};
    // The script is empty, so only the arguments can be the reason for the refusal.
    for (const auto& arguments : cases)
        EXPECT_EQ(run("", arguments).status, BadUse) << testing::PrintToString(arguments);
}

TEST(ReplayTool, UntilMatchesEachLineOnceAndFailsInTime) {
    // The limits close in on the moment of the sound: 1.1 s is long enough for it to come, and 0.9
    // s below is not.
    EXPECT_EQ(run("until 0 music MUSIC.mp3\nuntil 1.1 sound tinkerlot.mp3").status, Success);
    EXPECT_EQ(run("until 0.9 sound tinkerlot.mp3").status, Failure);

    // The scene is entered once. The first line uses up that entry of the trace, so the second
    // waits in vain and is the one named.
    const Outcome twice = run("until 1 scene HelloWorld\nuntil 1 scene HelloWorld");
    EXPECT_EQ(twice.status, Failure);
    EXPECT_THAT(twice.errors, HasSubstr("line 2"));
}

TEST(ReplayTool, FailsIfAnythingWasMissing) {
    const TemporaryFolder empty;
    // The empty folder lacks even the opening music. The run still goes on and traces what it
    // missed, but its status tells of it.
    const Outcome outcome = run("wait 1", {"--assets", empty.path(), "-"});
    EXPECT_EQ(outcome.status, Failure);
    EXPECT_THAT(outcome.trace, HasSubstr("0.00 missing sound MUSIC.mp3\n"));
}

TEST(ReplayTool, SavesAShotOfTheFramesSizeOrFails) {
    const TemporaryFolder folder;
    // The space in the name shows that the whole rest of the line is taken as the path.
    run("shot " + folder.pathOf("a shot.png"), {"--frame", "200x100", "-"});
    EXPECT_EQ(Image::decodePng(Assets::read(folder.pathOf("a shot.png")).value_or("")).size(), (Size{200, 100}));
    // The folder "no" does not exist, so the picture cannot be written, and the error must name
    // the line that asked for it.
    EXPECT_THAT(run("shot " + folder.pathOf("no/such.png")).errors, HasSubstr("line 1"));
}

TEST(ReplayTool, TheSeedDecidesTheTrace) {
    // Nothing but the seed differs between runs. Equal traces for one seed rule out other sources
    // of chance, and unequal ones for two seeds show that it is used at all.
    const auto trace = [](const char* seed) { return run("level 1\ntoddler 90", {"--seed", seed, "-"}).trace; };
    EXPECT_EQ(trace("5"), trace("5"));
    EXPECT_NE(trace("5"), trace("6"));
}

TEST(ReplayTool, TheStemsHearEachLineWellOverTheRest) {
    const TemporaryFolder folder;
    const std::string stems = folder.pathOf("stems");
    // The opening of level 1: music, birds and an engine under the first lines.
    const Outcome outcome = run("level 1\nuntil 30 scene Phase1_View1_CarMove\nwait 6", {"--stems", stems, "-"});
    ASSERT_EQ(outcome.status, Success) << outcome.errors;

    // Both stems are cut into blocks of the same length. Their counts must agree, as a block of
    // one is compared with the block of the same moment in the other.
    const std::vector<double> voices = margins::blockPowers(stems + "/voices.wav");
    const std::vector<double> rest = margins::blockPowers(stems + "/rest.wav");
    EXPECT_EQ(voices.size(), rest.size());
    std::istringstream trace(outcome.trace);
    // The samples of all channels are counted together, hence the division by both: with two
    // channels at 48000 a second, 96000 samples would last 1 s.
    const auto secondsOf = [](const std::string& file) {
        return samplesForMix(Assets::pathOf(file)).size() / double(MixChannels * MixRate);
    };
    std::vector<margins::Line> lines =
        margins::spokenLines(trace, margins::readVoiceTable(Assets::pathOf("lines.json")), secondsOf, 0);
    // Without this, an empty list would pass the loop below unchecked, and `back()` needs at least
    // one line.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_GE(voices.size() * margins::BlockSeconds, lines.back().end);  // from the trace's time 0 to its end
    margins::measure(lines, voices, rest);
    for (const margins::Line& line : lines) {
        EXPECT_TRUE(line.isMeasured) << line.file;
        EXPECT_GE(line.margin, 15) << line.file;
    }
    // What plays under the lines is there, lowered and not silenced.
    EXPECT_GT(margins::loudnessOf(*std::ranges::min_element(rest.begin() + 10, rest.end())), -45);
}

TEST(Margins, RefuseAWaveFileWhoseChunksDoNotFitIt) {
    // The four bytes of the number as they lie in memory. Wave files want the lowest byte first,
    // so this suits little-endian machines.
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const std::string header = "RIFF" + word(1000) + "WAVE";
    // Two words hold two 16-bit fields each, the lower half first: 1 for PCM with 2 channels, then
    // 4 bytes a frame with 16 bits a sample. Between them stand the rate and the bytes a second,
    // 192000.
    const std::string form = "fmt " + word(16) + word(2 << 16 | 1) + word(48000) + word(48000 * 4) + word(16 << 16 | 4);
    const TemporaryFolder folder;
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        // Its size and the header's eight bytes add up to nothing in 32 bits: the next chunk would be this one.
        {"endless", header + form + "LIST" + word(0xFFFFFFF8) + "data" + word(0)},
        {"form at the end", header + "fmt " + word(16)},
        {"samples past the end", header + form + "data" + word(4800 * 4) + std::string(4800, '\0')},
    };
    // The last case announces 19200 bytes of samples and brings only 4800.
    for (const auto& wave : cases) {
        EXPECT_THAT([&] { margins::blockPowers(folder.write(wave.name, wave.content)); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("past the end")))
            << wave.name;
    }
    // The same header and form with samples that fit, so the cases above are refused for their
    // sizes alone. These 4800 frames last 0.1 s and give one block.
    const std::string whole = header + form + "data" + word(4800 * 4) + std::string(4800 * 4, '\0');
    EXPECT_EQ(margins::blockPowers(folder.write("whole", whole)).size(), 1u);
}

using ToddlerTest = GameTest;

TEST_F(ToddlerTest, LeavesThePanelAloneAndStopsWhenItsButtonPulses) {
    int presses = 0;
    const auto next = MenuItem::create("setting_next.png", [&](MenuItem&) { ++presses; });
    next->setTag(1005);
    openEmptyScene()->addChild(Menu::create({next}))->setPosition({500, 400});

    // The button does not pulse yet, so the toddler plays its full time, leaves the button alone
    // and reports that it saw no end.
    EXPECT_FALSE(game->toddler(120));
    EXPECT_EQ(presses, 0);

    // After 5 s the button begins to swell and shrink without end. The toddler must return then,
    // long before its 120 s are over.
    next->run(sequence(delay(5), forever(scaleTo(1, 2), scaleTo(1, 1))));
    const double start = game->seconds();
    EXPECT_TRUE(game->toddler(120));
    EXPECT_NEAR(game->seconds() - start, 5, 0.2);
    game->wait(5);
    // The pulse goes on during the wait, yet the end may be traced only once.
    EXPECT_EQ(traced(" end "), 1);
}

}  // namespace
}  // namespace replay
