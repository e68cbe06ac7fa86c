/*
 * Checks the log, asset reading, random numbers and notifications through their public calls
 * alone. Much of this is state of the whole process: the debug switch, the asset root and the seed
 * outlive a test. The tests that turn on debug lines or move the root therefore put them back. Log
 * output is captured from stderr and compared as text.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Random.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/Pipe.h"

namespace velkit {
namespace {

using testing::ElementsAre;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(Log, DebugLinesAreQuietUnlessAskedFor) {
    CaptureStderr();
    setDebugLog(true);
    log("step %d", 1);
    setDebugLog(false);
    log("step %d", 2);
    // Errors are written even with the debug log off.
    logError("fault %s", "three");
    EXPECT_EQ(GetCapturedStderr(), "step 1\nfault three\n");
}

// The name holds a percent sign to show that it is printed as it stands and not used as a format.
TEST(Log, AMissingThingGetsOneLine) {
    setMissingListener({});
    CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) reportMissing("picture", "100%s.png");
    EXPECT_EQ(GetCapturedStderr(), "Missing or damaged picture: \"100%s.png\"\n");
}

TEST(Assets, ReadsWholeFilesAndNothingElse) {
    const TemporaryFolder folder;
    // The length is given because a string made from the bare literal would end at the zero byte.
    // The line ending would suffer from reading in text mode.
    const std::string bytes("a\0\r\n\xff", 5);
    folder.write("GO .bin", bytes);
    std::filesystem::create_directory(folder.pathOf("folder"));
    const std::string usualRoot = Assets::root();
    Assets::setRoot(folder.path());

    EXPECT_EQ(Assets::read("GO .bin"), bytes);
    EXPECT_EQ(Assets::read("absent"), std::nullopt);
    EXPECT_EQ(Assets::read("folder"), std::nullopt);
    EXPECT_FALSE(Assets::exists("folder"));
    Assets::setRoot(usualRoot);
}

// Opening a pipe for reading blocks until a writer comes, so the kind of file has to be known
// before it is opened.
TEST(Assets, ReadOnlyRegularFilesWithinTheirLimit) {
    const TemporaryFolder folder;
    const Pipe pipe(folder.pathOf("pipe.png"));
    folder.write("five", "12345");
    // Growing the file gives it 1 GiB without writing that much. It begins as a PNG does, so its
    // size is what rules it out.
    std::filesystem::resize_file(folder.write("huge.png", "\x89PNG"), std::uintmax_t{1} << 30);  // sparse

    setDebugLog(true);
    CaptureStderr();
    EXPECT_EQ(Assets::read(folder.pathOf("pipe.png")), std::nullopt);
    EXPECT_EQ(Assets::readStart(folder.pathOf("pipe.png"), 8, Assets::LargestPicture), std::nullopt);
    EXPECT_FALSE(pipe.wasWaitedOn());
    EXPECT_EQ(Assets::read(folder.pathOf("huge.png"), Assets::LargestPicture), std::nullopt);
    EXPECT_EQ(Assets::readStart(folder.pathOf("huge.png"), 8, Assets::LargestPicture), std::nullopt);
    const std::string log = GetCapturedStderr();
    setDebugLog(false);
    EXPECT_THAT(log, testing::HasSubstr("pipe.png: not a regular file"));
    EXPECT_THAT(log, testing::HasSubstr("huge.png: 1073741824 bytes, more than the 8388608"));

    // The limit is inclusive: five bytes pass a limit of 5 and fail one of 4. In readStart the
    // count comes first and the limit second, and a count beyond the end yields what there is.
    EXPECT_EQ(Assets::read(folder.pathOf("five"), 5), "12345");
    EXPECT_EQ(Assets::read(folder.pathOf("five"), 4), std::nullopt);
    EXPECT_EQ(Assets::readStart(folder.pathOf("five"), 2, 5), "12");
    EXPECT_EQ(Assets::readStart(folder.pathOf("five"), 9, 5), "12345");
}

// Effects may draw any number of particles without changing what a seed leads to in the game, so
// the two kinds of numbers need separate sequences.
TEST(Random, ParticlesDoNotAlterTheChoicesOfASeed) {
    const auto choices = [](std::uint32_t seed, int particles) {
        seedRandom(seed);
        for (int i = 0; i < particles; ++i)
            EXPECT_THAT(particleRandom(), testing::AllOf(testing::Ge(0), testing::Lt(1)));
        // Braces evaluate from left to right, so the numbers stand in the order in which they were
        // drawn.
        return std::vector{randomNumber(), randomNumber()};
    };
    EXPECT_EQ(choices(7, 0), choices(7, 1000));
    EXPECT_NE(choices(7, 0), choices(8, 0));
}

TEST(Notifications, ReachOnlyLiveObserversOfThatName) {
    std::vector<std::string> heard;
    // Declared ahead of the first observer, whose callback ends this subscription in the middle of
    // the post. The second observer must then be skipped although it was subscribed when the post
    // began, and the third must still be reached.
    Notifications::Subscription second;
    const auto first = Notifications::observe("ping", [&] {
        heard.push_back("first");
        second.reset();
    });
    second = Notifications::observe("ping", [&] { heard.push_back("second"); });
    const auto third = Notifications::observe("ping", [&] { heard.push_back("third"); });
    const auto other = Notifications::observe("pong", [&] { heard.push_back("other"); });

    Notifications::post("ping");
    EXPECT_THAT(heard, ElementsAre("first", "third"));
}

}  // namespace
}  // namespace velkit
