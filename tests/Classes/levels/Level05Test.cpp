/*
 * Covers the night drive, the stop in the dark and the repair of the lamp in the garage. The tests
 * on the road begin with driveOff(), which leaves the finger on the knob; one of them lifts it and
 * pushes again to show that a parked car ignores it. The garage tests open their layer directly
 * and take their timing from the narrator's lines, since the drags work at fixed points and have
 * to follow the steps in order.
 */
#include <algorithm>

#include "levels/level05/Phase5_View2_GarageView.h"
#include "support/GameTest.h"

namespace {

class Level05Test : public GameTest {
protected:
    // The finger is not lifted, so the knob stays pushed and a later move steers.
    void driveOff() {
        game->down({908, 134});
        game->move({960, 134}, 0.3);
    }

    /// The backdrop, the road and the foreground.
    static std::vector<Node*> scenery() {
        // Each layer is found through a picture it holds. The pointers own nothing, so they are
        // fetched afresh for each check and not kept.
        return {sprite("phase5_view1_bg.png")->parent(), sprite("phase5_view1_road.png")->parent(),
                sprite("phase5_view1_front-grass.png")->parent()};
    }

    static Node& car() { return *sprite("phase5_back-red-light.png")->parent(); }
};

TEST_F(Level05Test, TheCloseUpHoldsItsScaleAndTheLayersThenLineUp) {
    game->level(5);
    driveOff();
    ASSERT_TRUE(game->until(10, [] { return car().scaleX() == 2; }));
    // The scale has to be exactly 2 and still be so half a second later; a zoom that merely passed
    // through 2 would have moved on.
    game->wait(0.5);
    for (const Node* layer : scenery()) EXPECT_EQ(layer->scaleX(), 2);

    ASSERT_TRUE(game->until(6, "loop Night ambiance"));
    for (const Node* layer : scenery()) EXPECT_NEAR(layer->x(), scenery().back()->x(), 0.1f);
}

TEST_F(Level05Test, TheParkedCarStandsStillUntilTheMorningEndsItsClicking) {
    game->level(5);
    driveOff();
    ASSERT_TRUE(game->until(30, [] { return scenery().back()->x() < -14400; }));
    game->move({960, 200});  // steering as the lights fail
    ASSERT_TRUE(game->until(1, "stop Car sound 02"));
    // Read after the engine has stopped, so this is the height at which the car was parked.
    // Pushing the knob again must neither change it nor start the engine loop a second time.
    const float lane = car().y();
    ASSERT_LT(lane, 300);

    game->up();
    driveOff();
    ASSERT_TRUE(game->until(12, "sound HM HM IT'S MORNING"));
    EXPECT_EQ(car().y(), lane);
    EXPECT_EQ(traced("loop Car sound 02"), 1);

    const int clicks = traced("sound Parking light on");
    // Makes sure that there was clicking at all; without it, an unchanged count after three
    // seconds would prove nothing.
    EXPECT_GE(clicks, 10);
    game->wait(3);
    EXPECT_EQ(traced("sound Parking light on"), clicks);
    EXPECT_FALSE(sprite("phase5_sight-light.png")->isVisible());
}

TEST_F(Level05Test, TheMorningHandPointsAtTheKnobOnAWidePhone) {
    relaunch({.frame = WidePhone});
    game->level(5);
    driveOff();
    ASSERT_TRUE(game->until(45, "sound HM HM IT'S MORNING"));
    // The offset leads from the sprite's position to the tip of its finger: a hand at (500, 100)
    // points at (472, 142).
    const Point fingertip = sprite("Common_Indication_Hand.png")->worldPosition() + Point{-28, 42};
    EXPECT_LT(distance(fingertip, sprite("joystick-ball.png")->worldPosition()), 15);
}

TEST_F(Level05Test, TheGarageTakesTheBackKeyAtOnce) {
    openLayer<Phase5_View2_GarageView>();
    game->back();
    EXPECT_TRUE(game->until(2, "scene Level_Screen"));
}

TEST_F(Level05Test, TheGlassFallsRightOutOfSight) {
    openLayer<Phase5_View2_GarageView>();
    ASSERT_TRUE(game->until(51, "sound LET'S REMOVE THEM"));
    game->drag({679, 316}, {842, 300});
    ASSERT_TRUE(game->until(4, "sound NEED TO OPEN IT FIRST"));
    // The glass reacts to this drag only after the line before it, so the two drags cannot change
    // places.
    game->drag({391, 410}, {703, 400});
    ASSERT_TRUE(game->until(2, "sound AW NEED TO CHANGE THE BULBS"));
    EXPECT_FALSE(replay::canBeSeen(*sprite("ph5_garage_light-glass.png")));
}

// The lamp shows burnt-out bulbs, which stay so when one is put back, until new ones are fitted.
TEST_F(Level05Test, TheOldBulbsLookBurntOutAndTheNewOnesDoNot) {
    const auto seen = [](const char* picture) {
        // Copies that are hidden or off the screen do not count, so the numbers are what the child
        // sees.
        return std::ranges::count_if(replay::spritesOf(picture),
                                     [](const auto& bulb) { return replay::canBeSeen(*bulb); });
    };
    const auto lampShows = [&](int burnt, int fresh) {
        EXPECT_EQ(seen("ph5_garage_bulb_burnt.png"), burnt);
        EXPECT_EQ(seen("ph5_garage_bulb.png"), fresh);
    };
    openLayer<Phase5_View2_GarageView>();
    ASSERT_TRUE(game->until(51, "sound LET'S REMOVE THEM"));
    game->drag({679, 316}, {842, 300});
    ASSERT_TRUE(game->until(4, "sound NEED TO OPEN IT FIRST"));
    game->wait(1.6);
    lampShows(2, 0);
    game->drag({391, 410}, {703, 400});
    ASSERT_TRUE(game->until(2, "sound AW NEED TO CHANGE THE BULBS"));

    game->wait(0.6);
    game->down({353, 431});
    // A short pull, let go before the bulb is out: it must look burnt in the hand and again after
    // it has gone back.
    game->move({400, 420}, 0.2);
    lampShows(2, 0);
    game->up();
    game->wait(1);
    lampShows(2, 0);
    game->drag({353, 431}, {703, 400}, 0.6);
    game->wait(1.8);
    game->drag({437, 441}, {703, 400}, 0.6);
    ASSERT_TRUE(game->until(2, "sound PUT NEW BULBS"));
    game->wait(2.2);
    // No new bulb has been dragged yet, but one is already in sight.
    lampShows(0, 1);

    game->drag({770, 427}, {394, 400}, 0.6);
    game->wait(2.4);
    game->drag({770, 427}, {337, 400}, 0.6);
    ASSERT_EQ(traced("sound VERY GOOD"), 1);
    game->wait(0.5);
    lampShows(0, 2);
}

}  // namespace
