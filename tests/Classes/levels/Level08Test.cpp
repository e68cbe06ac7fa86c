/*
 * Plays level 8 through a simulated game and judges it by traced sounds, sprite places and
 * pictures. Two tests start on the road with level(8), while the others open the garage layer
 * directly. The garage helpers build on one another: the cell panel has to be open before the
 * damaged cells are tapped out, and both must be out before the new ones are dragged in. The waits
 * are part of that script, so a change to the scene's timing has to be carried over into them.
 */
#include <set>

#include "levels/level08/Phase8_View2_GarageView.h"
#include "support/GameTest.h"

namespace {

constexpr const char* DamagedCell = "phase8_garageview_damage-battery.png";

struct Level08 : GameTest {
    // Each wait counts from the tap before it, not from the start: {12, 13, 12} taps after about
    // 12, 25 and 37 seconds. The ring is looked up afresh after each wait, so the tap lands where
    // it is at that moment.
    void tapRingAfter(std::initializer_list<double> waits) {
        for (const double wait : waits) {
            game->wait(wait);
            tap(*sprite("Indication2.png"));
        }
    }

    /// Ends as the panel of cells has opened; gives the places of the two damaged cells.
    std::vector<Point> openTheCellPanel() {
        openLayer<Phase8_View2_GarageView>();
        tapRingAfter({12, 13, 12});
        // The first pair spells out its type so that the bare braces after it can take the same
        // one. Both drags run straight down, from a y of 700 to 280.
        for (const auto& [wait, x] : {std::pair{7.0, 438.0f}, {0.5, 814.0f}}) {
            game->wait(wait);
            game->drag({x, 700}, {x, 280});
        }
        tapRingAfter({1, 5, 3, 3, 2, 2.5});
        std::vector<Point> slots;
        // The places are copied while the damaged cells still lie in them. Later taps and drags
        // use them as points on the screen, so the panel's coordinates have to match the screen's.
        for (const auto& cell : replay::spritesOf(DamagedCell)) slots.push_back(cell->position());
        return slots;
    }

    void takeOutTheDamagedCells(const std::vector<Point>& slots) {
        for (const Point slot : slots) {
            game->wait(2);
            game->tap(slot);
        }
    }

    /// Ends as the second new cell is fitted, with the panel still open.
    void playUntilTheCellsAreChanged() {
        const std::vector<Point> slots = openTheCellPanel();
        takeOutTheDamagedCells(slots);
        // The left new cell goes into the first slot found and the right one into the second, so
        // both damaged cells must have been found. AnyTwoDifferentCellsAreDamaged checks that
        // there are two at each start.
        for (const auto& [x, slot] : {std::pair{LeftNewCell, slots[0]}, {RightNewCell, slots[1]}}) {
            game->wait(2.5);
            game->drag({x, 403}, slot, 0);
        }
        ASSERT_TRUE(game->until(1, "LET'S FIX THE CAR PROPERLY AGAIN"));
    }

    /// Where the new cells wait, at a y of 403.
    static constexpr float LeftNewCell = 150, RightNewCell = 920;
};

TEST_F(Level08, TheDeadCarStopsPuffingAndNoLoopFollowsItIntoTheGarage) {
    game->level(8);
    const auto car = replay::find<SkeletonAnimation>();
    const auto exhaust = replay::findAll<ParticleSystem>(car).at(0);
    game->down(sprite("joystick-ball.png")->worldPosition());
    game->move(game->finger() + Point{20, 0}, 0.2);
    EXPECT_TRUE(exhaust->isShown());
    ASSERT_TRUE(game->until(10, "sound A AW WHAT HAPPEN"));
    game->up();
    EXPECT_FALSE(exhaust->isShown());

    ASSERT_TRUE(game->until(40, "stop Tractor sound"));
    game->tap({773, 283});
    game->drag({519, 155}, {512, 309});
    ASSERT_TRUE(game->until(10, "scene Phase8_View2_GarageView"));
    // A loop may have been started more than once, so starts and stops are compared as counts: two
    // starts need two stops. Any surplus start would be a sound still playing in the garage.
    for (const std::string& loop : game->details("loop")) EXPECT_EQ(traced("stop " + loop), traced("loop " + loop));
}

TEST_F(Level08, OnceTheBatteryIsFlatOnlyTheHookAnswersAndItRisesStraightUp) {
    game->level(8);
    const Point knob = sprite("joystick-ball.png")->worldPosition();
    // Drags the knob's resting place and expects no answer: no new tap sound, no second start of
    // the engine loop and a knob that has not moved. It runs once after the breakdown and again
    // with the hook joined, as the joystick must stay dead in both phases.
    const auto tryTheJoystick = [&] {
        const int taps = traced("sound Tap button");
        game->drag(knob, knob + Point{30, 30});
        EXPECT_EQ(traced("sound Tap button"), taps);
        EXPECT_EQ(traced("loop Car sound 02"), 1);
        EXPECT_EQ(sprite("joystick-ball.png")->worldPosition(), knob);
    };
    game->down(knob);
    game->move(knob + Point{20, 0}, 0.2);
    ASSERT_TRUE(game->until(10, "sound A AW WHAT HAPPEN"));
    game->up();
    game->wait(1);
    tryTheJoystick();

    ASSERT_TRUE(game->until(40, "stop Tractor sound"));
    game->wait(0.5);
    game->tap({773, 283});
    const auto hook = sprite("phase8_zoomView_Hook.png");
    const Point rest = hook->position();
    game->down(rest);
    // The finger goes 80 to the side and 60 down, yet the hook must not move at all: sideways
    // motion is dropped and its rest is the lowest place it can take. The next move, 80 aside and
    // 45 up, may raise it by exactly 45.
    game->move(rest + Point{80, -60}, 0.3);
    EXPECT_EQ(hook->position(), rest) << "below its rest";
    game->move(rest + Point{80, 45}, 0.3);
    EXPECT_EQ(hook->position(), (rest + Point{0, 45})) << "only upwards";
    game->up();
    game->wait(1);
    EXPECT_EQ(hook->position(), (rest + Point{0, 45})) << "let go too early";

    // A hook let go on the way stays where it was raised, so this drag has to start from its
    // present position and not from its rest.
    game->drag(hook->position(), sprite("phase8_zoomView_Angle.png")->position());
    EXPECT_EQ(traced("sound tractor hook joint"), 1);
    EXPECT_EQ(hook->imageName(), "phase8_zoomView_Hook_Connected.png");
    ASSERT_TRUE(game->until(3, "loop Tractor sound"));
    tryTheJoystick();
}

TEST_F(Level08, AnyTwoDifferentCellsAreDamaged) {
    // The set merges repeated places, so a size of 10 means that each of the ten places was
    // damaged at least once. Were the picks uniform, one start would miss a given place with a
    // chance of 0.8, and all forty with 0.8 to the 40th, about 0.00013.
    std::set<std::pair<float, float>> places;
    for (int start = 0; start < 40; ++start) {
        openLayer<Phase8_View2_GarageView>();
        const auto damaged = replay::spritesOf(DamagedCell);
        ASSERT_EQ(damaged.size(), 2u);
        for (const auto& cell : damaged) places.emplace(cell->x(), cell->y());
    }
    EXPECT_EQ(places.size(), 10u);
}

TEST_F(Level08, AHealthyCellStaysInAndAFilledSlotTakesNoSecondCell) {
    const std::vector<Point> slots = openTheCellPanel();
    game->wait(2);
    const Node* panel = sprite(DamagedCell)->parent();
    std::vector<Ref<Sprite>> healthy = replay::spritesOf("phase8_garageview_battery.png");
    // Sprites with the same picture may hang elsewhere or be hidden, so only visible ones with the
    // damaged cell's parent are kept.
    std::erase_if(healthy, [&](const auto& cell) { return cell->parent() != panel || !replay::canBeSeen(*cell); });
    ASSERT_EQ(healthy.size(), 8u) << "ten cells, two of them damaged";
    const int puts = traced("sound parts put");
    for (const Ref<Sprite>& cell : {healthy.front(), healthy.back()}) {
        const Point place = cell->position();
        tap(*cell);
        game->wait(1);
        EXPECT_EQ(cell->position(), place);
    }
    EXPECT_EQ(traced("sound parts put"), puts);

    takeOutTheDamagedCells(slots);
    // Taking out a damaged cell makes the same sound as fitting a new one, so two removals give
    // puts + 2 and the first fitting puts + 3. The drag into the full slot must add nothing.
    ASSERT_EQ(traced("sound parts put"), puts + 2);
    game->wait(2.5);
    game->drag({LeftNewCell, 403}, slots[0], 0);
    game->wait(2.5);
    game->drag({RightNewCell, 403}, slots[0], 0);
    game->wait(1);
    EXPECT_EQ(traced("sound parts put"), puts + 3) << "the first slot is full";
    EXPECT_EQ(traced("LET'S FIX THE CAR PROPERLY AGAIN"), 0);
    // This picks the refused cell up at its waiting place again, so it must have gone back there
    // after the full slot turned it away.
    game->drag({RightNewCell, 403}, slots[1], 0);
    EXPECT_TRUE(game->until(1, "LET'S FIX THE CAR PROPERLY AGAIN"));
}

TEST_F(Level08, ThePackCannotBeFittedWhileTheCellPanelHidesIt) {
    playUntilTheCellsAreChanged();
    // The same drag is made twice: at once, with the panel still open, when it must go unheard,
    // and 2.5 seconds later, when it must count.
    game->drag({623, 324}, {624, 140});
    EXPECT_EQ(traced("sound WELLDONE"), 0);

    game->wait(2.5);
    game->drag({623, 324}, {624, 140});
    EXPECT_EQ(traced("sound WELLDONE"), 1);
}

TEST_F(Level08, AWheelTakenInMidPulseIsFittedAtItsTrueSize) {
    playUntilTheCellsAreChanged();
    const std::pair<Point, Point> drags[] = {
        {{623, 324}, {624, 140}}, {{430, 400}, {433, 140}}, {{860, 400}, {812, 140}}};
    for (const auto& [from, to] : drags) {
        game->wait(3);
        game->drag(from, to);
    }

    const auto wheel = sprite("phase8_garageview_wheel.png");
    // Waits for a moment when the pulse has the wheel more than 8 % too large. Taken at rest, it
    // would have a scale of 1 anyway and the test would prove nothing.
    ASSERT_TRUE(game->until(2, [&] { return wheel->scaleX() > 1.08f; }));
    game->drag(wheel->worldPosition(), {433, 140});
    EXPECT_TRUE(game->until(3, "sound 1 MORE"));  // once the line that speaks has ended
    EXPECT_EQ(wheel->scaleX(), 1);
}

TEST_F(Level08, TheBodyComesDownAtATouchAnywhereAndBothChainsMustBeFreed) {
    playUntilTheCellsAreChanged();
    const std::pair<Point, Point> drags[] = {{{623, 324}, {624, 140}},
                                             {{430, 400}, {433, 140}},
                                             {{860, 400}, {812, 140}},
                                             {{919, 140}, {812, 140}},
                                             {{277, 136}, {433, 140}}};
    for (const auto& [from, to] : drags) {
        game->wait(3);
        game->drag(from, to);
    }
    ASSERT_EQ(traced("sound PLACE THE BODY OF THE CAR PROPERLY"), 1);

    game->wait(1);
    // A point far from the places used so far, as the touch need not hit the body.
    game->tap({60, 700});
    EXPECT_EQ(traced("sound car drag up"), 1);
    ASSERT_TRUE(game->until(3, "sound REMOVE THE POOLEY"));
    constexpr Point RearChain{433, 264}, FrontChain{812, 270}, ChargerPoint{287, 375};
    // The second tap on the rear chain must not pass for the front one, and the charger point must
    // stay deaf while one chain holds. So three taps give one chain sound and no charger line.
    for (const Point tap : {RearChain, RearChain, ChargerPoint}) {
        game->wait(0.5);
        game->tap(tap);
    }
    EXPECT_EQ(traced("sound remove car pick hook"), 1);
    EXPECT_EQ(traced("sound OPEN THE BATTERY CHARGER POINT"), 0);

    game->tap(FrontChain);
    EXPECT_EQ(traced("sound remove car pick hook"), 2);
    game->wait(2);
    game->tap(ChargerPoint);
    EXPECT_EQ(traced("sound OPEN THE BATTERY CHARGER POINT"), 1);
}

}  // namespace
