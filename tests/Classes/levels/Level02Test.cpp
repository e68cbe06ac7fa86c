#include "levels/level02/Phase2_View2_GarageView.h"
#include "support/GameTest.h"

namespace {

using Level02 = GameTest;

TEST_F(Level02, TheRackPulsesAgainAfterAWrongTyreAndAfterTheRightOne) {
    constexpr Point Wheel{647, 381}, WrongTyre{570, 255}, RightTyre{870, 255};
    openLayer<Phase2_View2_GarageView>();
    game->wait(17.5);
    tap(*sprite("ph1_grage_SwtichUp_Button.png"));
    game->wait(3);
    game->tap(Wheel);
    game->wait(5);

    const Ref<Sprite> rim = sprite("ph2_garage_rim1.png");
    for (const Point tyre : {WrongTyre, RightTyre}) {
        game->drag(tyre, Wheel, 0.8);
        game->wait(2);
        EXPECT_TRUE(game->until(30, [&] { return rim->scaleX() < 0.45f; }));
    }
    EXPECT_EQ(traced("sound big tyre put"), 2);
}

}  // namespace
