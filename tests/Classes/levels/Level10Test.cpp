/*
 * Plays level 10 from its start, or its drive alone on an empty scene, and checks the walking
 * mechanic, the excavator's jobs and the way out by the back key. pushJoystick leaves the finger
 * down, so the caller has to let go with up() before it taps anything else. A drive on its own
 * reports its end through the callback given to create.
 */
#include "levels/level10/Phase10_View1_CarMove.h"
#include "support/GameTest.h"

namespace {

class Level10Test : public GameTest {
protected:
    /// The first skeleton on stage that plays this animation.
    static Ref<SkeletonAnimation> playing(const std::string& animation) {
        for (const auto& skeleton : replay::findAll<SkeletonAnimation>()) {
            if (skeleton->currentAnimation(MainTrack) == animation) return skeleton;
        }
        return nullptr;
    }

    void pushJoystick() {
        game->down({908, 134});
        game->move({960, 134}, 0.3);
    }

    /// Plays from the start until the first drive is on the screen.
    void buildDumper() {
        // The waits and points follow the level's own timing: one tap after 34.5 seconds, then
        // three parts dragged into place. If the closing line is missing, the assertion leaves
        // only this helper, not the test that called it.
        game->level(10);
        game->wait(34.5);
        game->tap({382, 379});
        game->wait(3);
        for (const auto& [from, to] :
             {std::pair<Point, Point>{{454, 651}, {384, 250}}, {{462, 667}, {376, 369}}, {{649, 696}, {609, 324}}}) {
            game->drag(from, to);
            game->wait(1.3);
        }
        ASSERT_TRUE(game->until(10, "NOW YOU CAN GO ON YOUR JOB"));
    }
};

TEST_F(Level10Test, TheMechanicFacesTheWayHeWalks) {
    game->level(10);
    ASSERT_TRUE(game->until(20, [] { return playing("walk_EB") != nullptr; }));
    const Ref<SkeletonAnimation> mechanic = playing("walk_EB");
    const float start = mechanic->x();
    game->wait(1);
    EXPECT_GT(mechanic->x(), start);
    // A negative scale mirrors the rig, so he looks right while his x grows.
    EXPECT_LT(mechanic->scaleX(), 0) << "his rig faces left";
}

TEST_F(Level10Test, AnExcavatorTappedWithoutPauseStillDoesEachJob) {
    openEmptyScene()->addChild(Phase10_View1_CarMove::create([] {}));
    pushJoystick();
    ASSERT_TRUE(game->until(12, "TIME TO TAKE SOME SOIL"));
    game->up();

    // None may be cut short by the end of the one before it.
    std::map<std::string, int> sightings;
    for (int taps = 0; taps < 600; ++taps) {
        game->down({257, 400});
        game->up();
        // Adding even a false result creates the entry, so a job that never plays is left with a
        // count of 0 and fails below instead of being skipped. Of 600 samples, each job must fill
        // more than 30; one cut short by the next would fill only a few.
        for (const char* job : {"1_back_walk", "1", "2_walk", "3"}) sightings[job] += playing(job) != nullptr;
    }
    for (const auto& [job, count] : sightings) EXPECT_GT(count, 30) << job;
    EXPECT_EQ(traced("sound VERY GOOD"), 1);
}

TEST_F(Level10Test, EveryTapCountsAsSoonAsTheHandAsksForIt) {
    bool isDone = false;
    openEmptyScene()->addChild(Phase10_View1_CarMove::create([&] { isDone = true; }));
    pushJoystick();
    ASSERT_TRUE(game->until(4, "LOOK THE EXCAVATOR"));
    game->up();

    const Ref<Sprite> hand = sprite("Common_Indication_Hand.png");
    for (int taps = 1; taps <= 6; ++taps) {
        ASSERT_TRUE(game->until(20, [&] { return replay::canBeSeen(*hand); }));
        game->wait(0.1);
        // The fingertip lies 28 left of and 42 above the sprite's position: a hand at {300, 200}
        // points at {272, 242}.
        game->tap(hand->worldPosition() + Point{-28, 42});
        game->wait(0.2);
        // The count must equal the number of taps, so each tap has to be heard within 0.2 seconds
        // and none may count twice.
        ASSERT_EQ(traced("sound particle 1"), taps);
    }
    EXPECT_TRUE(game->until(6, [&] { return isDone; }));
}

TEST_F(Level10Test, TheBackKeyLeavesADriveAndItsEngineBehind) {
    isPhase10Next = 1;  // as after an earlier visit
    buildDumper();
    // A weak pointer, so that the test does not itself keep the drive alive and expired() tells
    // whether it was freed.
    const std::weak_ptr drive = replay::find<Phase10_View1_CarMove>();
    pushJoystick();
    ASSERT_TRUE(game->until(4, "LOOK THE EXCAVATOR IS WAITING"));
    game->up();

    game->back();
    EXPECT_TRUE(game->until(0.1, "stop truck sound"));
    ASSERT_TRUE(game->until(2, "scene Level_Screen"));
    // Gives anything left over from the drive time to speak before the checks.
    game->wait(8);
    EXPECT_TRUE(drive.expired());
    EXPECT_EQ(traced("TIME TO TAKE SOME SOIL"), 0);
}

}  // namespace
