/*
 * Plays the bus garage and the bus drive with scripted touches and checks the result in sprites,
 * pixels and traced sounds. Most garage tests start from playUntilThePartsAreOffered, whose fixed
 * waits bring the scene to a known state, so that the drags after it can use fixed coordinates.
 * The tests that read pixels relaunch with drawing on demand before they open the scene. The trace
 * counts are totals, so an expected 2 often includes a sound from the way there.
 */
#include <algorithm>

#include "levels/level03/Phase3_View2_GarageView.h"
#include "levels/level03/Phase3_View_CarMove.h"
#include "support/GameTest.h"
#include "support/PixelTest.h"

namespace {

struct Level03 : GameTest {
    // The last wait runs from the tap on the ring. With 3.5 seconds the parts can be dragged from
    // their places; a shorter value catches them while they still slide in. Sprites have to be
    // looked up after this call, because it relaunches the game.
    void playUntilThePartsAreOffered(replay::Options options, double sinceTheTap = 3.5) {
        relaunch(std::move(options));
        openLayer<Phase3_View2_GarageView>();
        game->wait(31);
        tap(*sprite("ph1_grage_SwtichUp_Button.png"));
        game->wait(4);
        tap(*sprite("Indication2.png"));
        game->wait(sinceTheTap);
    }

    // The sprite is looked up once and then watched for up to 120 seconds; a scale above 1.05
    // counts as a pulse.
    bool pulses(const std::string& picture) {
        const Ref<Sprite> thing = sprite(picture);
        return game->until(120, [&] { return thing->scaleX() > 1.05f; });
    }

    // Returns null if no shown skeleton is walking, so the caller has to assert before using it.
    // The driver test keeps the result instead of asking again, and its later checks do not depend
    // on what he plays by then.
    static Ref<SkeletonAnimation> walking() {
        for (const auto& skeleton : replay::findAll<SkeletonAnimation>()) {
            if (skeleton->isShown() && skeleton->currentAnimation(MainTrack) == "Walk_EB") return skeleton;
        }
        return nullptr;
    }

    // Points count y from the bottom and image rows count from the top: a point at y 470 is read
    // from row 298.
    Color colorAt(Point point) { return game->frame().at(point.x, 768 - point.y); }

    /// How many pixels of the frame show the node, and not what lies in front of it.
    int pixelsOf(Node& node) {
        // No time passes between the two frames, so a pixel that differs comes from the node.
        // Where the node has the very colour of what lies behind it, the pixel is not counted.
        const Image shown = game->frame();
        node.setVisible(false);
        const Image hidden = game->frame();
        node.setVisible(true);
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) count += shown.at(x, y) != hidden.at(x, y);
        }
        return count;
    }
};

TEST_F(Level03, RubbingUncoversTheColourAlongTheStrokeAndANewBrushStartsOver) {
    constexpr Color Bare{0xcf, 0xd9, 0xe6}, RedPaint{0xf0, 0x54, 0x4f};
    // FromBristles is how far the finger is from the spot that paints. A finger at (540, 560)
    // paints at (500, 470), so the long move runs along y 470, through OnStroke and 60 above
    // BesideStroke.
    constexpr Point OnStroke{740, 470}, BesideStroke{750, 410}, FromBristles{40, 90};
    playUntilThePartsAreOffered({.drawing = replay::Drawing::OnDemand});
    game->drag({890, 315}, {218, 468});
    game->wait(4);

    game->down({110, 220});
    game->move(Point{500, 470} + FromBristles);
    game->move(Point{900, 470} + FromBristles);  // in one event, right across the bonnet
    game->move(Point{900, 600} + FromBristles);
    game->up();
    game->wait(1);
    EXPECT_THAT(colorAt(OnStroke), LooksLike(RedPaint));
    EXPECT_THAT(colorAt(BesideStroke), LooksLike(Bare));
    EXPECT_EQ(colorAt({900, 600}).a, 255) << "the stamp erases the canvas only, not a hole into the screen";

    // Taking the next brush is enough to bring the bare metal back; nothing has been painted with
    // it yet.
    game->down({230, 220});
    EXPECT_THAT(colorAt(OnStroke), LooksLike(Bare));
}

TEST_F(Level03, OnAWidePhoneTheTopPartIsPickedUpRatherThanNextPressed) {
    playUntilThePartsAreOffered({.frame = WidePhone});
    const Point middle = sprite("ph3_garage_bus_bonet01_button.png")->worldPosition();
    game->drag(middle + Point{0, 30}, {262, 468});
    // This line is spoken only if the part was really picked up and carried to the target, so it
    // tells a drag from a press on the button.
    EXPECT_EQ(traced("NO THAT'S A WRONG 1"), 1);
}

TEST_F(Level03, APartThatIsTappedWhileItSlidesInStillEndsInItsPlace) {
    playUntilThePartsAreOffered({}, 2.25);
    const Ref<Sprite> part = sprite("ph3_garage_bus_bonet01_button.png");
    // The x is taken from where the part is at this moment, 5 inside its left edge, because it is
    // still moving.
    game->down({part->box().x + 5, 620});
    game->up();
    game->wait(1);
    EXPECT_EQ(traced("sound Tap button"), 2) << "the lift switch, and the part";
    EXPECT_LT(distance(part->position(), {872, 658}), 1);
}

TEST_F(Level03, TheCuesComeBackAfterATryButNotAfterAWrongColour) {
    playUntilThePartsAreOffered({});
    // A wrong part first, then the right one, which leads on to the brushes.
    game->drag({882, 487}, {218, 468}, 0.6);
    EXPECT_TRUE(pulses("ph3_garage_bus_bonet03_button.png")) << "after a wrong part";
    game->drag({890, 315}, {218, 468}, 0.6);
    game->wait(4);

    std::vector<Ref<Sprite>> brushes;
    for (int brush = 1; brush <= 8; ++brush) brushes.push_back(sprite(numbered("ph3_garage_brush0%d.png", brush)));
    const auto aBrushPulses = [&] {
        return game->until(10, [&] {
            return std::ranges::any_of(brushes, [](const Ref<Sprite>& brush) { return brush->scaleX() > 1.05f; });
        });
    };
    game->down({110, 220});
    for (const Point point : {Point{756, 554}, {705, 570}, {795, 590}, {770, 480}}) game->move(point, 0.4);
    game->up();
    game->wait(1);
    ASSERT_EQ(traced("sound Dr. Zopple memory pop up"), 2) << "the accident, and the right colour";
    // Ten seconds without a pulse are expected here. The tap that follows takes another brush and
    // lets it go, and that must start the pulses again.
    EXPECT_FALSE(aBrushPulses()) << "the pop-up is the hint";
    game->tap({230, 220});
    EXPECT_TRUE(aBrushPulses()) << "after a brush is let go";
}

// He steps out of the door in front of the bus and walks off, and he comes back into sight before he says thanks.
TEST_F(Level03, TheDriverIsSeenGettingOutAndSayingThanks) {
    relaunch({.drawing = replay::Drawing::OnDemand});
    openLayer<Phase3_View2_GarageView>();
    ASSERT_TRUE(game->until(20, "sound Car door open"));
    const Ref<SkeletonAnimation> driver = walking();
    ASSERT_TRUE(driver);
    // He is some 20000 pixels tall and wide.
    const auto isSeen = [&] { return pixelsOf(*driver) > 10000; };
    // The waits add up: the driver is looked at 0.1, 0.9 and 2.4 seconds after he was found.
    const std::pair<double, const char*> moments[] = {
        {0.1, "in the door"}, {0.8, "stepping down"}, {1.5, "walking off"}};
    for (const auto& [wait, moment] : moments) {
        game->wait(wait);
        EXPECT_TRUE(isSeen()) << moment;
    }

    ASSERT_TRUE(game->until(20, "sound Arrow panel Pop Up Down"));
    game->wait(1.2);
    tap(*sprite("ph1_grage_SwtichUp_Button.png"));
    game->wait(4);
    tap(*sprite("Indication2.png"));
    game->wait(3.5);
    game->drag({890, 315}, {218, 468});
    game->wait(4);
    // This brush, unlike the one at x 110 in the test before, gives the colour that is praised.
    game->down({350, 220});
    for (const Point point : {Point{705, 570}, {740, 580}, {795, 590}, {770, 480}}) game->move(point, 0.4);
    game->up();
    ASSERT_EQ(traced("sound WOW THIS LOOKS PERFECT"), 1);
    game->wait(2.2);
    game->tap({166, 454});
    ASSERT_TRUE(game->until(5, "sound THANKS FOR ALL YOUR HELP"));
    EXPECT_TRUE(isSeen());
    game->wait(1);
    EXPECT_TRUE(isSeen()) << "as he says it";
}

TEST_F(Level03, ASecondPressOnTheLiftSwitchDoesNotMoveTheGarageAgain) {
    openLayer<Phase3_View2_GarageView>();
    game->wait(31);
    for (int press = 0; press < 2; ++press) {
        tap(*sprite("ph1_grage_SwtichUp_Button.png"));
        game->wait(0.5);
    }
    game->wait(4);
    EXPECT_EQ(traced("sound Car checking machine Up - Down"), 1);
    // One pan ends at -1502; a second one of the same length would end at -1902.
    EXPECT_EQ(replay::find<Garage_View_Common>()->BackdropLayer->x(), -1102 - 400) << "the view pans once";
    tap(*sprite("Indication2.png"));
    EXPECT_EQ(traced("sound parts put"), 1) << "and the ring is where it goes";
}

TEST_F(Level03, TheBusKeepsToTheLowerLaneOnItsSecondDriveEvenIfTheKnobWasUp) {
    // Set before the layer is opened, so that the scene starts as the second drive.
    isComplete = true;
    openLayer<Phase3_View_CarMove>();
    game->down({908, 134});
    // The knob is pushed up as well as forward and is never let go, so the bus has to hold its
    // lane against the steering.
    game->move({960, 200}, 0.3);
    ASSERT_TRUE(game->until(6, "bus horn"));
    game->wait(3);
    EXPECT_NEAR(replay::find<SkeletonAnimation>()->y(), 155, 1);
}

TEST_F(Level03, OnlyTheBirdsAreStillHeardAtTheEnd) {
    game->level(3);
    ASSERT_TRUE(game->toddler(3600));
    // Each engine loop has its stop, while exactly one loop of the birds is left without one.
    EXPECT_EQ(traced("stop Car sound 02"), traced("loop Car sound 02"));
    EXPECT_EQ(traced("loop morning bird") - traced("stop morning bird"), 1);
}

}  // namespace
