/*
 * Checks how scenes follow one another: the iris between two scenes, the squeeze that leaves room
 * for a banner, the back key, pausing, and the ways into levels 2 and 3. Some tests read colours
 * from drawn frames, others the trace of scenes, sounds and host calls. Much of the state is
 * global (ScalePixels, music, sound_flag, isCarDamage, isComplete) or lies in Settings, so tests
 * with several rounds relaunch at the start of each round.
 */
#include <cstdlib>
#include <span>

#include "bridge/demoClass.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/platform/Settings.h"
#include "levels/level01/Phase1_View2_GarageView.h"
#include "shell/HostCallbacks.h"
#include "shell/Level_Screen.h"
#include "shell/Navigation.h"
#include "shell/SettingPanel.h"
#include "support/GameTest.h"
#include "support/PixelTest.h"

namespace {

using testing::ElementsAre;

Ref<Scene> sceneOfColor(Color color) {
    const Ref<Scene> scene = Scene::create();
    scene->addChild(ColorLayer::create(color));
    return scene;
}

// Tests that look at pixels begin with openInColor, because it relaunches with drawing on demand;
// the rest work on the trace.
struct SceneChange : GameTest {
    void openInColor(Color color) {
        relaunch({.drawing = replay::Drawing::OnDemand});
        game->open([&] { return sceneOfColor(color); });
    }
    /// Rows count from the top.
    Color pixel(int x, int row) { return game->frame().at(x, row); }
};

TEST_F(SceneChange, TheIrisClosesOnTheOldSceneAndOpensOnTheNew) {
    openInColor(Red);
    changeScene([] { return sceneOfColor(Blue); }, 2);
    // The change takes 2 s and turns over at 1 s. At 0.95 s the centre is still red while x = 300,
    // 212 units to its left, is covered already; at 1.05 s the centre is blue.
    game->wait(0.95);
    EXPECT_THAT(pixel(512, 384), LooksLike(Red));
    EXPECT_THAT(pixel(300, 384), testing::Not(LooksLike(Red)));
    game->wait(0.1);
    EXPECT_THAT(pixel(512, 384), LooksLike(Blue));
    game->wait(1);
    EXPECT_THAT(pixel(2, 2), LooksLike(Blue));
}

TEST_F(SceneChange, TheSqueezeLeavesRoomForTheBannerAndCarriesOverToLaterScenes) {
    openInColor(Red);
    ScalePixels = 90;
    demoClass::ScaleMyView_Global();
    // At 0.9 the scene is 691 rows high (0.9 * 768), so row 685 is still red and row 697 is black.
    game->wait(0.6);
    EXPECT_THAT(pixel(512, 2), LooksLike(Red));
    EXPECT_THAT(pixel(512, 685), LooksLike(Red));
    EXPECT_THAT(pixel(512, 697), LooksLike(Black));

    changeScene([] { return sceneOfColor(Blue); });
    game->wait(2);
    EXPECT_FLOAT_EQ(Director::shared().runningScene()->scaleY(), 0.9f);

    Settings::shared().setBool(AdGravityBottomKey, false);
    // With the banner at the top, 1 less than ScalePixels is taken, so the same 90 now gives 0.89.
    // The gap is 0.11 * 768 = 84 rows, which takes in row 80; at 0.9 it would end at row 76.
    demoClass::ScaleMyView_Global();
    game->wait(0.6);
    EXPECT_THAT(pixel(512, 80), LooksLike(Black));
    EXPECT_THAT(pixel(512, 765), LooksLike(Blue));
}

TEST_F(SceneChange, AStoryThatMovesOnJustAfterTheBackKeyLeavesNoTrace) {
    game->level(1);
    game->wait(24.5);
    const std::ptrdiff_t before = std::ssize(game->trace());
    game->back();
    game->wait(10);

    std::vector<std::string> since;
    for (const auto& line : std::span(game->trace()).subspan(before)) {
        // Stops are left out, since leaving a level cuts whatever sounds it was playing.
        if (line.event != "stop") since.push_back(line.detail);
    }
    EXPECT_THAT(since, ElementsAre("mainScreenFalse", "Level_Screen", "showInterstitialAd"));
}

TEST_F(SceneChange, ALevelThatWasLeftStartsNoLoopWhileItFades) {
    openLayer<Phase1_View2_GarageView>();
    game->wait(3.5);  // the truck's engine is due at 4 s
    game->back();
    game->wait(3);
    EXPECT_EQ(traced("scene Level_Screen"), 1);
    EXPECT_EQ(traced("loop Tow Truck come.mp3"), 0);
}

TEST_F(SceneChange, TheBackgroundSilencesAndFreezesTheGameAndASwitchedOffVolumeStaysOff) {
    // Each round switches one channel off, so after resuming one volume has to return to 1 while
    // the other stays at 0.
    for (int* const switchedOff : {&music, &sound_flag}) {
        relaunch({});
        game->level(1);
        *switchedOff = 0;
        game->pause();
        // Long enough for the story to reach its next scene if time still ran; that scene must
        // stay out of the trace.
        game->wait(30);
        EXPECT_EQ(Audio::shared().effectsVolume(), 0);
        EXPECT_EQ(Audio::shared().musicVolume(), 0);
        game->resume();
        EXPECT_EQ(Audio::shared().effectsVolume(), sound_flag);
        EXPECT_EQ(Audio::shared().musicVolume(), music);
        EXPECT_EQ(traced("scene Phase1_View1_CarMove"), 0);
        music = sound_flag = 1;
    }
}

// The second passes of levels 2 and 3 leave their flags turned; however the level is entered again, it starts over.
TEST_F(SceneChange, LevelsTwoAndThreeBeginWithTheirFirstPassHoweverTheyAreEntered) {
    struct Entry {
        int level;
        int from;  ///< 0 for the level board
        int button;
        const char* scene;
    };
    const Entry entries[] = {
        {2, 0, 0, "Phase2_View1_CarMove"},
        {2, 1, SettingPanel::NextTag, "Phase2_View1_CarMove"},
        {2, 3, SettingPanel::PreviousTag, "Phase2_View1_CarMove"},
        {3, 0, 0, "Phase3_View_CarMove"},
        {3, 2, SettingPanel::NextTag, "Phase3_View_CarMove"},
        {3, 4, SettingPanel::PreviousTag, "Phase3_View_CarMove"},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(testing::Message() << "level " << entry.level << " from " << entry.from);
        relaunch({});
        entry.from == 0 ? (void)openLayer<Level_Screen>() : (void)game->level(entry.from);
        // Set once the starting scene is open, so that its opening cannot undo them.
        isCarDamage = false;
        isComplete = true;
        if (entry.from == 0) {
            tap(*sprite(numbered("QV_Level_level%d.png", entry.level)));
        } else {
            const auto buttons = replay::panelButtons();
            tap(**std::ranges::find(buttons, entry.button, &MenuItem::tag));
        }
        ASSERT_TRUE(game->until(5, std::string("scene ") + entry.scene));
        EXPECT_TRUE(entry.level == 2 ? isCarDamage : !isComplete);
    }
}

// Only a plain number that leaves the game between half the screen and all of it is taken; the rest changes nothing.
TEST_F(SceneChange, TheSqueezeTakesOnlyWhatABannerCanAsk) {
    // With n as the number read, a bottom banner gives (n + 1) / 100, so 49 to 99 is taken; a top
    // one gives n / 100, so 50 to 100 is taken. ScalePixels becomes n + 1 either way: "90" stores
    // 91 and squeezes to 0.91 or 0.9. "8O" ends in a letter and is read as 8.
    struct Case {
        bool isBannerAtBottom;
        const char* text;
        float squeeze;  ///< 0: refused
    };
    // The text is read as the C library's atoi reads it: blanks, a sign, and the digits up to the first other one.
    const Case cases[] = {
        {true, "90", 0.91f},
        {true, "49", 0.5f},
        {true, "99", 1},
        {true, "48", 0},
        {true, "100", 0},
        {true, "abc", 0},
        {true, "", 0},
        {true, "0", 0},
        {true, "-50", 0},
        {true, "1000", 0},
        {true, "+80", 0.81f},
        {true, "80 ", 0.81f},
        {true, " 90", 0.91f},
        {true, "90.5", 0.91f},
        {true, " \t\n+79px", 0.8f},
        {true, "8O", 0},
        {true, "+-80", 0},
        {true, "- 80", 0},
        {true, " x9", 0},
        {true, "  ", 0},
        {true, "99999999999", 0},
        {true, "-2147483648", 0},
        {false, "90", 0.9f},
        {false, "50", 0.5f},
        {false, "100", 1},
        {false, "49", 0},
        {false, "101", 0},
        {false, " 100abc", 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << (each.isBannerAtBottom ? "bottom, " : "top, ") << '"' << each.text << '"');
        relaunch({});
        // A known start value, so that a refused text shows by leaving it at 100.
        ScalePixels = 100;
        Settings::shared().setBool(AdGravityBottomKey, each.isBannerAtBottom);
        const Ref<Scene> scene = Director::shared().runningScene();
        HostCallbacks::ScaleMyView(each.text);
        game->wait(0.6);
        const float expected = each.squeeze == 0 ? 1 : each.squeeze;
        EXPECT_FLOAT_EQ(scene->scaleY(), expected);
        EXPECT_FLOAT_EQ(Settings::shared().getFloat(Director::ScaleRatioKey), expected);
        EXPECT_FLOAT_EQ(ScalePixels, each.squeeze == 0 ? 100 : static_cast<float>(std::atoi(each.text)) + 1);
    }
}

}  // namespace
