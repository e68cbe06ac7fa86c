/*
 * Feeds touches and keys to the director's Input and checks who hears them. Events are handed over
 * in pixels and delivered at the next tick, first to a menu that wants the touch and otherwise to
 * the layer. The layer spells what it hears into a string of letters and the menu item writes to
 * notes, so the two together show where a touch went.
 */
#include "Stage.h"
#include "engine/scene/Menu.h"

namespace velkit {
namespace {

// B, M and E stand for a touch that begins, moves and ends, K for the back key. One letter is
// added per call, however many touches the call carries.
struct Listener : Layer {
    Listener() {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    void touchesBegan(const Touches&) override { heard += "B"; }
    void touchesMoved(const Touches& touches) override {
        heard += "M";
        moved = touches;
    }
    void touchesEnded(const Touches&) override { heard += "E"; }
    void keyBackClicked() override { heard += "K"; }

    std::string heard;
    Touches moved;
};

struct Touching : Stage {
    Touching() {
        item->setContentSize({80, 80});
        menu->setPosition({100, 100});
    }

    // Takes design units and puts the whole gesture into a single tick, so a layer that hears it
    // gets "BME" at once.
    void drag(Point from, Point to) {
        input.touchBegan(0, director.toPixel(from));
        input.touchMoved(0, director.toPixel(to));
        input.touchEnded(0, director.toPixel(to));
        ticks(1);
    }

    Input& input = director.input();
    Ref<Listener> layer = scene->addChild(std::make_shared<Listener>());
    // Must stay ahead of menu, which is built from it: members are initialised in the order of
    // their declaration.
    Ref<MenuItem> item = MenuItem::create("", [this](MenuItem&) { notes += "fired"; });
    Ref<Menu> menu = node->addChild(Menu::create({item}));
};

// The first drag ends far outside the item, yet the layer hears nothing, because the menu owns the
// touch until its release. The second ends 30 units off on both axes, within an item 80 units
// wide.
TEST_F(Touching, AMenuKeepsATouchOnItsItemAndFiresOnlyOnAReleaseInside) {
    drag({100, 100}, {300, 300});
    EXPECT_EQ(notes, "");
    drag({100, 100}, {130, 70});
    EXPECT_EQ(notes, "fired");
    EXPECT_EQ(layer->heard, "");
}

TEST_F(Touching, AMenuThatIsOffOrOutOfSightLetsTheTouchThrough) {
    const std::function<void(bool)> switches[] = {
        [&](bool on) { menu->setEnabled(on); }, [&](bool on) { menu->setTouchEnabled(on); },
        [&](bool on) { item->setEnabled(on); }, [&](bool on) { node->setVisible(on); },
        [&](bool on) { item->setScale(on); }};
    // One thing is off at a time: each is turned on again before the next, and the letters heard
    // are cleared. For the scale, false and true become 0 and 1.
    for (const auto& turn : switches) {
        turn(false);
        drag({100, 100}, {100, 100});
        turn(true);
        EXPECT_EQ(std::exchange(layer->heard, ""), "BME");
    }
    EXPECT_EQ(notes, "");
}

// The design is half the size of the 1024 x 768 pixel view, and pixels count down from the top. So
// {600, 168} becomes {300, 384 - 84} = {300, 300}, and 630 becomes 315. Three moves of two fingers
// arrive as one call with two touches, measured from where they were before the tick.
TEST_F(Touching, EachFingerMovesOnceATickInDesignUnits) {
    director.setDesignSize({512, 384});
    for (const int finger : {0, 1}) input.touchBegan(finger, {600, 168});
    for (const float x : {610, 620, 630}) {
        for (const int finger : {0, 1}) input.touchMoved(finger, {x, 168});
    }
    ticks(1);
    EXPECT_EQ(layer->heard, "BM");
    ASSERT_EQ(layer->moved.size(), 2u);
    EXPECT_EQ(layer->moved[0].previousLocation, (Point{300, 300}));
    EXPECT_EQ(layer->moved[0].location, (Point{315, 300}));
}

// The touch began unheard, yet its end is delivered once the layer listens again.
TEST_F(Touching, ALayerHearsWhatComesWhileItsTouchIsOn) {
    layer->setTouchEnabled(false);
    input.touchBegan(0, {500, 100});
    ticks(1);
    layer->setTouchEnabled(true);
    input.touchEnded(0, {500, 100});
    input.backKeyPressed();
    ticks(1);
    EXPECT_EQ(layer->heard, "EK");
}

TEST_F(Touching, AFingerThatComesDownBesideASqueezedSceneReachesNothing) {
    // Squeezed towards its top edge, the scene leaves a strip at the bottom, where a button lies below its floor.
    scene->setContentSize({1024, 768});
    scene->setAnchor({0.5f, 1});
    scene->setScaleY(0.8f);
    menu->setPosition({440, -50});
    // Scaled by 0.8 from the top, the scene's floor lies at 768 * 0.2 = 153.6. The button's centre
    // lies at 768 - 818 * 0.8 = 113.6, within the strip.
    const Point underTheFloor = scene->toWorld(menu->position());
    ASSERT_LT(underTheFloor.y, 768 * 0.2f);

    drag(underTheFloor, underTheFloor);
    drag(underTheFloor, {500, 500});
    EXPECT_EQ(layer->heard + notes, "");
    // One that comes down on the scene is heard to its release, wherever that is.
    drag({500, 500}, {500, 20});
    EXPECT_EQ(layer->heard, "BME");
}

TEST_F(Touching, NothingIsDeliveredDuringATransition) {
    director.replaceScene(std::make_shared<TransitionScene>(1, Scene::create()));
    input.backKeyPressed();
    drag({100, 100}, {100, 100});
    drag({500, 500}, {500, 500});
    // The old scene is still on stage, so the silence comes from the transition and not from the
    // layer's having left.
    EXPECT_TRUE(layer->isOnStage());
    EXPECT_EQ(layer->heard + notes, "");
}

}  // namespace
}  // namespace velkit
