/*
 * Runs actions on the stage's node and moves time on with pass, in seconds, or ticks, at 60 a
 * second. Results are read from the node's properties or from notes, to which the note steps
 * append their text in the order they run. Several tests end or remove things halfway to pin down
 * who is still called.
 */
#include "Stage.h"

namespace velkit {
namespace {

using Actions = Stage;

/// Counts how often it is stopped, as an action that holds a sound would.
struct Held : Tween {
    Held(float seconds, int& stops) : Tween(seconds), stops(stops) {}
    void stop() override { ++stops; }
    // The count is a local of the test, so each Held must have been stopped for the last time
    // before that test returns.
    int& stops;
};

// Each action adds its own change since the tick before instead of setting a position worked out
// from its start. So x ends at 100 + 0 + 10 + 1000 = 1110 and y at 0 + 30 + 10 = 40.
TEST_F(Actions, MovesAddUpWithEachOtherAndWithAPositionSetMeanwhile) {
    node->run(moveBy(1, {100, 0}));
    node->run(jumpBy(0.7f, {0, 30}, 50, 2));
    node->run(bezierTo(0.9f, {500, 500}, {-300, 20}, {10, 10}));
    pass(0.5f);
    node->setX(node->x() + 1000);
    pass(0.5f);
    EXPECT_NEAR(node->x(), 1110, 0.01);
    EXPECT_NEAR(node->y(), 40, 0.01);
}

TEST_F(Actions, EveryEasingMovesWithoutALeapAndLandsExactly) {
    // The plus turns the lambda into a function pointer, giving the list one element type. The
    // wrappers also supply the second argument, which a plain pointer to the function could not
    // leave out.
    const auto elasticIn = +[](TweenPtr tween) { return easeElasticIn(std::move(tween), 2); };
    const auto elasticOut = +[](TweenPtr tween) { return easeElasticOut(std::move(tween)); };
    for (const auto ease : {easeIn, easeOut, easeBackIn, easeBackOut, easeBounceOut, elasticIn, elasticOut}) {
        // Starts and ends that floats cannot hold exactly: summed steps alone would miss the end
        // by a rounding error, and the ends are compared exactly.
        node->setPosition({0.1f, 0.7f});
        node->setScale(0.37f);
        node->run(spawn(ease(moveTo(7.3f, {100.3f, 403})), ease(scaleTo(0.33f, 1)), ease(fadeIn(0.21f))));
        while (node->isRunningActions()) {
            const float before = node->x();
            ticks(1);
            ASSERT_NEAR(node->x(), before, 5);
        }
        EXPECT_EQ(node->position(), (Point{100.3f, 403}));
        EXPECT_EQ(node->scaleX(), 1);
        EXPECT_EQ(node->opacity(), 255);
    }
}

// 1000 delays of 0.03 s make 30 s or 1800 ticks. Each is 1.8 ticks long, so rounding each up to
// whole ticks would take 2000.
TEST_F(Actions, LongChainsDoNotDriftAndInstantStepsRunInOrderWithinTheTick) {
    node->run(sequence(repeat(1000, delay(0.03f)), note("a"), delay(0), note("b"), moveBy(0, {1, 0}), note("c")));
    ticks(30 * 60 - 1);
    EXPECT_EQ(notes, "");
    ticks(1);
    EXPECT_EQ(notes, "abc");
    EXPECT_FALSE(node->isRunningActions());
}

// A fade out starts at 255 whatever the opacity was, so half of it is about 127 and not 5. The
// turn from 350 to 10 passes 360, and the remainder accepts 0 and 360 alike.
TEST_F(Actions, FadesStartFromTheirOwnEndAndRotateToTakesTheShorterWay) {
    node->setOpacity(10);
    node->setRotation(350);
    node->run(spawn(fadeOut(1), rotateTo(1, 10)));
    pass(0.5f);
    EXPECT_NEAR(node->opacity(), 127, 1);
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 0.01);
}

TEST_F(Actions, AnActionIsStoppedOnceWhetherItEndsIsRemovedOrItsNodeDies) {
    int stops = 0;
    const auto held = [&] {
        return sequence(spawn(std::make_unique<Held>(1, stops), delay(2)), std::make_unique<Held>(1, stops));
    };
    node->run(held());
    pass(3);
    EXPECT_EQ(stops, 2);

    node->run(held());
    pass(0.5f);
    node->stopAllActions();
    // Only the first Held had begun after half a second; the one later in the sequence never
    // started and is not stopped.
    EXPECT_EQ(stops, 3);

    Node::create()->run(std::make_unique<Held>(1, stops));
    EXPECT_EQ(stops, 4);
}

TEST_F(Actions, ACallBackMayRemoveItsOwnNodeAndTheChainEndsThere) {
    node->run(sequence(spawn(call([raw = node.get()] { raw->removeFromParent(); }), note("beside")), note("after")));
    node->run(note("other"));
    // Gives up the test's own reference, so that removal from the scene lets the node die. The
    // callback captures a raw pointer for the same reason: an owning one inside the node's own
    // action would keep it alive.
    const std::weak_ptr<Node> watched = std::exchange(node, nullptr);
    ticks(2);
    EXPECT_EQ(notes, "");
    EXPECT_TRUE(watched.expired());
}

TEST_F(Actions, ACallBackNeverReachesADestroyedNode) {
    struct Receiver : Node {
        void hear() { ADD_FAILURE(); }
    };
    // The receiver dies at the end of this statement, before the tick that would call it.
    node->run(call(std::make_shared<Receiver>().get(), &Receiver::hear));
    ticks(1);
}

TEST_F(Actions, AnEndlessChainThatTakesNoTimeGivesTheTickBack) {
    // Repeating until time is used up would never return here, so getting past the tick is half of
    // the test.
    node->run(forever(note("x")));
    ticks(1);
    EXPECT_TRUE(node->isRunningEndlessAction());
}

}  // namespace
}  // namespace velkit
