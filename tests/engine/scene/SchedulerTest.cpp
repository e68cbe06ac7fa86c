/*
 * Checks timers, the order of work within a tick and how frame times become ticks. Counter
 * supplies member functions to schedule and counts their runs. Most tests step with pass or ticks,
 * while those about displays and clocks call director.advance with the raw length of a frame.
 * Logic runs at 60 ticks a second, from which the expected counts follow.
 */
#include <cmath>

#include "Stage.h"

namespace velkit {
namespace {

struct Counter : Node {
    void count() { ++runs; }
    void again() {
        // Schedules itself after the first and second runs and stops at the third.
        if (++runs < 3) scheduleOnce(&Counter::again, 1);
    }
    void quit() {
        ++runs;
        unschedule(&Counter::quit);
    }
    int runs = 0;
};

struct Schedules : Stage {
    Ref<Counter> counter = scene->addChild(std::make_shared<Counter>());
};

// An interval of 0.01 s is shorter than a tick, so some ticks run it twice; an interval of 0 runs
// once a tick. Ten repeats follow a first run, making 11. With a first delay of 6 s the runs fall
// at 6, 7.5 and 9 s.
TEST_F(Schedules, RepeatingTimersCarryTheirRemainder) {
    const struct {
        float interval;
        unsigned repeats;
        float firstDelay;
        int runsInTenSeconds;
    } cases[] = {{0.1f, Forever, 0, 100},
                 {0.01f, Forever, 0, 1000},
                 {0, Forever, 0, 600},
                 {0.1f, 10, 0, 11},
                 {1.5f, Forever, 6, 3}};
    for (const auto& each : cases) {
        counter->runs = 0;
        // Needed between cases, as scheduling a function that is still pending would keep the old
        // timer.
        counter->unscheduleAll();
        counter->schedule(&Counter::count, each.interval, each.repeats, each.firstDelay);
        pass(10);
        EXPECT_EQ(counter->runs, each.runsInTenSeconds) << each.interval;
    }
}

TEST_F(Schedules, SchedulingAPendingFunctionAgainKeepsItsTimer) {
    counter->scheduleOnce(&Counter::count, 1);
    pass(0.5f);
    // Changes nothing: the run stays due at 1 s, and none follows at 5 s.
    counter->scheduleOnce(&Counter::count, 5);
    pass(0.5f);
    EXPECT_EQ(counter->runs, 1);
    pass(10);
    EXPECT_EQ(counter->runs, 1);
}

// The timer of a single run has to be gone before its function is called, or the new one made
// inside would count as already pending. An interval of 0.001 s fits a tick many times, so quit
// also shows that unscheduling takes effect within the tick.
TEST_F(Schedules, AFunctionMayRescheduleOrUnscheduleItself) {
    counter->scheduleOnce(&Counter::again, 1);
    pass(10);
    EXPECT_EQ(counter->runs, 3);
    counter->schedule(&Counter::quit, 0.001f);
    pass(1);
    EXPECT_EQ(counter->runs, 4);
}

TEST_F(Schedules, NothingRunsOffStageAndRemovalEndsEverythingBelow) {
    const Ref<Node> parent = Node::create();
    const Ref<Counter> child = parent->addChild(std::make_shared<Counter>());
    child->schedule(&Counter::count);
    ticks(5);
    scene->addChild(parent);
    ticks(2);
    // Removal drops the child's timer for good, so adding the parent again does not revive it and
    // only the two ticks on stage count.
    parent->removeFromParent();
    scene->addChild(parent);
    ticks(5);
    EXPECT_EQ(child->runs, 2);
}

TEST_F(Schedules, ATickRunsActionsThenUpdatesThenSchedules) {
    struct Updater : Node {
        explicit Updater(std::string& notes) : notes(notes) { setUpdating(true); }
        void update(float) override { notes += "update "; }
        std::string& notes;
    };
    // Set up in the reverse of the expected order, so that the order of registration cannot
    // produce the right result.
    scene->scheduleOnce([this] { notes += "schedule"; }, 0);
    scene->addChild(std::make_shared<Updater>(notes), -1);
    counter->run(note("action "));
    ticks(1);
    EXPECT_EQ(notes, "action update schedule");
}

TEST_F(Schedules, LogicKeepsItsPaceOnAnyDisplayAndCatchesUpLittleAfterAStall) {
    counter->schedule(&Counter::count);
    for (const int rate : {30, 60, 144}) {
        counter->runs = 0;
        for (int frame = 0; frame < 10 * rate; ++frame) director.advance(1.0 / rate);
        EXPECT_NEAR(counter->runs, 600, 1);
    }
    counter->runs = 0;
    director.advance(30);
    // 30 s would be 1800 ticks; the backlog is dropped rather than run in one frame.
    EXPECT_LE(counter->runs, 5);
}

TEST_F(Schedules, AHostClockThatIsBrokenOrRunsBackwardsGivesOneTickAFrame) {
    counter->schedule(&Counter::count);
    for (const double broken : {std::nan(""), -1.0, -HUGE_VAL}) {
        counter->runs = 0;
        director.advance(broken);
        EXPECT_EQ(counter->runs, 1) << broken;
        // The bad value must not stay in the time carried over: a NaN would spoil each later sum.
        // 60 good frames after the one tick make 61.
        for (int frame = 0; frame < 60; ++frame) director.advance(1.0 / 60);
        EXPECT_EQ(counter->runs, 61) << broken << " has upset the clock";
    }
}

TEST_F(Schedules, AFrozenNodeStandsStillWithAllBelowItAndStillHoldsItsPlace) {
    struct Updater : Counter {
        Updater() { setUpdating(true); }
        void update(float) override { ++updates; }
        int updates = 0;
    };
    const Ref<Updater> child = counter->addChild(std::make_shared<Updater>());
    child->schedule(&Counter::count);
    child->run(moveBy(1, {60, 0}));
    ticks(30);
    counter->freeze();
    // An action begun after the freeze, on a node added after it, has to wait as well.
    child->addChild(Node::create())->run(note("late"));
    ticks(60);
    EXPECT_EQ(child->runs, 30);
    EXPECT_EQ(child->updates, 30);
    // 60 units in a second is 1 a tick, so 30 ticks leave it at 30.
    EXPECT_FLOAT_EQ(child->x(), 30);
    EXPECT_EQ(notes, "");
    EXPECT_TRUE(child->isOnStage());
}

}  // namespace
}  // namespace velkit
