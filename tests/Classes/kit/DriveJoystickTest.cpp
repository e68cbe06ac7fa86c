/*
 * Plays finger gestures on a small road scene and checks how the road scrolls, how the car steers,
 * when the hint hand shows and when a road event fires. Road is the joystick scene under test and
 * notes where the road stood at each event. Driving opens it, puts the finger on the joystick and
 * measures speed as the distance the road layer moves in a given time.
 */
#include "kit/DriveJoystick.h"
#include "support/GameTest.h"

namespace {

/// A bare road with a landmark at 1000, and an event 200 before it.
struct Road : DriveJoystick {
    explicit Road(ReleaseMode mode) : DriveJoystick(1) {
        addHintLayer(1);
        const Ref<Layer> landmark = addLayer(road, at(1000, 0));
        addJoystick({.vehicle = car,
                     .runAnimation = "Car_Run_Eb",
                     .brakeAnimation = "Break",
                     .scrollLayers = {{road, -40}},
                     .roadLayer = road,
                     .releaseMode = mode,
                     .roadEvents = {{.threshold = 200, .landmark = landmark, .action = [this] { arrive(); }}}});
    }

    void arrive() {
        arrivals.push_back(road->x());
        block();
    }

    using DriveJoystick::JoystickKnob;
    // The road and the car are built by their initialisers, before the constructor's body hands
    // them to addJoystick.
    Ref<Layer> road = addLayer(this);
    Ref<SkeletonAnimation> car = addSkeleton(this, "Body", at(200, 200));
    std::vector<float> arrivals;
};

struct Driving : GameTest {
    Ref<Road> open(ReleaseMode mode = RecentreWhenDriving) {
        return openEmptyScene()->addChild(std::make_shared<Road>(mode));
    }
    void pull(Point to) {
        game->down({911, 132});
        game->move(to);
    }
    float travelIn(const Road& scene, double seconds) {
        // The first 0.2 s after a gesture stay out of the measurement.
        game->wait(0.2);
        const float before = scene.road->x();
        game->wait(seconds);
        // The road slides towards negative x as the vehicle advances, so this order gives a
        // positive distance.
        return before - scene.road->x();
    }
};

TEST_F(Driving, TheKnobStartsAndBrakesTheVehicleAndSoDoesLettingGo) {
    const Ref<Road> scene = open();
    pull({870, 200});
    EXPECT_EQ(travelIn(*scene, 0.5), 0);
    EXPECT_EQ(scene->car->y(), 200) << "a standing vehicle does not steer";

    // The first round brakes by pulling back from 880 to 870, the second by lifting the finger;
    // hence two starts and two stops of the engine sound.
    for (const bool letsGo : {false, true}) {
        game->move({880, 132});
        EXPECT_NEAR(travelIn(*scene, 0.5), 200, 0.1);
        letsGo ? game->up() : game->move({870, 132});
        EXPECT_EQ(travelIn(*scene, 0.5), 0);
    }
    EXPECT_EQ(traced("loop Car sound 02.mp3"), 2);
    EXPECT_EQ(traced("stop Car sound 02.mp3"), 2);
}

TEST_F(Driving, OnAWidePhoneTheWholeJoystickIsOnScreenUnderTheHand) {
    relaunch({.frame = WidePhone});
    game->level(3);
    EXPECT_LE(replay::screenBox(*sprite("joystick.png")).right(), 1024);
    const Point fingertip = sprite("Common_Indication_Hand.png")->worldPosition() + Point{-28, 42};
    EXPECT_LT(distance(fingertip, sprite("joystick-ball.png")->worldPosition()), 10);
}

TEST_F(Driving, TheHandComesBackToAStandingVehicleButNotToABlockedOne) {
    const Ref<Road> scene = open();
    const Ref<Sprite> hand = sprite("Common_Indication_Hand.png");
    const auto handShows = [&] {
        return game->until(6, [&] { return hand->scaleX() > 0 && replay::canBeSeen(*hand); });
    };
    game->tap({911, 132});
    EXPECT_FALSE(replay::canBeSeen(*hand));
    EXPECT_TRUE(handShows());

    pull({950, 132});
    game->wait(3);
    game->up();
    // Makes sure the event has blocked the joystick; without it the missing hand would prove
    // nothing.
    ASSERT_EQ(scene->arrivals.size(), 1u);
    EXPECT_FALSE(handShows());
}

TEST_F(Driving, SteeringKeepsToTheLane) {
    const Ref<Road> scene = open();
    pull({950, 132});
    // The car starts at 200. A finger at 170 takes it up to 220 and no further, one at 80 down to
    // 165.
    for (const auto [fingerY, limit] : {Point{170, 220}, Point{80, 165}}) {
        game->move({950, fingerY});
        game->wait(0.7);
        EXPECT_EQ(scene->car->y(), limit);
    }
}

TEST_F(Driving, ARoadEventFiresOnceAndTheVehicleThenDrivesOnByItself) {
    for (const ReleaseMode mode : {RecentreFirst, RecentreAlways, RecentreWhenDriving}) {
        // A fresh launch for each mode, since the sound count below has to go from 1 back to 0 in
        // the last round.
        relaunch({});
        const Ref<Road> scene = open(mode);
        pull({950, 132});
        game->wait(3);
        game->up();
        EXPECT_NEAR(travelIn(*scene, 1), 400, 0.1);
        // The landmark at 1000 is 200 from the origin when the road stands at -800. The range of
        // -799 to -841 lets the event come up to about 40 late, but not early, and the single
        // element shows that it fired once.
        EXPECT_THAT(scene->arrivals, testing::ElementsAre(testing::FloatNear(-820, 21)));
        EXPECT_EQ(scene->JoystickKnob->x() == 961, mode != RecentreWhenDriving);
        EXPECT_EQ(traced("stop Car sound 02.mp3"), mode == RecentreAlways ? 1 : 0);
    }
}

}  // namespace
