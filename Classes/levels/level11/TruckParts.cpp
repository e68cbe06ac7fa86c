/*
 * Builds the vehicles of the scene out of smaller pieces: a base sprite, skeleton or chassis
 * first, then extras such as smoke and a shadow hung on it as children. Because the extras are
 * children, callers place and move only the returned part and the rest follows.
 */
#include "levels/level11/TruckParts.h"

namespace {

void addShadow(Parent parent, Point position) { addSprite(parent, "phase7_truck_Shadow.png", position, {.z = -1}); }

}  // namespace

Chassis addShadowedChassis(Parent layer, Point shift) {
    const Chassis chassis = addChassis(layer, shift);
    // The shadow hangs on the driver, not on the layer, so its offset counts from the driver.
    addShadow(chassis.driver, {-144, -103});
    return chassis;
}

Hook addHook(Parent parent, Point position) {
    const auto picture = [](int part) { return numbered("ph11_crane_car_hook_part_%d.png", part); };

    Hook hook;
    hook.holder = addSprite(parent, picture(1), position, {.z = 5});
    // Each piece is the child of the one before, so turns add up: the cable's 25 and the end's -25
    // cancel, which leaves the hook's end upright.
    hook.cable = addSprite(hook.holder, picture(2), {25, 8}, {.z = 5, .anchor = TopMiddle, .rotation = 25});
    const Ref<Sprite> pulley = addSprite(hook.cable, picture(4), {15, 2}, {.z = 5});
    hook.end = addSprite(pulley, picture(3), {6, 16}, {.z = 5, .rotation = -25});
    return hook;
}

Ref<SkeletonAnimation> addCementTruck(Parent parent, Point position, const Look& look) {
    const Ref<SkeletonAnimation> truck = addSkeleton(parent, "cement truck", position, look);
    addSmoke(truck, {158, 263}, "Chiminparticle.plist");
    addShadow(truck, {15, 6});
    return truck;
}

Ref<SkeletonAnimation> addCrane(Parent parent, Point position, const Look& look) {
    const Ref<SkeletonAnimation> crane = addSkeleton(parent, "crean", position, look);
    addShadow(crane, {15, 6});
    return crane;
}

Ref<SkeletonAnimation> addDustTruck(Parent parent, Point position, const Look& look) {
    const Ref<SkeletonAnimation> truck = addSkeleton(parent, "dust truck", position, look);
    addSmoke(truck, {198, 291});
    addShadow(truck, {54, 44});
    return truck;
}
