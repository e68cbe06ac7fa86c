/*
 * Writes settings to a folder of the test's own and reads them back with a fresh Settings object.
 * Because of that, what a test sees comes from settings.json and not from memory. Damaged,
 * oversized or special files are put under that name to show that reading falls back to the
 * caller's default.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/Settings.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/Pipe.h"

namespace velkit {
namespace {

class SettingsTest : public testing::Test {
protected:
    // Opens the folder anew at each call, so it shows what is on the disk at that moment.
    Settings opened() const {
        Settings settings;
        settings.open(folder.path());
        return settings;
    }

    TemporaryFolder folder;
};

// 0.91 has no exact binary form, so the file needs enough digits to give back the same float. The
// address needs its quotes escaped and its accent kept.
TEST_F(SettingsTest, FlushedValuesComeBackExactlyAndOthersDoNot) {
    Settings settings = opened();
    settings.setFloat("ratio", 0.91f);
    settings.setBool("bottom", true);
    settings.setString("address", "https://example.org/?q=\"é\"");
    settings.flush();
    settings.setBool("late", true);

    const Settings later = opened();
    EXPECT_EQ(later.getFloat("ratio"), 0.91f);
    EXPECT_TRUE(later.getBool("bottom"));
    EXPECT_EQ(later.getString("address"), "https://example.org/?q=\"é\"");
    EXPECT_FALSE(later.getBool("late"));
}

// The unclosed object does contain a ratio of 0.5. With a default of 1, a reader that kept values
// found before the error would show.
TEST_F(SettingsTest, DamageMeansDefaults) {
    for (const char* text :
         {"", R"({"ratio": 0.5)", "[0.5]", R"({"ratio": "half"})", R"({"ratio": null})", "\xff\xfe"}) {
        folder.write("settings.json", text);
        EXPECT_EQ(opened().getFloat("ratio", 1), 1) << text;
    }
}

// A pipe would never end, and a huge file is no file that the game wrote: neither is read.
TEST_F(SettingsTest, AnythingButASmallRegularFileMeansDefaultsUnread) {
    {
        const Pipe pipe(folder.pathOf("settings.json"));
        testing::internal::CaptureStderr();
        EXPECT_EQ(opened().getFloat("ratio", 1), 1);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Damaged settings"));
        EXPECT_FALSE(pipe.wasWaitedOn());
    }
    // The name has to be free before a regular file is written there, as opening a pipe for
    // writing can wait for a reader.
    std::filesystem::remove(folder.pathOf("settings.json"));
    const std::string text = R"({"ratio": 0.5})";
    std::filesystem::resize_file(folder.write("settings.json", text), 1 << 30);
    EXPECT_EQ(opened().getFloat("ratio", 1), 1);
    // Spaces after the object are valid JSON, so 14 characters and 65522 spaces make a readable
    // file of exactly 64 KiB.
    folder.write("settings.json", text + std::string((64 << 10) - text.size(), ' '));
    EXPECT_EQ(opened().getFloat("ratio", 1), 0.5f) << "the largest that is read";
}

TEST_F(SettingsTest, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    folder.write("settings.json", R"({"ratio": 0.5})");
    // A folder under the name that flush writes to first makes the write fail, even for a user
    // whom file permissions would not stop.
    std::filesystem::create_directory(folder.pathOf("settings.json.new"));
    Settings settings = opened();
    settings.setFloat("ratio", 0.25f);

    testing::internal::CaptureStderr();
    settings.flush();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot write"));
    EXPECT_EQ(opened().getFloat("ratio"), 0.5f);
}

}  // namespace
}  // namespace velkit
