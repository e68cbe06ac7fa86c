/*
 * Pulls the hook of a scaled truck to several points and checks that both the hook and the free
 * end of the rope arrive there.
 */
#include "kit/TowTruck.h"
#include "support/GameTest.h"

using TowTruckTest = GameTest;

TEST_F(TowTruckTest, TheRopeEndsAtTheHookWhereverItIsPulled) {
    const Ref<TowTruck> truck = TowTruck::create();
    arrange(*truck, {880, 180}, {.scale = 1.2f});
    truck->hangHook({});
    truck->RopeSprite->setPosition({-400, 370});
    const Point underTheCrane = truck->RopeSprite->worldPosition() - Point{0, 250};
    // Straight down, to either side and upwards, so the rope has to turn as well as stretch.
    for (const Point finger : {underTheCrane, Point{400, 300}, Point{150, 200}, Point{800, 700}}) {
        SCOPED_TRACE(finger.x);
        truck->pullHookTo(finger);
        const Point ropeEnd = truck->RopeSprite->toWorld({0, truck->RopeSprite->contentSize().height / 2});
        EXPECT_LT(distance(truck->PulleySprite->worldPosition(), finger), 0.1f);
        EXPECT_LT(distance(ropeEnd, finger), 0.1f);
    }
}
