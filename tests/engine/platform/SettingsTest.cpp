#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/Settings.h"
#include "engine/platform/TemporaryFolder.h"

namespace velkit {
namespace {

class SettingsTest : public testing::Test {
protected:
    Settings opened() const {
        Settings settings;
        settings.open(folder.path());
        return settings;
    }

    TemporaryFolder folder;
};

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

TEST_F(SettingsTest, DamageMeansDefaults) {
    for (const char* text :
         {"", R"({"ratio": 0.5)", "[0.5]", R"({"ratio": "half"})", R"({"ratio": null})", "\xff\xfe"}) {
        folder.write("settings.json", text);
        EXPECT_EQ(opened().getFloat("ratio", 1), 1) << text;
    }
}

TEST_F(SettingsTest, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    folder.write("settings.json", R"({"ratio": 0.5})");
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
