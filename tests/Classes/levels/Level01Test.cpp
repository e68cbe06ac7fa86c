#include "levels/level01/Phase1_View2_GarageView.h"
#include "support/GameTest.h"

namespace {

TEST_F(GameTest, OnAWidePhoneTheAirPipeJoinsAtTheRing) {
    relaunch({.frame = WidePhone});
    openLayer<Phase1_View2_GarageView>();
    const struct {
        double wait;
        Point from, to;
    } gestures[] = {{15, {167, 345}, {167, 345}}, {2, {472, 522}, {472, 522}},   {17, {114, 555}, {114, 555}},
                    {3, {554, 373}, {554, 373}},  {2, {600, 690}, {600, 212}},   {6, {820, 364}, {356, 239}},
                    {7, {801, 324}, {436, 399}},  {9.5, {554, 373}, {554, 373}}, {3, {842, 251}, {581, 335}}};
    for (const auto& [wait, from, to] : gestures) {
        game->wait(wait);
        game->drag(from + wideShift(), to + wideShift());
    }
    EXPECT_EQ(traced("sound air pipe joint.mp3"), 1);
}

}  // namespace
