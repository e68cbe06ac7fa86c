#include "levels/level03/Phase3_View2_GarageView.h"
#include "support/GameTest.h"
#include "support/PixelTest.h"

namespace {

struct Level03 : GameTest {
    void playUntilThePartsAreOffered(replay::Options options) {
        relaunch(std::move(options));
        openLayer<Phase3_View2_GarageView>();
        game->wait(31);
        tap(*sprite("ph1_grage_SwtichUp_Button.png"));
        game->wait(4);
        tap(*sprite("Indication2.png"));
        game->wait(3.5);
    }

    Color colorAt(Point point) { return game->frame().at(point.x, 768 - point.y); }
};

TEST_F(Level03, RubbingUncoversTheColourAlongTheStrokeAndANewBrushStartsOver) {
    constexpr Color Bare{0xcf, 0xd9, 0xe6}, RedPaint{0xf0, 0x54, 0x4f};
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
    EXPECT_THAT(colorAt({900, 600}), testing::Not(LooksLike(Black))) << "the stamp erases the canvas only";

    game->down({230, 220});
    EXPECT_THAT(colorAt(OnStroke), LooksLike(Bare));
}

TEST_F(Level03, OnAWidePhoneTheTopPartIsPickedUpRatherThanNextPressed) {
    playUntilThePartsAreOffered({.frame = WidePhone});
    const Point middle = sprite("ph3_garage_bus_bonet01_button.png")->worldPosition();
    game->drag(middle + Point{0, 30}, {262, 468});
    EXPECT_EQ(traced("NO THAT'S A WRONG 1"), 1);
}

}  // namespace
