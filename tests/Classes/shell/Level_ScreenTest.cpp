/*
 * Opens the level screen and checks its two pages, what a tap on them picks and how the screen is
 * left. Running_View links the tests to the screen: set before opening, it decides the page, and
 * after a tap it holds the level picked. levelsThat turns a question about one tile into the set
 * of levels it holds for, which is compared with the page expected.
 */
#include <set>

#include "shell/Level_Screen.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

class LevelScreenTest : public GameTest {
protected:
    static Ref<Sprite> tile(int level) { return sprite(numbered("QV_Level_level%d.png", level)); }

    // Takes a plain function pointer, so replay::canBeSeen fits as it is and a lambda fits as long
    // as it captures nothing.
    static std::set<int> levelsThat(bool (*holds)(const Node&)) {
        std::set<int> levels;
        for (int level = 1; level <= LevelCount; ++level) {
            if (holds(*tile(level))) levels.insert(level);
        }
        return levels;
    }

    const std::set<int> firstPage{1, 2, 3, 4, 5, 6};
    const std::set<int> secondPage{7, 8, 9, 10, 11};
};

TEST_F(LevelScreenTest, OpensOnThePageOfTheLastLevelAndShakesOnlyItsButtons) {
    // 6 and 7 lie on either side of the page break, 11 is the last level, and 0 stands for none
    // and opens the first page.
    for (const int lastPlayed : {0, 6, 7, 11}) {
        Running_View = lastPlayed;
        openLayer<Level_Screen>();
        const std::set<int>& page = lastPlayed < 7 ? firstPage : secondPage;
        EXPECT_EQ(levelsThat(replay::canBeSeen), page) << lastPlayed;

        std::set<int> shaken;
        game->wait(0.2);
        // The buttons need not all shake at the same time, so the sightings of 60 looks, 2 seconds
        // apart, are merged. Equality then means that each button of the page shook at least once
        // and none of the other page did.
        for (int round = 0; round < 60; ++round) {
            game->wait(2);
            shaken.merge(levelsThat([](const Node& node) { return node.isRunningActions(); }));
        }
        EXPECT_EQ(shaken, page) << lastPlayed;
    }
}

TEST_F(LevelScreenTest, TheArrowsTurnThePageAndNoButtonReactsMeanwhile) {
    openLayer<Level_Screen>();
    tap(*sprite("QV_Level_Prev.png"));
    EXPECT_EQ(traced("sound Other button.mp3"), 0);

    tap(*sprite("QV_Level_Next.png"));
    game->wait(0.6);
    // These taps fall 0.6 seconds into the turn. An answer would show below, as a picked level in
    // Running_View or as the wrong page.
    for (const auto& button : {tile(7), sprite("QV_Level_Prev.png"), sprite("setting_prev.png")}) tap(*button);
    game->wait(0.6);
    EXPECT_EQ(levelsThat(replay::canBeSeen), secondPage);
    game->tap({880, 310});  // level 6's place, empty on this page
    EXPECT_EQ(Running_View, 0);

    tap(*sprite("QV_Level_Prev.png"));
    game->wait(1.3);
    EXPECT_EQ(levelsThat(replay::canBeSeen), firstPage);
}

TEST_F(LevelScreenTest, OnAWidePhoneTheBoardKeepsItsRightFrame) {
    relaunch({.frame = WidePhone});
    openLayer<Level_Screen>();
    const Rect board = replay::screenBox(*sprite("QV_Level_Popup_Bg.png"));
    EXPECT_NEAR(board.right(), 1024, 2);
    EXPECT_NEAR(replay::screenBox(*tile(2)).centre().x, board.centre().x, 10);
}

TEST_F(LevelScreenTest, APlaceMeansTheLevelOfThePageShown) {
    Running_View = 7;
    openLayer<Level_Screen>();
    game->tap({630, 310});
    EXPECT_EQ(Running_View, 11);
}

TEST_F(LevelScreenTest, APickBurstsUnderTheFingerAndAtTheButtonAndCannotBeUndone) {
    openLayer<Level_Screen>();
    game->wait(1.6);  // the back key is still to come on
    game->tap({400, 500});
    game->wait(0.5);

    std::vector<Point> bursts;
    // The checks rely on the order of the bursts: first the one under the finger, then the one at
    // the button, about 36 away.
    for (const auto& burst : replay::findAll<ParticleSystem>()) bursts.push_back(burst->worldPosition());
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_LT(distance(bursts[0], {400, 500}), 1);
    EXPECT_LT(distance(bursts[1], {380, 530}), 1);

    tap(*tile(2));
    tap(*sprite("setting_prev.png"));
    game->back();
    game->wait(3);
    // Another tile, the button and the back key all come after the pick, yet only the picked
    // level's scene may follow, with a single ad.
    EXPECT_THAT(game->details("scene"), ElementsAre("HelloWorld", "Level_Screen", "Phase1_View1_MountainRoad"));
    EXPECT_EQ(traced("host showInterstitialAd"), 1);
}

TEST_F(LevelScreenTest, TheBackKeyStopsWhatStillSoundsOnTheWayToTheMainMenu) {
    openLayer<Level_Screen>();
    game->wait(2.1);
    // Started by hand, so that a loop is surely running when the back key is pressed. Its stop is
    // checked at once, before the main menu appears.
    Audio::shared().loopEffect("Car sound.mp3");
    game->back();
    EXPECT_EQ(traced("stop Car sound.mp3"), 1);
    EXPECT_TRUE(game->until(2, "scene HelloWorld"));
}

}  // namespace
