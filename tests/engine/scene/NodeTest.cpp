/*
 * Checks where nodes lie, what they hold, how siblings are ordered and how scenes wait on the
 * stack. Positions are worked out by hand for a stage of 1024 x 768 with y pointing up.
 */
#include "Stage.h"

namespace velkit {
namespace {

using Nodes = Stage;
using testing::ElementsAre;

TEST_F(Nodes, ANodeIsPlacedByItsAnchorAndTurnsClockwise) {
    node->setContentSize({100, 20});
    node->setAnchor({0, 0.5f});
    node->setPosition({500, 500});
    node->setRotation(90);
    node->setVisible(false);
    // The point lies 100 to the right of the anchor, and a clockwise quarter turn puts it 100
    // below. Being hidden changes neither this nor holds.
    EXPECT_LT(distance(node->toWorld({100, 10}), {500, 400}), 0.01f);
    EXPECT_TRUE(node->holds({505, 410}));
    EXPECT_FALSE(node->holds({550, 500}));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    const Ref<Layer> layer = scene->addChild(Layer::create());
    layer->setPosition({10, 20});
    layer->setScale(0.5f);
    // Half of 1024 x 768 leaves margins of 256 and 192, so the corner moves to 10 + 256 and 20 +
    // 192.
    EXPECT_EQ(layer->box(), (Rect{266, 212, 512, 384}));
}

TEST_F(Nodes, NothingUnderAScaleOfZeroIsHit) {
    const Ref<Layer> child = node->addChild(Layer::create());
    // A scale of zero has no inverse, so toLocal has to avoid dividing by it.
    node->setScale(0, 1);
    EXPECT_FALSE(child->holds({0, 0}));
    EXPECT_TRUE(std::isfinite(child->toLocal({0, 0}).x));
}

TEST_F(Nodes, SettingZMakesANodeTheLastAmongItsEquals) {
    const Ref<Node> a = node->addChild(Node::create()), top = node->addChild(Node::create(), 1);
    const Ref<Node> b = node->addChild(Node::create());
    EXPECT_THAT(node->children(), ElementsAre(a, b, top));
    // The z order is 0 already; setting it again still moves the node behind its equals.
    a->setZOrder(0);
    EXPECT_THAT(node->children(), ElementsAre(b, a, top));
}

TEST_F(Nodes, APushedSceneWaitsWithItsActionsUntilItReturns) {
    node->run(sequence(delay(1), note("back")));
    director.pushScene(Scene::create());
    pass(5);
    EXPECT_FALSE(node->isOnStage());
    director.popScene();
    pass(0.9f);
    EXPECT_EQ(notes, "");
    pass(0.1f);
    EXPECT_EQ(notes, "back");
}

}  // namespace
}  // namespace velkit
