/*
 * Plays the snowy street up to the tow truck's hook, and the garage up to the battery tester, with
 * touches at fixed points. reachTheHook() and switchTheTesterOn() bring the game to these two
 * places, and the tests then pull the hook or carry the clamps. Positions on the street are for
 * the design size and need wideShift() on other screens. hook(), ropeEnd() and clamp() look up
 * their sprites on each call, so they give the position at that moment.
 */
#include "levels/level06/Phase6_View2_GarageView.h"
#include "levels/level06/Phase6_view1_SnowView.h"
#include "support/GameTest.h"

namespace {

class Level06Test : public GameTest {
protected:
    /// Plays the street up to the hook, tapping everything twice.
    void reachTheHook(Size frame = DesignSize) {
        relaunch({.frame = frame});
        game->level(6);
        // Each wait runs from the tap before it, so the taps fall at 20, 39, 53.5 and 54.5
        // seconds. With the wait at the end the hook is ready after 73.5.
        const std::pair<double, Point> taps[] = {
            {20, {573, 435}}, {19, {584, 435}}, {14.5, {587, 224}}, {1, {533, 505}}};
        for (const auto& [wait, point] : taps) {
            game->wait(wait);
            for (int times = 0; times < 2; ++times) game->tap(point + wideShift());
        }
        game->wait(19);
    }

    static Point hook() { return sprite("phase1_Pully.png")->worldPosition(); }

    static Point ropeEnd() {
        const Ref<Sprite> rope = sprite("phase1_Rope.png");
        // Taken in the rope's own coordinates, at the middle of its left edge, and then converted,
        // so that it stays right however the rope is turned or stretched.
        return rope->toWorld({0, rope->contentSize().height / 2});
    }

    static constexpr Point HookAtRest{448, 508};

    /// Plays the garage until the tester has been switched on.
    void switchTheTesterOn() {
        // Ends with the tap on the tester and does not wait for what follows. The battery icon is
        // still popping up 1.5 seconds later and takes a tap after 2.1, so each test adds the wait
        // it needs.
        openLayer<Phase6_View2_GarageView>();
        game->wait(14);
        game->tap({602, 384});
        ASSERT_TRUE(game->until(16, "sound OPEN THE HOOD OF THE CAR"));
        game->wait(0.5);
        game->tap({527, 360});
        ASSERT_TRUE(game->until(6, "sound THIS DEVICE WILL CHECK THE BATTERY"));
        game->wait(1);
        game->tap({256, 216});
    }

    static Point clamp(const char* colour) {
        return sprite(std::string("phase6_garage_Zoom_") + colour + "_Wire.png")->position();
    }
};

TEST_F(Level06Test, ASecondTapOnAButtonDoesNothing) {
    reachTheHook();
    // Eight taps on four buttons, and four sounds.
    EXPECT_EQ(traced("sound Tap button.mp3"), 4);
    EXPECT_EQ(traced("sound Tow Truck break.mp3"), 1);
}

TEST_F(Level06Test, TheRopeEndsAtTheHookOnEveryScreen) {
    for (const Size frame : {DesignSize, Size{960, 640}, WidePhone}) {
        SCOPED_TRACE(frame.width);
        reachTheHook(frame);
        // wideShift() is asked for after the relaunch, as it depends on the screen in use.
        EXPECT_LT(distance(ropeEnd(), HookAtRest + wideShift()), 1);

        game->down(hook());
        game->move({700, 400}, 0.2);
        game->wait(0.1);
        EXPECT_LT(distance(hook(), {700, 400}), 1);
        EXPECT_LT(distance(ropeEnd(), hook()), 1);
    }
}

TEST_F(Level06Test, AHookThatIsPulledTooFarMustBePickedUpAgain) {
    reachTheHook();
    game->down(hook());
    // This is too far, and the hook drops from the finger. The next move passes the place where a
    // held hook would start the pull, so silence shows that it is no longer held.
    game->move({150, 508}, 0.3);
    game->move({432, 310}, 0.3);
    game->wait(1);
    EXPECT_LT(distance(hook(), HookAtRest), 1);
    EXPECT_EQ(traced("sound Tow Truck Car pull with rope.mp3"), 0);
}

TEST_F(Level06Test, TheHandComesBackWhenTheHookIsLetGoOrPulledTooFar) {
    reachTheHook();
    const Ref<Sprite> hand = sprite("Common_Indication_Hand.png");
    // Gives the hand a second to appear; a false answer means that it stayed away for that whole
    // second.
    const auto showsTheWay = [&] { return game->until(1, [&] { return replay::canBeSeen(*hand); }); };

    game->down(hook());
    EXPECT_FALSE(showsTheWay());
    game->up();
    EXPECT_TRUE(showsTheWay());

    game->down(hook());
    game->move({150, 508}, 0.3);
    EXPECT_TRUE(showsTheWay());
}

TEST_F(Level06Test, TheCraneRisesWithoutAJumpAfterItHasLoweredTheCar) {
    openLayer<Phase6_View2_GarageView>();
    game->wait(14);
    game->tap({602, 384});
    Point last = hook();
    // Each look compares the hook with where it was at the look before and stores the new place. A
    // step from y 300 to 311 would count as a jump; a smooth rise never gets past 10, and until()
    // then runs out and returns false.
    EXPECT_FALSE(game->until(9, [&] { return distance(std::exchange(last, hook()), hook()) > 10; }));
}

TEST_F(Level06Test, TheBurstForTheHookIsWhereTheHookIs) {
    reachTheHook();
    game->down(hook());
    game->move({432, 310}, 0.8);
    ASSERT_TRUE(game->until(1, "sound Tow Truck Car pull with rope"));
    ASSERT_TRUE(game->until(1, "sound particle 1"));
    // The last system found is taken as the newest one, the burst that goes with the sound just
    // heard.
    const Ref<Node> burst = replay::findAll<ParticleSystem>(replay::find<ParticleSetup>()).back();
    EXPECT_LT(distance(burst->worldPosition(), hook()), 1);
}

TEST_F(Level06Test, TheBatteryIconTakesNoTapWhileItPopsUp) {
    switchTheTesterOn();
    game->wait(1.5);
    game->tap({223, 357});
    EXPECT_EQ(traced("sound phone on tap"), 0);
    game->wait(0.6);
    game->tap({223, 357});
    EXPECT_EQ(traced("sound phone on tap"), 1);
}

// The cable keeps the clamp within reach of the battery, and a clamp let go before its terminal goes home.
TEST_F(Level06Test, AClampLetGoEarlyGoesHomeAndIsPickedUpAgain) {
    switchTheTesterOn();
    game->wait(2.2);
    game->tap({223, 357});
    game->wait(2);
    ASSERT_LT(distance(clamp("Red"), {222, 84}), 1);

    game->down({370, 220});
    game->move({370, 100}, 0.2);
    game->move({900, 100}, 0.3);
    // The finger has gone 530 to the right, which would put the clamp at 222 + 530 = 752; the
    // cable has to hold it before 581. Its height still follows the finger, 120 down from 84.
    EXPECT_LT(clamp("Red").x, 581) << "only up and down beyond the cable's reach";
    EXPECT_NEAR(clamp("Red").y, 84 - 120, 1);
    game->up();
    game->wait(0.3);
    EXPECT_LT(distance(clamp("Red"), {222, 84}), 1);
    // No touch comes before this move, so a clamp that still followed the finger would give itself
    // away.
    game->move({764, 524}, 0.3);
    EXPECT_LT(distance(clamp("Red"), {222, 84}), 1) << "it must be picked up again";

    game->drag({370, 220}, {764, 524}, 0.8);
    ASSERT_EQ(traced("sound cable plucker"), 1);
    game->wait(2);
    // A tap without a drag sends the clamp back to its home, which therefore has to be the place
    // where it came to rest.
    game->tap({350, 460});
    game->wait(0.3);
    EXPECT_LT(distance(clamp("Blue"), {178, 371}), 1) << "not where it slid in";
    game->drag({350, 460}, {675, 632}, 0.8);
    EXPECT_EQ(traced("sound cable plucker"), 2);
}

// The clamp keeps to the finger where it was taken, so that a touch on its jaws does not fasten it at once.
TEST_F(Level06Test, AClampIsCarriedToItsTerminalFromWhereItLies) {
    switchTheTesterOn();
    game->wait(2.2);
    game->tap({223, 357});
    game->wait(2);
    const Point home = clamp("Red"), onTheJaws{505, 330};
    game->down(onTheJaws);
    game->move(onTheJaws + Point{30, 20}, 0.2);
    // The clamp moves by as much as the finger does and does not jump to it.
    EXPECT_LT(distance(clamp("Red"), home + Point{30, 20}), 1);
    EXPECT_EQ(traced("sound cable plucker"), 0);

    game->move(onTheJaws + Point{250, 180}, 0.5);
    EXPECT_EQ(traced("sound cable plucker"), 1) << "on the terminal";
}

}  // namespace
