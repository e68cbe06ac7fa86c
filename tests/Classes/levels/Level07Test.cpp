/*
 * Covers the breakdown on the road, where the hook is fastened to the car, and the repair in the
 * engine bay. breakDown() and openEngineBay() each wait for a spoken or played sound and then a
 * little longer, until the scene takes touches. The road tests compare positions in world
 * coordinates, so that they hold on each screen size. Two garage tests let toddler() play the
 * repair to its end and then read the bars and the trace.
 */
#include <algorithm>
#include <cmath>

#include "kit/TowTruck.h"
#include "levels/level07/Phase7_View2_GarageView.h"
#include "support/GameTest.h"

namespace {

class Level07Test : public GameTest {
protected:
    /// Drives until the wheel comes off, and waits until the hook may be dragged.
    void breakDown() {
        game->level(7);
        // The knob is looked up because its place depends on the screen; pushing it 20 to the
        // right is enough to drive.
        game->down(sprite("joystick-ball.png")->worldPosition());
        game->move(game->finger() + Point{20, 0}, 0.2);
        ASSERT_TRUE(game->until(30, "sound Tow Truck break"));
        game->up();
        game->wait(6.2);
    }

    void openEngineBay() {
        openLayer<Phase7_View2_GarageView>();
        ASSERT_TRUE(game->until(14, "sound DR.OLVO NEEDS TO FIND OUT"));
        game->wait(0.5);
        tap(*sprite("Indication2.png"));
        const Ref<Sprite> cap = sprite("phase7_garage_Zoom_Oil_Tank_1_Cap.png");
        // The cap appears some time after the tap on the ring, and the tests look for it straight
        // away.
        ASSERT_TRUE(game->until(15, [&] { return cap->isShown(); }));
    }

    static Point fingertip() { return sprite("Common_Indication_Hand.png")->worldPosition() + Point{-28, 42}; }
};

TEST_F(Level07Test, TheHandTheRopeAndTheRingFindTheHookAndTheCarOnEveryScreen) {
    for (const Size frame : {Size{1024, 768}, Size{960, 640}, WidePhone}) {
        SCOPED_TRACE(frame.width);
        relaunch({.frame = frame});
        breakDown();
        const Ref<TowTruck> truck = replay::find<TowTruck>();
        const Point hook = truck->PulleySprite->worldPosition();
        // A point in the rope's own coordinates, so the result includes its present turn and
        // length.
        const Point ropeEnd = truck->RopeSprite->toWorld({0, 7});
        EXPECT_NEAR(hook.x, truck->RopeSprite->worldPosition().x, 10) << "it hangs straight down";
        EXPECT_LT(distance(ropeEnd, hook), 1);
        EXPECT_LT(distance(fingertip(), hook), 30);

        game->down(hook);
        const Point ring = sprite("Indication2.png")->worldPosition();
        // The place for the hook is fixed on the car. It is converted again after the pull,
        // because the car has been lifted by then and the old world position no longer fits.
        const Point onTheCar = sprite("phase7_car_Wheel.png")->parent()->toWorld({262, 60});
        EXPECT_LT(distance(ring, onTheCar), 1);
        game->move(ring, 0.5);
        game->wait(2.5);
        EXPECT_EQ(traced("Tow Truck Car pull with rope"), 1);
        const Point lifted = sprite("phase7_car_Wheel.png")->parent()->toWorld({262, 60});
        EXPECT_LT(distance(truck->RopeSprite->toWorld({0, 7}), lifted), 20);
    }
}

TEST_F(Level07Test, TheHandComesBackWhenTheHookIsLetGoOrPulledTooFar) {
    breakDown();
    const Ref<Sprite> hook = replay::find<TowTruck>()->PulleySprite, hand = sprite("Common_Indication_Hand.png");
    const Point rest = hook->worldPosition();
    // The first finger lets the hook go short of the car, the second pulls it too far to the left.
    // Both have to end the same way, with the hook at rest and the hand in sight.
    for (const Point finger : {Point{300, 500}, Point{50, 500}}) {
        game->down(rest);
        EXPECT_FALSE(replay::canBeSeen(*hand));
        game->move(finger, 0.3);
        game->up();
        game->wait(0.3);
        EXPECT_TRUE(replay::canBeSeen(*hand));
        EXPECT_LT(distance(hook->worldPosition(), rest), 1);
    }
}

TEST_F(Level07Test, ATapDuringTheFadeLeavesNeitherTheCapNorTheBottleFaint) {
    openEngineBay();
    const Ref<Sprite> cap = sprite("phase7_garage_Zoom_Oil_Tank_1_Cap.png");
    tap(*cap);
    // Long enough for the fade to have ended, so an opacity below 255 would mean that the tap had
    // cut it short.
    game->wait(1.5);
    EXPECT_EQ(traced("lead open"), 1);
    EXPECT_EQ(cap->opacity(), 255);
    EXPECT_EQ(sprite("phase7_garage_Zoom_OIl1_Bottle.png")->opacity(), 255);
}

TEST_F(Level07Test, TheBarsFillTwoPoursArePraisedAndTheNewTyreMatchesTheOldOne) {
    openEngineBay();
    ASSERT_TRUE(game->toddler(1200));
    const auto bars =
        replay::findAll<ProgressBar>(sprite("phase7_garage_Zoom_Zoom_Body.png")->parent()->shared_from_this());
    // Checked first, because the loop below would pass without a single bar.
    EXPECT_EQ(bars.size(), 3u);
    for (const Ref<ProgressBar>& bar : bars) EXPECT_EQ(bar->percentage(), 100);
    EXPECT_THAT(game->details("loop"), testing::Contains("oil & coolant pour.mp3").Times(2));
    EXPECT_THAT(game->details("loop"), testing::Contains("liquid pour.mp3").Times(1));
    EXPECT_EQ(traced("sound VERY GOOD"), 2);
    for (const Ref<Sprite>& wheel : replay::spritesOf("phase7_garage_Car_wheel.png")) EXPECT_EQ(wheel->scaleX(), 1);
}

TEST_F(Level07Test, TheNarratorAsksForTheTyreAsItsStepBegins) {
    openEngineBay();
    ASSERT_TRUE(game->toddler(1200));
    const auto startOf = [&](const char* line) {
        // Finds the first time the line occurs. If it is missing the answer is NAN, which is near
        // to nothing, so the check below fails even when both lines are absent.
        const auto found = std::ranges::find(game->trace(), line, &replay::TraceLine::detail);
        return found == game->trace().end() ? NAN : found->seconds;
    };
    EXPECT_NEAR(startOf("LET'S PUT THE NEW TYRE .mp3"), startOf("7. eye up thinking.mp3"), 0.05);
}

}  // namespace
