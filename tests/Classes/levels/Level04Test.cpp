/*
 * Builds and paints a car in the factory scene and checks the laser's outlines, the wheels, the
 * brush, the sounds and the settings panel. open() has to come first: it relaunches the game and
 * stores the layer in which loose() and guidePixels() look. fit() and fireLaser() then take the
 * build forward in the order the scene asks for, each waiting for the next pulse before it
 * touches. buildUpToThePaint() runs the whole sequence and stores the brush, which rub() needs.
 */
#include "levels/level04/Phase4_View2_Make_Car.h"
#include "shell/SettingPanel.h"
#include "support/GameTest.h"

namespace {

constexpr Size Tablet{1024, 768};

class Factory : public GameTest {
protected:
    // The stored layer is replaced on each call, so one test can go through several screen sizes.
    void open(replay::Options options = {}) {
        relaunch(std::move(options));
        factory = openLayer<Phase4_View2_Make_Car>();
    }

    /// The copy of a part that the child drags. The second tyre has the picture of the first.
    Ref<Sprite> loose(int part) const {
        auto copies = replay::spritesOf(numbered("Ph4_V2_Part_To_Chown_On_Car_%d.png", part == 18 ? 2 : part));
        // The same picture also occurs elsewhere, for example on the car. The copy to drag is a
        // direct child of the layer, except for part 1, which shares its parent with DummyBg.png.
        // Parts 2 and 18 both match picture 2; the first match is then part 2 and the last is part
        // 18.
        std::erase_if(copies, [&](const auto& copy) {
            return part == 1 ? copy->parent() != sprite("DummyBg.png")->parent() : copy->parent() != factory.get();
        });
        return part == 18 ? copies.back() : copies.front();
    }

    // The endless action alone is not enough, as a node may run it while it is hidden or off the
    // screen. A failed assertion leaves this helper but not the test that called it.
    void awaitPulse(const Node& node) {
        ASSERT_TRUE(game->until(20, [&] { return node.isRunningEndlessAction() && replay::canBeSeen(node); }));
    }

    /// Takes a part, wherever it is, to a ring; in no time at all.
    void snatch(int part) {
        const Rect box = replay::screenBox(*loose(part));
        // A part whose centre is still left of the screen is touched at x 3, so that the finger
        // stays on the screen. Part 1 is gripped 20 below its centre.
        game->down({std::max(box.centre().x, 3.0f), box.centre().y - (part == 1 ? 20 : 0)});
        // The ring is looked up after the touch, because it is the pick-up that shows it. Several
        // sprites share its picture, so the first one in sight is taken; if there is none, the
        // part did not react.
        const auto rings = replay::spritesOf("Indication2.png");
        const auto ring = std::ranges::find_if(rings, [](const auto& each) { return replay::canBeSeen(*each); });
        ASSERT_NE(ring, rings.end()) << "part " << part << " was not picked up";
        game->move((*ring)->worldPosition() - Point{0, 100});
        game->up();
    }

    void fit(std::initializer_list<int> parts) {
        for (const int part : parts) {
            awaitPulse(*loose(part));
            snatch(part);
        }
    }

    // Returns as soon as the cutting is heard, not when it ends. The next call waits for the end
    // by itself, since the gun or the next part has to pulse first.
    void fireLaser() {
        const Ref<Sprite> gun = sprite("Ph4_V2_Laser_Gun.png");
        awaitPulse(*gun);
        game->wait(2);
        tap(*gun);
        ASSERT_TRUE(game->until(0.1, "loop laser cutting"));
    }

    void buildUpToThePaint() {
        // Three cuts follow the first five parts, and the fourth cut needs part 5 in place.
        fit({1, 2, 18, 3, 4});
        for (int stage = 0; stage < 3; ++stage) fireLaser();
        fit({5});
        fireLaser();
        fit({6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
        ASSERT_TRUE(game->until(8, "sound LET'S PAINT THE CAR"));
        game->wait(1.1);
        // Looked up by the picture of the first colour, so this has to happen before a bucket is
        // tapped. The reference stays good when the picture changes.
        brush = sprite("phase4ColorTool_1.png");
    }

    /// Takes the brush over the car, with this many strokes in one touch.
    void rub(int strokes) {
        game->down(brush->box().centre());
        // Each move goes to a new point, one further right, so that each counts as a stroke: three
        // strokes go to x 400, 401 and 402.
        for (int stroke = 0; stroke < strokes; ++stroke) game->move({400.0f + stroke, 330});
        game->up();
    }

    /// How many pixels of the laser's guide line the screen shows on the metal sheet, with the gun out of the way.
    int guidePixels() {
        auto inTheWay = factory->children();
        // Nodes that are already hidden are left out of the list; otherwise the loop that shows
        // them again would reveal them.
        std::erase_if(inTheWay, [canvas = replay::find<RenderTexture>()](const auto& node) {
            return node->zOrder() <= canvas->zOrder() || !node->isVisible();
        });
        for (const Ref<Node>& node : inTheWay) node->setVisible(false);
        const Image frame = game->frame();
        for (const Ref<Node>& node : inTheWay) node->setVisible(true);

        int count = 0;
        // Looks at the top third of the picture, rows 0 to 255 of 768, and counts exact matches of
        // the line's colour.
        for (int y = 0; y < frame.height() / 3; ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const Color pixel = frame.at(x, y);
                count += pixel.r == 0xff && pixel.g == 0xe4 && pixel.b == 0x5c;
            }
        }
        return count;
    }

    Ref<Phase4_View2_Make_Car> factory;
    /// Whatever colour it has taken.
    Ref<Sprite> brush;
};

TEST_F(Factory, TheLaserErasesEachOutlineAsItGoesOnEveryScreen) {
    for (const Size frame : {Tablet, WidePhone}) {
        SCOPED_TRACE(frame.width);
        open({.frame = frame, .drawing = replay::Drawing::OnDemand});
        const Rect canvas = replay::screenBox(*replay::find<RenderTexture>());
        // These are the centres of two opposite corner pixels of a 1024 by 768 screen, so the
        // canvas has to cover all of it.
        EXPECT_TRUE(canvas.contains({0.5f, 0.5f}) && canvas.contains({1023.5f, 767.5f}));
        fit({1, 2, 18, 3, 4});

        const struct {
            const char* outline;
            // How long the laser takes for this outline; the test looks halfway through and at the
            // end.
            double seconds;
        } stages[] = {{"Phase4_View1_border001.png", 7.6},
                      {"Phase4_View1_border002.png", 3.8},
                      {"Phase4_View1_border003.png", 1},
                      {"Phase4_secPart_fire-line002.png", 10.8}};
        for (const auto& [outline, seconds] : stages) {
            SCOPED_TRACE(outline);
            const Ref<Sprite> gun = sprite("Ph4_V2_Laser_Gun.png");
            // Comparing the pointers is enough, since outline is copied from this same table.
            if (outline == stages[3].outline) fit({5});
            awaitPulse(*gun);
            game->wait(2);

            // Other outlines may show the same colour, so their pixels are measured once and
            // subtracted. With 300 before, 100 of them from other stages, and 160 now, the share
            // left is 60 / 200 = 0.3.
            const int before = guidePixels();
            sprite(outline)->setVisible(false);
            const int ofOtherStages = guidePixels();
            sprite(outline)->setVisible(true);
            const auto shareLeft = [&] { return 1.0 * (guidePixels() - ofOtherStages) / (before - ofOtherStages); };
            // Also keeps shareLeft() from dividing by zero, so it stands before the first call.
            ASSERT_GT(before - ofOtherStages, 50);

            game->down(replay::screenBox(*gun).centre());
            game->up();
            ASSERT_FALSE(sprite(outline)->isVisible());
            EXPECT_GT(shareLeft(), 0.15) << "the canvas shows the outline in the picture's place";
            game->wait(seconds / 2);
            EXPECT_THAT(shareLeft(), testing::AllOf(testing::Gt(0.1), testing::Lt(0.8)));
            game->wait(seconds / 2);
            // The canvas must still be showing, or the low share below would prove nothing about
            // the erasing.
            ASSERT_TRUE(replay::find<RenderTexture>()->isVisible());
            EXPECT_LT(shareLeft(), 0.12) << "all but the last stretch is gone before the canvas is cleared";
        }
    }
}

TEST_F(Factory, AChildWhoIsAheadOfThePromptsStillGetsEveryPartAndNoEndlessHum) {
    open();
    const auto isInReach = [&](int part) { return loose(part)->y() > 20 && loose(part)->y() < 768; };
    ASSERT_TRUE(game->until(4, [&] { return isInReach(1); }));
    game->wait(0.45);
    // snatch() is called directly, without waiting for the pulse as fit() does; that is what puts
    // the child ahead of the prompts.
    snatch(1);
    ASSERT_TRUE(game->until(5, [&] { return isInReach(2); }));
    snatch(2);

    game->wait(5);
    EXPECT_NEAR(loose(18)->y(), 150, 1);
    EXPECT_EQ(traced("sound TIME TO FIX THE SECOND TYRE"), 1);
    EXPECT_EQ(traced("loop Conveyor"), traced("stop Conveyor"));
}

TEST_F(Factory, TheWheelsStayPutWhenThePartsBecomeOnePicture) {
    open();
    buildUpToThePaint();
    std::vector<float> hubs;
    for (const auto& wheel : replay::spritesOf("Ph4_V2_Part_To_Chown_On_Car_2.png")) {
        // Copies that hang directly on the layer are loose parts and do not count. Three pictures
        // of the car remain, each with a hub at x 250 and one at 632.
        if (wheel->parent() != factory.get()) hubs.push_back(wheel->worldPosition().x);
    }
    EXPECT_THAT(hubs, testing::UnorderedElementsAre(250, 250, 250, 632, 632, 632));
}

TEST_F(Factory, TheBrushCannotBeLostAndTheHundredAndFirstStrokeFinishesThePaint) {
    open();
    buildUpToThePaint();
    const Ref<Sprite> paint = sprite("phase4_paint_car_1.png");

    EXPECT_TRUE(brush->isRunningEndlessAction());
    const Point offScreen{1, 400}, underThePanel{180, 630}, onTheBuckets{500, 30};
    for (const Point badPlace : {offScreen, underThePanel, onTheBuckets}) {
        // The drag takes no time, and the brush has to be back at its place at once.
        game->drag(brush->box().centre(), badPlace, 0);
        EXPECT_EQ(brush->position(), (Point{226, 120})) << badPlace.x;
    }

    rub(30);
    EXPECT_TRUE(brush->isRunningEndlessAction()) << "it asks to be taken again";
    tap(*sprite("phase4_Bucket_1_Back.png"));
    // 30 strokes have given an opacity of 60, two for each. The new colour then starts from
    // nothing: 100 strokes give 200, and one more jumps to 255 and ends the painting.
    EXPECT_EQ(paint->opacity(), 60) << "the colour in use is not chosen again";
    tap(*sprite("phase4_Bucket_8_Back.png"));
    EXPECT_EQ(paint->imageName(), "phase4_paint_car_8.png");
    rub(100);
    EXPECT_EQ(paint->opacity(), 200);
    rub(1);
    EXPECT_EQ(paint->opacity(), 255);
    EXPECT_FALSE(brush->isRunningEndlessAction());

    const Ref<Sprite> driver = sprite("phase4_Test_Driver.png");
    EXPECT_EQ(driver->opacity(), 0);
    game->wait(2.5);
    EXPECT_EQ(driver->opacity(), 255) << "the car does not leave by itself";
}

TEST_F(Factory, TheCarIsHeardUntilItHasDrivenOff) {
    open();
    buildUpToThePaint();
    rub(101);
    ASSERT_TRUE(game->until(25, "end 4"));
    game->wait(6.5);
    EXPECT_EQ(traced("loop Car sound.mp3"), 2) << "it starts again as it drives off";
    // Two starts and one stop mean that the engine is running at this moment.
    EXPECT_EQ(traced("stop Car sound.mp3"), 1);
    game->wait(2);
    EXPECT_EQ(traced("stop Car sound.mp3"), 2) << "it is out of sight";
}

// A tap that starts a stage may last longer than the moment before touch goes off for the stroke.
TEST_F(Factory, ThePanelComesBackAfterALongTapOnTheGun) {
    open();
    fit({1, 2, 18, 3, 4});
    // Two cuts are done first because the third is the short one, about a second long, and so ends
    // within the wait below.
    for (int stage = 0; stage < 2; ++stage) fireLaser();
    const Ref<Sprite> gun = sprite("Ph4_V2_Laser_Gun.png");
    awaitPulse(*gun);
    game->wait(2);
    game->down(replay::screenBox(*gun).centre());
    EXPECT_FALSE(replay::find<SettingPanel>()->isVisible());
    game->wait(0.3);
    game->up();
    EXPECT_TRUE(replay::find<SettingPanel>()->isVisible());
    ASSERT_TRUE(game->until(3, "stop laser cutting"));
    EXPECT_TRUE(replay::find<SettingPanel>()->isVisible());
}

TEST_F(Factory, TheMechanicStaysClearOfThePanel) {
    open();
    fit({1, 2, 18, 3, 4});
    fireLaser();
    const Rect mechanic = replay::screenBox(*replay::find<SkeletonAnimation>());
    // The mechanic's head may reach less than 5 above the lower edge of a button.
    for (const auto& button : replay::panelButtons()) EXPECT_LT(mechanic.top(), replay::screenBox(*button).y + 5);
}

TEST_F(Factory, AWidePhoneShowsNoScrapLeftAtItsEdge) {
    open({.frame = WidePhone});
    buildUpToThePaint();
    EXPECT_FALSE(replay::canBeSeen(*sprite("Ph4_V2_Wheel_Cover_Part_2.png")));
}

}  // namespace
