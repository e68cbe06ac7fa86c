#include "levels/level11/TruckParts.h"

namespace {

void addShadow(Parent parent, Point position) { addSprite(parent, "phase7_truck_Shadow.png", position, {.z = -1}); }

}  // namespace

Chassis addChassis(const Ref<Layer>& layer, Point shift) {
    const auto addPart = [&](const std::string& name, Point place, int z) {
        return addSprite(layer, "ph11_cement_car_" + name + ".png", at(place + shift), {.z = z});
    };

    Chassis chassis;
    addShadow(addPart("boy", {713, 372}, 0), {-144, -103});
    for (const float x : {768, 555, 271}) chassis.wheels.push_back(addPart("wheel", {x, 244}, 0));
    for (const float x : {797, 576, 291}) chassis.wheels.push_back(addPart("wheel", {x, 220}, 5));
    chassis.cab = addPart("truck", {503, 322}, 3);
    for (const float x : {576, 291}) addPart("wheel_up_part", {x, 245}, 5);
    addPart("wheel_front_part", {789, 263}, 5);
    return chassis;
}

Hook addHook(Parent parent, Point position) {
    const auto picture = [](int part) { return numbered("ph11_crane_car_hook_part_%d.png", part); };

    Hook hook;
    hook.holder = addSprite(parent, picture(1), position, {.z = 5});
    hook.cable = addSprite(hook.holder, picture(2), {25, 8}, {.z = 5, .anchor = TopMiddle, .rotation = 25});
    const Ref<Sprite> pulley = addSprite(hook.cable, picture(4), {15, 2}, {.z = 5});
    hook.end = addSprite(pulley, picture(3), {6, 16}, {.z = 5, .rotation = -25});
    return hook;
}

Ref<SkeletonAnimation> addCementTruck(Parent parent, Point position, const Look& look) {
    const Ref<SkeletonAnimation> truck = addSkeleton(parent, "cement truck", position, look);
    addParticles(truck, "Chiminparticle.plist", {158, 263}, {.scale = 0.3f});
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
    addParticles(truck, "ChimniParticle.plist", {198, 291}, {.scale = 0.3f});
    addShadow(truck, {54, 44});
    return truck;
}
