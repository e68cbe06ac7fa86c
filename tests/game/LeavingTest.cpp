// A child who leaves a level, by the back key or the panel's Home, hears nothing more of it from that moment on.
#include <span>

#include "kit/GameState.h"
#include "shell/Level_Screen.h"
#include "shell/SettingPanel.h"
#include "support/GameTest.h"

namespace {

using testing::IsEmpty;

enum class Way { BackKey, Home };

struct Moment {
    const char* name;
    double untouched = 0;  ///< seconds of the story without a touch
    double played = 0;     ///< seconds in a small child's hands
    bool isTheEnd = false;
};

const Moment Moments[] = {
    {.name = "at 2 s", .untouched = 2},          {.name = "at 4 s", .untouched = 4},
    {.name = "at 9 s", .untouched = 9},          {.name = "at 16 s", .untouched = 16},
    {.name = "in play at 20 s", .played = 20},   {.name = "in play at 60 s", .played = 60},
    {.name = "in play at 150 s", .played = 150}, {.name = "at the end", .isTheEnd = true},
};

struct LeavingALevel : GameTest, testing::WithParamInterface<int> {
    void reach(const Moment& moment) {
        game->level(GetParam());
        game->wait(moment.untouched);
        if (moment.played > 0) game->toddler(moment.played);
        if (moment.isTheEnd) {
            EXPECT_TRUE(game->toddler(3600));
        }
    }

    /// Leaves as soon as the way is open, which for the back key may be a few seconds into a scene. Returns where the
    /// trace stood just before the press was taken.
    std::size_t leave(Way way) {
        for (int tries = 0; tries < 40; ++tries) {
            game->until(5, [] { return !Director::shared().isChangingScene(); });
            if (way == Way::Home) openThePanel();
            std::size_t before = game->trace().size();
            if (way == Way::BackKey) {
                game->back();
            } else {
                game->down(replay::screenBox(button(SettingPanel::HomeTag)).centre());
                game->wait(0.1);
                before = game->trace().size();
                game->up();  // a button fires as it is let go
            }
            if (isFadingToTheBoard()) return before;
            game->wait(0.25);
        }
        ADD_FAILURE() << "the level could not be left";
        return game->trace().size();
    }

    static bool isFadingToTheBoard() {
        const auto* fade = dynamic_cast<const TransitionScene*>(Director::shared().runningScene().get());
        return fade && !replay::findAll<Level_Screen>(fade->incoming()).empty();
    }

    /// At the end of level 11 the panel is opening by itself already.
    void openThePanel() {
        const auto isHomeOut = [] { return button(SettingPanel::HomeTag).isEnabled(); };
        if (game->until(1.1, isHomeOut)) return;
        tap(button(SettingPanel::GearTag));
        game->until(1.1, isHomeOut);
    }

    static const MenuItem& button(int tag) {
        for (const Ref<MenuItem>& item : replay::panelButtons()) {
            if (item->tag() == tag) return *item;
        }
        throw std::logic_error("the level shows no panel");
    }

    /// Every sound that started from that line on, but the click of the button that was pressed.
    std::vector<std::string> heardSince(std::size_t line, Way way) const {
        std::vector<std::string> heard;
        bool isClickLeft = way == Way::Home;
        for (const replay::TraceLine& each : std::span(game->trace()).subspan(line)) {
            if (each.event != "sound" && each.event != "loop" && each.event != "music") continue;
            if (std::exchange(isClickLeft, false) && each.detail == "Other button.mp3") continue;
            heard.push_back(each.text());
        }
        return heard;
    }
};

TEST_P(LeavingALevel, IsSilentFromTheMomentTheChildLeavesAtAnyMomentAndByEitherWay) {
    for (const Way way : {Way::BackKey, Way::Home}) {
        for (const Moment& moment : Moments) {
            SCOPED_TRACE(testing::Message() << moment.name << (way == Way::BackKey ? " by the back key" : " by Home"));
            relaunch({.seed = static_cast<std::uint32_t>(GetParam())});
            reach(moment);
            const std::size_t left = leave(way);
            game->wait(4);  // the fade, and the board's first seconds
            EXPECT_THAT(heardSince(left, way), IsEmpty());
            EXPECT_EQ(traced("scene Level_Screen"), 1);
            EXPECT_FALSE(isReplaceScene);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Level, LeavingALevel, testing::Range(1, LevelCount + 1), testing::PrintToStringParamName());

}  // namespace
