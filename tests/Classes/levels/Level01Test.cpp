#include "levels/level01/Phase1_View1_CarMove.h"
#include "levels/level01/Phase1_View2_GarageView.h"
#include "support/GameTest.h"

namespace {

struct Level01 : GameTest {
    void playUntilThePipeIsOffered() {
        openLayer<Phase1_View2_GarageView>();
        const struct {
            double wait;
            Point from, to;
        } gestures[] = {{15, {167, 345}, {167, 345}}, {2, {472, 522}, {472, 522}},  {17, {114, 555}, {114, 555}},
                        {3, {554, 373}, {554, 373}},  {2, {600, 690}, {600, 212}},  {6, {820, 364}, {356, 239}},
                        {7, {801, 324}, {436, 399}},  {9.5, {554, 373}, {554, 373}}};
        for (const auto& [wait, from, to] : gestures) {
            game->wait(wait);
            game->drag(from + wideShift(), to + wideShift());
        }
        game->wait(3);
    }

    static Point fingertip() { return sprite("Common_Indication_Hand.png")->worldPosition() + Point{-28, 42}; }
    static Point ropeEnd() { return replay::spritesOf("phase1_Rope.png").back()->toWorld({0, 7}); }
};

TEST_F(Level01, OnAPhoneTheRopeEndsAtTheHookWhichMustBePulledToTheCar) {
    relaunch({.frame = WidePhone});
    openLayer<Phase1_View1_CarMove>();
    game->down(sprite("joystick-ball.png")->worldPosition());
    game->move(game->finger() + Point{20, 0}, 0.2);
    ASSERT_TRUE(game->until(20, "AW HE DID NOT SEE THE NAIL"));
    game->up();
    game->wait(16);
    EXPECT_LT(distance(fingertip(), sprite("phase1_view2_Ladder_1.png")->worldPosition()), 20);
    game->tap(fingertip());

    game->down({506, 278});
    game->move({490, 260}, 0.2);
    EXPECT_LT(distance(ropeEnd(), game->finger()), 2);
    EXPECT_EQ(traced("pull with rope"), 0);
    game->move({453, 200}, 0.3);
    EXPECT_EQ(traced("pull with rope"), 1);

    ASSERT_TRUE(game->until(12, "scene Phase1_View2_GarageView"));
    game->wait(15);
    EXPECT_LT(distance(ropeEnd(), sprite("Pully.png")->worldPosition()), 2);
}

TEST_F(Level01, OnAWidePhoneTheHandFindsAPipeThatWasLeftBentAndThePipeJoinsAtTheRing) {
    relaunch({.frame = WidePhone});
    playUntilThePipeIsOffered();
    game->drag(fingertip(), Point{910, 420} + wideShift());
    game->drag(fingertip(), Point{581, 335} + wideShift());
    EXPECT_EQ(traced("sound air pipe joint.mp3"), 1);
}

}  // namespace
