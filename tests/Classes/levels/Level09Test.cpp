/*
 * Plays level 9, on the road and in the garage, and checks when a touch counts and when it must
 * not. The garage tests follow a fixed script: raise the tank, hammer, weld, put the tank back,
 * then fuel. raiseTheTank and hammerAndLightTheTorch cover its first steps and must run in that
 * order. The waits between gestures matter as much as the points, since a ring or tool answers
 * only once the work before it is over.
 */
#include "levels/level09/Phase9_View2_GarageView.h"
#include "support/GameTest.h"

namespace {

struct Level09 : GameTest {
    // Hidden skeletons are passed over even if they play the animation. The result is null when
    // none fits, so it also serves as a yes or no.
    static Ref<SkeletonAnimation> skeletonPlaying(const std::string& animation) {
        for (const auto& skeleton : replay::findAll<SkeletonAnimation>()) {
            if (skeleton->isShown() && skeleton->currentAnimation(MainTrack) == animation) return skeleton;
        }
        return nullptr;
    }

    /// Taps a ring's place before the ring shows, which must go unheard, and again when it does.
    void tapEarlyThenInTime(Point place, const std::string& answer) {
        // The sound may have been heard before, so the answers are counted from here. The tap
        // after 1 second must leave the count alone, and the one 4.5 seconds later must raise it
        // by exactly one.
        const int answers = traced(answer);
        game->wait(1);
        game->tap(place);
        EXPECT_EQ(traced(answer), answers) << answer;
        game->wait(4.5);
        game->tap(place);
        EXPECT_EQ(traced(answer), answers + 1) << answer;
    }

    void raiseTheTank() {
        openLayer<Phase9_View2_GarageView>();
        game->wait(28);
        game->tap(DownSwitch);
        game->wait(5);
        game->tap({241, 287});
    }

    void hammerAndLightTheTorch() {
        game->wait(8);
        game->drag({871, 257}, {423, 195});
        game->wait(10);
        game->drag({902, 211}, {600, 85});
    }

    static constexpr Point DownSwitch{114, 462}, OnTorch{640, 315};

    void moveAbout(Point point, int times) {
        // Odd moves go 5 up and even ones back to the point, so each move really changes the
        // finger's place: three moves give offsets of 5, 0, 5. The finger must already be down.
        for (int move = 1; move <= times; ++move) game->move(point + Point{0, move % 2 * 5.f});
    }
};

TEST_F(Level09, TheBrokenCarBrakesAsTheRoadStops) {
    game->level(9);
    game->down({908, 134});
    game->move({960, 134});
    ASSERT_TRUE(game->until(30, "sound hammer"));
    game->wait(3);
    EXPECT_TRUE(skeletonPlaying("Break"));
}

TEST_F(Level09, OnceTheBridgeIsInSightTheCarDrivesOnWithoutTheJoystick) {
    game->level(9);
    const auto knob = sprite("joystick-ball.png");
    const Point rest = knob->worldPosition();
    game->down(rest);
    game->move(rest + Point{50, 0}, 0.3);
    // The fading knob is the sign that the car has taken over. Letting go and then dragging
    // backwards must now neither sound a tap nor stop the engine.
    ASSERT_TRUE(game->until(10, [&] { return knob->opacity() < 255; }));
    game->up();
    const int taps = traced("sound Tap button");
    game->drag(rest, rest + Point{-50, 60});

    EXPECT_TRUE(game->until(15, "sound A AW WHAT HAPPEND"));
    EXPECT_EQ(traced("sound Tap button"), taps);
    EXPECT_EQ(traced("stop Car sound 02"), 0);
}

TEST_F(Level09, TheMechanicPointsTowardsTheCar) {
    openLayer<Phase9_View2_GarageView>();
    ASSERT_TRUE(game->until(35, [] { return skeletonPlaying("show_right_side") != nullptr; }));
    game->wait(1);
    const auto mechanic = skeletonPlaying("show_right_side");
    // The bone is converted to world coordinates, so a mirrored rig is measured as it is seen: the
    // hand has to be more than 100 left of the mechanic's own x.
    EXPECT_LT(mechanic->toWorld(mechanic->bone("left-hand")->position).x, mechanic->x() - 100);
}

TEST_F(Level09, TheWeldTakes125MovesAndPausesUntilTheTorchIsTakenAgain) {
    constexpr Point BesideTorch{100, 100};
    raiseTheTank();
    hammerAndLightTheTorch();
    ASSERT_EQ(traced("loop gas welding"), 1);

    // 100 moves on the torch count and 50 beside it do not, and lifting the finger keeps the
    // tally. The next 24 make 124, so the welding still sounds, and one more makes 125 and stops
    // it. Had the 50 counted, it would have stopped long before.
    for (const auto& [point, moves] : {std::pair{OnTorch, 100}, {BesideTorch, 50}}) {
        game->down(point);
        moveAbout(point, moves);
        game->up();
    }
    game->down(OnTorch);
    moveAbout(OnTorch, 24);
    EXPECT_EQ(traced("stop gas welding"), 0);
    moveAbout(OnTorch, 1);
    EXPECT_EQ(traced("stop gas welding"), 1);
}

TEST_F(Level09, ARingTakesNoTapUntilTheWorkBeforeItIsOver) {
    openLayer<Phase9_View2_GarageView>();
    // Fetched while it still has this picture; the reference follows the same sprite when its
    // picture changes to the welded one.
    const Ref<Sprite> tank = sprite("phase9_garage_carpetrol-tank.png");
    game->wait(28);
    game->tap(DownSwitch);
    tapEarlyThenInTime({241, 287}, "sound open tank window pop up");

    hammerAndLightTheTorch();
    game->down(OnTorch);
    moveAbout(OnTorch, 125);
    game->up();
    tapEarlyThenInTime({307, 489}, "sound tank put");
    EXPECT_EQ(tank->imageName(), "phase9_garage_carpetrol-tank_welded.png");

    game->wait(4);
    game->tap(DownSwitch);
    tapEarlyThenInTime({215, 346}, "sound fuel lead open");

    game->wait(1);
    game->drag({109, 154}, {95, 286});
    tapEarlyThenInTime({165, 346}, "sound fuel lead close");
}

TEST_F(Level09, AToolLetGoTooEarlyGoesBackToItsPlaceAndIsOfferedAgain) {
    // Lets the tool go 60 left and 40 below where it was grabbed. The grab point and the home
    // differ, since home is the sprite's position and not the place touched. The use must not have
    // been traced at all yet, so this has to run before the tool's real drag.
    const auto letGoTooEarly = [&](const char* picture, Point from, Point home, const std::string& use) {
        const Ref<Sprite> tool = sprite(picture);
        game->drag(from, from + Point{-60, -40}, 0.3);
        game->wait(0.5);
        EXPECT_EQ(tool->position(), home) << picture;
        EXPECT_EQ(traced(use), 0) << picture;
    };
    raiseTheTank();

    game->wait(8);
    letGoTooEarly("phase9_garage_hammer.png", {871, 257}, {822, 90}, "sound hammer");
    // Dragging from the same point again shows that the tool can still be taken after going back.
    game->drag({871, 257}, {423, 195});
    game->wait(10);
    letGoTooEarly("phase9_garage_welding-machin.png", {902, 211}, {881, 26}, "loop gas welding");
    game->drag({902, 211}, {600, 85});
    game->down(OnTorch);
    moveAbout(OnTorch, 125);
    game->up();

    game->wait(4.5);
    game->tap({307, 489});
    game->wait(4);
    game->tap(DownSwitch);
    game->wait(5.5);
    game->tap({215, 346});
    game->wait(1.1);
    letGoTooEarly("phase9_garage_patrol_pipe.png", {109, 154}, {84, 141}, "loop Fuel fill");
    game->drag({109, 154}, {95, 286});
    EXPECT_EQ(traced("loop Fuel fill"), 1);
}

}  // namespace
