#include <map>

#include "levels/level01/Phase1_View1_CarMove.h"
#include "levels/level01/Phase1_View2_GarageView.h"
#include "support/GameTest.h"

namespace {

struct Gesture {
    double wait;
    Point from, to;
};

/// The garage as the hand and the ring ask for it, from the truck's arrival until the tyre is back on.
constexpr Gesture GarageUntilTheTyreIsBack[] = {
    {15, {167, 345}, {167, 345}},  // the ramp
    {2, {472, 522}, {472, 522}},   // the car comes down
    {17, {114, 555}, {114, 555}},  // the lift goes up
    {3, {554, 373}, {554, 373}},   // the tyre comes off
    {2, {600, 690}, {600, 212}},   // the swipe that finds the nail
    {6, {820, 364}, {356, 239}},   // the pliers
    {7, {801, 324}, {436, 399}},   // the glue
    {9.5, {554, 373}, {554, 373}}  // the tyre goes back on
};
constexpr int UntilTheCloseUp = 4;

struct Level01 : GameTest {
    void playGarage(int gestures = std::size(GarageUntilTheTyreIsBack)) {
        openLayer<Phase1_View2_GarageView>();
        for (const auto& [wait, from, to] : std::span(GarageUntilTheTyreIsBack).first(gestures)) {
            game->wait(wait);
            game->drag(from + wideShift(), to + wideShift());
        }
    }
    void playUntilThePipeIsOffered() {
        playGarage();
        game->wait(3);
    }

    void driveOff() {
        game->wait(4);
        game->down(sprite("joystick-ball.png")->worldPosition());
        game->move(game->finger() + Point{20, 0}, 0.2);
    }

    static Point fingertip() { return sprite("Common_Indication_Hand.png")->worldPosition() + Point{-28, 42}; }
    static Point ropeEnd() { return replay::spritesOf("phase1_Rope.png").back()->toWorld({0, 7}); }
    /// The truck's hook and the car's ring are the same picture; the ring is drawn twice as large.
    static Ref<Sprite> hookOrRing(bool ring) {
        for (const Ref<Sprite>& each : replay::spritesOf("phase1_Pully.png")) {
            if ((each->scaleX() > 1) == ring) return each;
        }
        throw std::runtime_error("no hook");
    }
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

TEST_F(Level01, TheCarRollsOverTheNailByItselfAndTheTowAsksForTheRampBeforeTheHook) {
    openLayer<Phase1_View1_CarMove>();
    driveOff();
    const Ref<Sprite> nail = sprite("Phase1_Popup_Nail_on_Road.png");
    ASSERT_TRUE(game->until(20, [&] { return nail->isVisible(); }));

    // Letting go now neither brakes nor stops the road: the car runs over the nail whatever the finger does.
    game->up();
    const Node& road = *nail->parent();
    const float roadAtTheNail = road.x();
    const auto& car = dynamic_cast<const SkeletonAnimation&>(*hookOrRing(true)->parent());
    EXPECT_EQ(car.currentAnimation(MainTrack), "Car_Run_Eb");
    EXPECT_EQ(sprite("joystick-ball.png")->position(), at(961, 132));
    game->wait(3);
    EXPECT_LT(road.x(), roadAtTheNail - 700);
    ASSERT_TRUE(game->until(1, "sound Neil pull in tyre"));

    // The truck drives past and stops: its ramp does not open yet.
    ASSERT_TRUE(game->until(10, "sound Tow Truck break"));
    const Ref<Sprite> ladder = sprite("phase1_view2_Ladder_1.png"), hook = hookOrRing(false);
    const int taps = traced("sound Tap button");
    tap(*ladder);
    EXPECT_EQ(traced("sound Tap button"), taps);

    // Backed up to the car, it does; a hook pulled beyond the rope's reach drops back, even if the finger then
    // goes on to the car.
    ASSERT_TRUE(game->until(8, "sound Tow Truck break"));
    tap(*ladder);
    ASSERT_TRUE(game->until(1, "sound particle 1"));
    const Point home = hook->worldPosition();
    const Ref<Sprite> towRope = replay::spritesOf("phase1_Rope.png").back();
    game->down(home);
    game->move(home + Point{60, 60}, 0.3);
    EXPECT_NE(hook->worldPosition(), home);
    game->move(home + Point{150, 100}, 0.3);
    EXPECT_EQ(hook->worldPosition(), home);
    EXPECT_EQ(towRope->scaleX(), 0);
    game->move(hookOrRing(true)->worldPosition(), 0.5);
    game->up();
    EXPECT_EQ(traced("pull with rope"), 0);

    game->drag(home, hookOrRing(true)->worldPosition());
    EXPECT_EQ(traced("sound Tow Truck Car pull with rope"), 1);
    ASSERT_TRUE(game->until(12, "scene Phase1_View2_GarageView"));
    EXPECT_EQ(ladder->imageName(), "phase1_view2_Ladder_1.png");  // folded, as the truck arrives in the garage
}

TEST_F(Level01, OnlyALongSwipeDownOverTheTyreTurnsIt) {
    playGarage(UntilTheCloseUp);
    ASSERT_TRUE(game->until(3, "sound LET'S CHECK WHERE THE NAIL IS"));
    const Gesture misses[] = {
        {0.5, {628, 212}, {628, 700}},  // upwards
        {0.5, {628, 700}, {628, 450}},  // too short
        {0.5, {628, 740}, {628, 212}},  // from above the tyre's cover
        {0.5, {628, 700}, {900, 300}},  // out to the side
    };
    for (const auto& [wait, from, to] : misses) {
        game->wait(wait);
        game->drag(from, to, 0.8);
        EXPECT_EQ(traced("sound Tyre move"), 0) << from.y << " to " << to.x << ", " << to.y;
    }
    game->drag({628, 700}, {628, 212}, 0.8);
    EXPECT_EQ(traced("sound Tyre move"), 1);
}

TEST_F(Level01, OnAWidePhoneTheHandFindsAPipeThatWasLeftBentAndThePipeJoinsAtTheRing) {
    relaunch({.frame = WidePhone});
    playUntilThePipeIsOffered();
    game->drag(fingertip(), Point{910, 420} + wideShift());
    game->drag(fingertip(), Point{581, 335} + wideShift());
    EXPECT_EQ(traced("sound air pipe joint.mp3"), 1);
}

TEST_F(Level01, OnEveryScreenThePipeTurnsToTheFingerAndJoinsWhereItReachesTheValve) {
    for (const Size frame : {Size{1024, 768}, Size{960, 640}, WidePhone}) {
        relaunch({.frame = frame});
        playUntilThePipeIsOffered();
        const Ref<Sprite> pipe = sprite("Ph1_garage_Pipe_0.png");
        const Point anchor = pipe->worldPosition(), valve = Point{581, 335} + wideShift();
        game->down(fingertip());
        game->move(anchor + (valve - anchor) * 0.5f, 0.4);
        EXPECT_LT(distance(pipe->toWorld({0, pipe->contentSize().height / 2}), valve), 20) << frame.width;
        EXPECT_EQ(traced("sound air pipe joint"), 0) << frame.width;
        game->move(valve, 0.2);
        EXPECT_EQ(traced("sound air pipe joint"), 1) << frame.width;
    }
}

TEST_F(Level01, EveryLoopOfTheGarageHasEndedWhenTheNextButtonPulses) {
    playUntilThePipeIsOffered();
    game->drag(fingertip(), {581, 335});
    ASSERT_TRUE(game->until(5, "stop air fill with machine"));
    game->wait(1.7);
    game->tap(fingertip());
    ASSERT_TRUE(game->until(20, "end 1"));
    game->wait(1);

    std::map<std::string, int> playing;
    for (const std::string& file : game->details("loop")) ++playing[file];
    for (const std::string& file : game->details("stop")) {
        if (playing.contains(file)) --playing[file];
    }
    EXPECT_EQ(playing.size(), 3);
    for (const auto& [file, count] : playing) EXPECT_EQ(count, 0) << file;
}

}  // namespace
