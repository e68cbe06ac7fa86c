/*
 * Drags tyres in the garage scene and checks when the rims on the rack pulse again. The moves come
 * from a table, and the test watches all three rims after each one.
 */
#include <algorithm>

#include "levels/level02/Phase2_View2_GarageView.h"
#include "support/GameTest.h"

namespace {

using Level02 = GameTest;

TEST_F(Level02, TheRackPulsesAgainOnlyAfterAPieceIsLetGoShortOfTheWheel) {
    constexpr Point Wheel{647, 381}, WrongTyre{570, 255}, RightTyre{870, 255}, ShortOfTheWheel{820, 200};
    openLayer<Phase2_View2_GarageView>();
    game->wait(17.5);
    tap(*sprite("ph1_grage_SwtichUp_Button.png"));
    game->wait(3);
    game->tap(Wheel);
    game->wait(5);

    const struct {
        Point from, to;
        bool pulsesAfter;
    } moves[] = {{WrongTyre, Wheel, false}, {RightTyre, ShortOfTheWheel, true}, {RightTyre, Wheel, false}};
    std::vector<Ref<Sprite>> rims;
    for (const char* rim : {"ph2_garage_rim1.png", "ph2_garage_rim2.png", "ph2_garage_rim3.png"})
        rims.push_back(sprite(rim));
    // One rim below a scale of 0.45 counts as a pulse, so it does not matter which rim moves
    // first.
    const auto aRimPulses = [&] {
        return std::ranges::any_of(rims, [](const Ref<Sprite>& rim) { return rim->scaleX() < 0.45f; });
    };
    for (const auto& move : moves) {
        game->drag(move.from, move.to, 0.8);
        game->wait(2);
        // Expecting false costs the full ten seconds, since a missing pulse can only be waited
        // out.
        EXPECT_EQ(game->until(10, aRimPulses), move.pulsesAfter) << move.from.x << " to " << move.to.x;
    }
    EXPECT_EQ(traced("sound big tyre put"), 2);
}

}  // namespace
