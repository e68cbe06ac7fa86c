/*
 * Hangs two pictures on the crane's bone, lets the hook leave it, and finally hides both in favour
 * of the rig's slots. `hangHook` must run before the other two methods, which use its sprites.
 */
#include "kit/TowTruck.h"

#include "kit/Rope.h"

TowTruck::TowTruck() : SkeletonAnimation("crean_truck") {
    setAnimation(MainTrack, "truck_start_EB", Loop);
    for (const char* slot : {"Rope_1", "Rope_2", "Pully"}) setSlotAlpha(slot, 0);
}

void TowTruck::hangHook(const Tackle& tackle) {
    RopeSprite = hang("phase1_Rope.png", {5, 0},
                      {.scale = {tackle.ropeScale, 1}, .anchor = RightMiddle, .rotation = tackle.ropeRotation});
    PulleySprite = hang("phase1_Pully.png", {0, -tackle.hookDrop}, {.scale = tackle.hookScale, .rotation = -80});
}

Ref<SkeletonSprite> TowTruck::hang(const std::string& file, Point offset, const Look& look) {
    const Ref<SkeletonSprite> sprite = add(this, std::make_shared<SkeletonSprite>(file), Parked, look);
    // Must follow `add`, since the bone is sought through the parent.
    sprite->AttachBone("rope", offset.x, offset.y);
    sprite->CanUpdateRotation(false);
    sprite->CanUpdateScaling(false);
    return sprite;
}

void TowTruck::pullHookTo(Point onScreen) {
    // Otherwise the next update would put the hook back on the bone.
    PulleySprite->CanUpdatePosition(false);
    PulleySprite->setPosition(toLocal(onScreen));
    // Both positions are in the truck's space. A hook straight below the rope's start has bearing
    // 180, which turns the rope to -90.
    stretchRope(*RopeSprite, PulleySprite->position() - RopeSprite->position());
}

void TowTruck::showOwnHook() {
    RopeSprite->setVisible(false);
    PulleySprite->setVisible(false);
    for (const char* slot : {"Rope_2", "Pully"}) setSlotAlpha(slot, 1);
}
