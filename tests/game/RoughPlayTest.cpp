// Every level under a rougher hand, which meddles while the toddler plays.
#include "engine/audio/Audio.h"
#include "kit/GameState.h"
#include "shell/HostCallbacks.h"
#include "shell/Level_Screen.h"
#include "shell/SettingPanel.h"
#include "support/GameTest.h"

namespace {

// Plays levels while onTick calls meddle between the toddler's own touches. Both tests go through
// start, set isMeddling once the level is up, and end the disturbance with calmDown before they
// judge the outcome.
struct RoughPlay : GameTest, testing::WithParamInterface<int> {
    enum class Manners { StaysInTheLevel, LeavesAtWill };

    void start(Manners manners, std::uint32_t seed) {
        // Odd seeds run at 1024 x 768 and even ones on the wide phone, so consecutive seeds cover
        // both shapes. The callback meddles only while isMeddling is set, which leaves the start
        // of the level undisturbed.
        relaunch({.frame = seed % 2 ? Size{1024, 768} : WidePhone, .seed = seed, .onTick = [this, manners] {
                      if (isMeddling) meddle(manners);
                  }});
        random.seed(seed);
        game->level(GetParam());
    }

    // The flag goes first, or the ticks of the wait below could pause the game or put the finger
    // down again. The third finger needs no release here, since each of its presses ends at once.
    void calmDown() {
        isMeddling = false;
        input.touchEnded(SecondFinger, {});
        game->resume();
        game->wait(0.1);
        HostCallbacks::saveShareCallback();
    }

    void meddle(Manners manners) {
        // A pause is short, and so is a share.
        if (!Director::shared().isAnimating() && about(0.5)) game->resume();
        // The test answers a share itself; the chance is drawn only while one is open.
        if (isSharing && about(1)) HostCallbacks::saveShareCallback();
        if (about(20)) game->pause();

        // A second finger comes, wanders and goes, clear of the panel.
        if (about(4)) input.touchBegan(SecondFinger, anywhereBelowThePanel());
        if (about(0.3)) input.touchMoved(SecondFinger, anywhereBelowThePanel());
        if (about(0.5)) input.touchEnded(SecondFinger, anywhereBelowThePanel());

        const bool mayLeave = manners == Manners::LeavesAtWill;
        // Fades are when it is most tempting.
        const double restraint = Director::shared().isChangingScene() ? 0.3 : 60;
        if (mayLeave && about(restraint)) input.backKeyPressed();
        // A player who may leave presses a button about every 10 seconds, and about every 0.3
        // during a scene change; one who stays keeps to 10 throughout.
        if (about(mayLeave ? std::min(restraint, 10.0) : 10)) pressAPanelButton(mayLeave);
    }

    void pressAPanelButton(bool mayLeave) {
        const auto buttons = replay::panelButtons();
        if (buttons.empty()) return;
        const MenuItem& button = *buttons[random() % buttons.size()];
        if (!replay::canBeSeen(button)) return;
        const Point point = replay::screenBox(button).centre();
        // Buttons slide over one another.
        const bool wouldLeave = std::ranges::any_of(buttons, [&](const Ref<MenuItem>& each) {
            const int tag = each->tag();
            const bool leaves =
                tag == SettingPanel::HomeTag || tag == SettingPanel::NextTag || tag == SettingPanel::PreviousTag;
            return leaves && each->isEnabled() && each->holds(point);
        });
        // The check covers whatever lies under the point, not just the chosen button. A player who
        // must stay also presses nothing while the director is not animating.
        if (!mayLeave && (wouldLeave || !Director::shared().isAnimating())) return;
        input.touchBegan(ThirdFinger, Director::shared().toPixel(point));
        input.touchEnded(ThirdFinger, Director::shared().toPixel(point));
    }

    /// True about once in that many seconds.
    bool about(double seconds) { return std::bernoulli_distribution(Director::TickSeconds / seconds)(random); }
    Point anywhereBelowThePanel() {
        return Director::shared().toPixel({float(random() % 1024), float(random() % 640)});
    }

    static constexpr int SecondFinger = 1, ThirdFinger = 2;
    Input& input = Director::shared().input();
    // Shared by the meddling and the tests, so one more draw anywhere changes everything that
    // follows for a given seed.
    std::mt19937 random;
    bool isMeddling = false;
};

TEST_P(RoughPlay, MoreFingersPausesAndThePanelNeverLeaveTheChildStuck) {
    for (const std::uint32_t seed : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        start(Manners::StaysInTheLevel, seed);
        isMeddling = true;
        const bool hasEnded = game->toddler(1200);
        calmDown();
        // A level not finished within 1200 seconds of meddling gets 3600 calm ones; failing those
        // too means the child is stuck.
        ASSERT_TRUE(hasEnded || game->toddler(3600));
        EXPECT_EQ(Running_View, GetParam());
        game->wait(2);
        EXPECT_TRUE(replay::canBeSeen(*replay::closingButton()));
    }
}

TEST_P(RoughPlay, LeavingAtAnyMomentLeavesNothingBehind) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Undisturbed up to some moment of the level, and from there on no holds barred.
        start(Manners::LeavesAtWill, seed);
        // Somewhere from 0 to 299 seconds in, with isMeddling still false.
        game->toddler(random() % 300);
        // A weak pointer, because a strong one would itself keep the level alive and defeat the
        // expiry check below.
        const std::weak_ptr<Scene> level = Director::shared().runningScene();
        isMeddling = true;
        game->toddler(40);
        calmDown();

        // From wherever that has led, to the level board.
        game->wait(6);
        // The meddling may have ended on any screen, so each try takes one step, a tap on the main
        // menu or the back key elsewhere, and waits for the change of scene.
        for (int tries = 0; tries < 5 && !replay::find<Level_Screen>(); ++tries) {
            isMainScreen ? game->tap({512, 300}) : game->back();
            game->wait(6);
        }
        ASSERT_TRUE(replay::find<Level_Screen>());
        EXPECT_FALSE(isReplaceScene);
        EXPECT_TRUE(level.expired());

        game->wait(30);
        // Stopping all effects adds a stop line for a sound that still plays, so an unchanged
        // count means that 30 seconds after leaving there was silence.
        const int stops = traced(" stop ");
        Audio::shared().stopAllEffects();
        EXPECT_EQ(traced(" stop "), stops) << game->trace().back().detail << " played on";
    }
}

INSTANTIATE_TEST_SUITE_P(Level, RoughPlay, testing::Range(1, LevelCount + 1), testing::PrintToStringParamName());

}  // namespace
