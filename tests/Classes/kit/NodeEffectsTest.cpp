/*
 * Runs entry, exit and emphasis effects on a bare node and samples its position or scale at chosen
 * moments of the game clock. Every case takes a fresh node at Home in a new scene, so no effect
 * inherits the state of another.
 */
#include "kit/NodeEffects.h"
#include "support/GameTest.h"

namespace {

using enum ActionEffects;

constexpr Point Home{300, 200};

class NodeEffectsTest : public GameTest {
protected:
    Ref<Node> freshNode() {
        const Ref<Node> node = openEmptyScene()->addChild(Node::create());
        node->setPosition(Home);
        return node;
    }
};

TEST_F(NodeEffectsTest, EntriesWaitOffScreenAndExitsEndThere) {
    // Outside is Home moved by one whole screen of 1024 by 768: 200 + 768 = 968 at the top, 300 -
    // 1024 = -724 on the left.
    const struct {
        ActionEffects entry, exit;
        Point outside;
    } sides[] = {{EnterFromTop, ExitToTop, {300, 968}},
                 {EnterFromBottom, ExitToBottom, {300, -568}},
                 {EnterFromLeft, ExitToLeft, {-724, 200}},
                 {EnterFromRight, ExitToRight, {1324, 200}}};
    for (const auto& [entry, exit, outside] : sides) {
        const Ref<Node> node = freshNode();
        NodeEffects::EntryAction(*node, 0.5f, 2, entry);
        // Just before the wait of 2 s ends; the node has to be off screen already while it waits.
        game->wait(1.9);
        EXPECT_EQ(node->position(), outside);
        game->wait(0.7);
        EXPECT_EQ(node->position(), Home);

        NodeEffects::EntryAction(*node, 0.5f, exit);
        game->wait(0.6);
        EXPECT_EQ(node->position(), outside);
    }
}

TEST_F(NodeEffectsTest, PulsesAndTheJellyEndAtFullSizeWhateverTheStart) {
    const struct {
        // Jelly is given a wait of 9 and must still peak after 0.5 s, so the wait has no effect on
        // it.
        ActionEffects effect;
        float wait, peakX, peakY;
    } cases[] = {{PulseDown, 0, 0.8f, 0.8f}, {PulseUp, 0, 1.1f, 1.1f}, {Jelly, 9, 1.2f, 1}};
    for (const auto& [effect, wait, peakX, peakY] : cases) {
        const Ref<Node> node = freshNode();
        node->setScale(0.7f);
        NodeEffects::EntryAction(*node, 0.5f, wait, effect);
        game->wait(0.5);
        EXPECT_NEAR(node->scaleX(), peakX, 0.02);
        EXPECT_NEAR(node->scaleY(), peakY, 0.02);
        game->wait(2.1);
        EXPECT_EQ(node->scaleX(), 1);
        EXPECT_EQ(node->scaleY(), 1);
    }
}

TEST_F(NodeEffectsTest, AShakeStopsOtherMovesAndIsBackInPlaceInHalfASecond) {
    const Ref<Node> node = freshNode();
    node->run(moveBy(5, {500, 0}));
    NodeEffects::EntryAction(*node, 1.5f, Shake);
    game->wait(0.1);
    EXPECT_NE(node->position(), Home);
    game->wait(0.4);
    // Left running, the move would have carried the node 50 to the right by now.
    EXPECT_EQ(node->position(), Home);
    EXPECT_FALSE(node->isRunningActions());
}

}  // namespace
