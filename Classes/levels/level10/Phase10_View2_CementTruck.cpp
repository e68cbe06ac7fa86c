/*
 * Runs a plain joystick drive with nothing to do on the way. The constructor hands truck, road and
 * tree to the inherited joystick, which scrolls the scenery and calls arrive() when the road
 * reaches its threshold; arrive() stops the truck and reports through onDone_.
 */
#include "levels/level10/Phase10_View2_CementTruck.h"

#include "kit/SkyLayer.h"
#include "kit/Yards.h"

Phase10_View2_CementTruck::Phase10_View2_CementTruck(std::function<void()> onDone)
    : DriveJoystick(10), onDone_(std::move(onDone)) {
    addChild(SkyLayer::create());
    const Ref<Layer> RoadLayer = addLayer(this);
    // The outer pictures are mirrored so that each meets its neighbour with a matching edge.
    addScenery(RoadLayer, {{"Phase10_cementTruck_bg1.png", {0, 384}, {.anchor = LeftMiddle}},
                           {"Phase10_cementTruck_bg1.png", {-1024, 384}, {.anchor = LeftMiddle, .flipped = true}},
                           {"Phase10_cementTruck_bg.png", {1024, 384}, {.anchor = LeftMiddle}},
                           {"Phase10_cementTruck_bg.png", {3072, 384}, {.anchor = LeftMiddle, .flipped = true}}});
    const Ref<SkeletonAnimation> CementTruckSkeleton = addSkeleton(this, "cement truck", at(MixerOnTheRoad));
    addSmoke(CementTruckSkeleton, {158, 263}, "Chiminparticle.plist");
    const Ref<Layer> TreeLayer = addLayer(this);
    addSprite(TreeLayer, "Phase2_view1_tree.png", at(1100, 484), {.anchor = LeftMiddle});

    addHintLayer(100);
    addJoystick({.vehicle = CementTruckSkeleton,
                 .runAnimation = "Cement_Truck_Run",
                 .brakeAnimation = "Break",
                 .scrollLayers = {{RoadLayer, -30}, {TreeLayer, -30}},
                 .roadLayer = RoadLayer,
                 .roadEvents = {{.threshold = -1950, .action = [this] { arrive(); }}}},
                1);
}

void Phase10_View2_CementTruck::arrive() {
    pullUp();
    Blocked = 1;
    // Played directly and not as an action of this layer, which the level takes away a second
    // after onDone_ and which would cut the line short.
    playSound("AW THE BULDING IS BUILT HERE .mp3");
    onDone_();
}
