/*
 * Drives the main menu as a user would, by letting game time pass and tapping pictures by file
 * name, then reads the trace, the host's calls and the audio volumes. The waits end just before
 * and just after the moments at which the menu changes, so their lengths are part of what is
 * tested. The last test starts from the splash screen, which has to lead to the menu.
 */
#include "engine/platform/Settings.h"
#include "shell/HelloWorld.h"
#include "shell/SplashScreen.h"
#include "support/GameTest.h"

namespace {

using MainMenuTest = GameTest;

TEST_F(MainMenuTest, TheTitleTheStoreAndTheBackKeyWakeAfterFourSeconds) {
    const auto tryEverything = [this] {
        tap(*sprite("title.png"));
        tap(*sprite("title.png"));
        tap(*sprite("MainMoreAPp.png"));
        game->back();
    };
    Settings::shared().setString(StoreAddressKey, "https://store.example/maker");
    game->wait(3);
    tryEverything();
    EXPECT_EQ(traced("sound tinkerlot.mp3"), 1);
    EXPECT_THAT(game->details("host"), testing::ElementsAre("mainScreenTrue"));

    // Now 4 s have passed. The one sound counted at 3 s came from the menu itself; of the two taps
    // on the title just one counts, which takes the number from 1 to 2.
    game->wait(1);
    tryEverything();
    EXPECT_EQ(traced("sound tinkerlot.mp3"), 2);
    ASSERT_THAT(game->details("host"), testing::ElementsAre("mainScreenTrue", "openURL", "getInstance"));
    EXPECT_EQ(game->host().calls[1].argument, "https://store.example/maker");

    game->wait(2.5);
    tap(*sprite("title.png"));
    EXPECT_EQ(traced("sound tinkerlot.mp3"), 3);
}

TEST_F(MainMenuTest, ASwitchThatIsOffStaysOffWhenTheMenuIsBuiltAgain) {
    game->wait(2);
    tap(*sprite("setting_soundon.png"));
    openLayer<HelloWorld>();
    game->wait(2);
    EXPECT_EQ(Audio::shared().musicVolume(), 0);

    tap(*sprite("setting_soundof.png"));
    tap(*sprite("mainscreen_bg_sound_on.png"));
    EXPECT_EQ(Audio::shared().musicVolume(), 1);
    EXPECT_EQ(Audio::shared().effectsVolume(), 0);
}

TEST_F(MainMenuTest, TheCarRollsInAndBrakesOnlyAsItArrives) {
    const auto isPlaying = [](const std::string& animation) {
        return std::ranges::any_of(replay::findAll<SkeletonAnimation>(),
                                   [&](const auto& rig) { return rig->currentAnimation(1) == animation; });
    };
    game->wait(2.5);
    EXPECT_TRUE(isPlaying("Run_EB"));
    game->wait(0.5);
    EXPECT_TRUE(isPlaying("break_EB"));
}

TEST_F(MainMenuTest, OnAWidePhoneTheEdgeButtonsAreWhollyOnScreen) {
    relaunch({.frame = WidePhone});
    game->wait(2);
    EXPECT_GE(replay::screenBox(*sprite("setting_soundon.png")).x, 0);
    EXPECT_LE(replay::screenBox(*sprite("MainMoreAPp.png")).right(), 1024);
}

TEST_F(MainMenuTest, TheSplashGivesWayToItAfterASecondWithoutAFade) {
    openLayer<SplashScreen>();
    game->wait(0.9);
    EXPECT_TRUE(replay::canBeSeen(*sprite("splash_orbelle.png")));
    EXPECT_FALSE(isMainScreen);

    // At 1.05 s a fade would still hold the splash layer on stage, so finding it gone proves a
    // plain change.
    game->wait(0.15);
    EXPECT_TRUE(replay::find<HelloWorld>());
    EXPECT_FALSE(replay::find<SplashScreen>());
}

}  // namespace
