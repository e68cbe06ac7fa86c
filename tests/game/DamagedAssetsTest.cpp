// The game with every one of its asset files damaged.
#include <filesystem>
#include <fstream>

#include "engine/platform/Assets.h"
#include "engine/platform/Settings.h"
#include "kit/GameState.h"
#include "shell/Navigation.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;

struct Damage {
    const char* name;
    void (*inflict)(std::string& bytes);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const Damage Damages[] = {
    {"Empty", [](std::string& bytes) { bytes.clear(); }},
    {"Truncated", [](std::string& bytes) { bytes.resize(std::min<std::size_t>(bytes.size() / 2, 40)); }},
    {"Garbled",
     [](std::string& bytes) {
         // A picture's header is left, so that it is taken for good until it is drawn.
         const std::size_t spared = bytes.starts_with("\x89PNG") ? 33 : 0;
         bytes.resize(std::min<std::size_t>(bytes.size(), 4096));
         std::generate(bytes.begin() + spared, bytes.end(), std::minstd_rand());
     }},
};

struct DamagedAssets : GameTest, testing::WithParamInterface<Damage> {
    DamagedAssets() {
        for (const auto& file : std::filesystem::directory_iterator(wholeAssets)) {
            const std::string name = file.path().filename();
            std::string bytes = Assets::read(name).value();
            GetParam().inflict(bytes);
            folder.write(name, bytes);
        }
        game.reset();
        Assets::setRoot(folder.path());
        relaunch({.frame = {256, 192}, .drawing = replay::Drawing::OnDemand});
    }
    ~DamagedAssets() override { Assets::setRoot(wholeAssets); }

    const std::string wholeAssets = Assets::root();
    TemporaryFolder folder;
};

TEST_P(DamagedAssets, AreEachReportedOnceAndPlayGoesOn) {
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
    for (const char* file : {"title.png", "front_view", "SkyParticle.plist", "MUSIC.mp3", "tinkerlot.mp3"}) {
        EXPECT_THAT(reports, Contains(testing::HasSubstr(file)).Times(1));
    }
}

INSTANTIATE_TEST_SUITE_P(All, DamagedAssets, testing::ValuesIn(Damages), testing::PrintToStringParamName());

TEST_F(GameTest, ADataFolderThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
    const TemporaryFolder folder;
    testing::internal::CaptureStderr();
    Settings::shared().open(folder.write("a file", "") + "/below");
    Settings::shared().flush();
    game->level(1);
    game->tap({80, 711});
    game->wait(1.2);
    game->tap({440, 711});  // share
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("settings"), testing::HasSubstr("Image_Save.png")));
    EXPECT_FALSE(isSharing);
    EXPECT_TRUE(game->toddler(1800));
}

}  // namespace
