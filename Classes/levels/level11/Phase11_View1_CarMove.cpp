/*
 * Builds and runs one road trip, picked by trip_ when the layer is constructed. The child drives
 * with the joystick while road and trees scroll, until a road event pulls the vehicle up. On the
 * way to the broken road that event starts the repair, whose own steps lead to ViewCompleted;
 * otherwise ViewCompleted follows after a short wait. It then calls onCompleted_, and the layer
 * stays up until its owner removes it.
 */
#include "levels/level11/Phase11_View1_CarMove.h"

#include "kit/SkyLayer.h"

Phase11_View1_CarMove::Phase11_View1_CarMove(std::function<void()> onCompleted)
    : DriveJoystick(11), onCompleted_(std::move(onCompleted)) {
    addHintLayer(100);
    addParticleLayer(100);
    SecondHintLayer = addChild(HintAnimation::create(), 100);
    addChild(SkyLayer::create());
    buildRoad();
    // Only this trip has the repair sprites; on the others their members stay null.
    if (trip_ == ToTheBrokenRoad) buildRepairSet();
    VehicleSkeleton = trip_ == ToTheGarage ? addCementTruck(this, at(MixerOnTheRoad)) : addCrane(this, at(370, 200));
    TreeLayer = addLayer(this);
    addStrip(TreeLayer, "Phase2_view1_tree.png", {trip_ == ToTheBrokenRoad ? 800.f : 700.f}, 384);
    // Comes last because it hands over the vehicle, the road and the trees, which must exist by
    // then.
    buildJoystick();
}

void Phase11_View1_CarMove::buildRoad() {
    RoadLayer = addLayer(this);
    if (trip_ == ToTheBrokenRoad) {
        // The two pictures stand 2048 apart, from -1448 to 600, so the broken stretch follows
        // straight on from the plain road.
        addStrip(RoadLayer, "phase11_background.png", {-1448}, 384);
        addStrip(RoadLayer, "Phase3_RoadFix_background.png", {600}, 384);
        addStrip(RoadLayer, "phase5_view1_front-flower.png", {0, 2048}, 51);
    } else {
        addStrip(RoadLayer, "phase11_background.png", {0}, 384);
        // The neighbours are mirrored, so that the same picture meets itself edge to edge without
        // a visible seam.
        for (const auto& tile : addStrip(RoadLayer, "phase11_background.png", {-2048, 2048}, 384)) tile->setFlipX(true);
    }
}

void Phase11_View1_CarMove::buildJoystick() {
    const RoadEvent garage{.threshold = -950, .action = [this] { reachGarage(); }};
    const RoadEvent brokenRoad{.threshold = -1150, .action = [this] { reachBrokenRoad(); }};
    addJoystick({.vehicle = VehicleSkeleton,
                 .runAnimation = trip_ == ToTheGarage ? "Cement_Truck_Run" : "truck_start_EB",
                 .brakeAnimation = trip_ == ToTheGarage ? "Break" : "break_EB",
                 .scrollLayers = {{RoadLayer, -30}, {TreeLayer, -30}},
                 .roadLayer = RoadLayer,
                 .roadEvents = {trip_ == ToTheBrokenRoad ? brokenRoad : garage}},
                1);
}

// Only with a parent can it tell whether the level has been left, and must start no loop.
void Phase11_View1_CarMove::onEnter() {
    DriveJoystick::onEnter();
    playLoop("outdoor ambiance.mp3");
    if (trip_ == ToTheGarage) {
        run(after(0.5f, say("AW THE CEMENT MIXTURE IS GOING TO DR.OLVO'S GARAGE.mp3", 5)));
    } else if (trip_ == ToTheBrokenRoad) {
        run(sequence(say("THE CRANE HAS TO REPAIR THE ROAD .mp3", 2.5f), say("LET'S PROCEED.mp3", 1.4f)));
    }
}

void Phase11_View1_CarMove::pullUpAtTheEnd(const std::string& animation) {
    Blocked = 1;
    Drive.brakeAnimation = animation;
    pullUp();
}

void Phase11_View1_CarMove::reachGarage() {
    pullUpAtTheEnd("Break");
    playSound("AW HERE COMES DR.OLVO'S GARAGE .mp3");
    scheduleOnce(&Self::ViewCompleted, 2.85f);
}

void Phase11_View1_CarMove::reachBrokenRoad() {
    pullUpAtTheEnd("break_EB");
    // The repair set is built at scale 0 and replaces the road only after this second, when the
    // crane has pulled up.
    scheduleOnce(&Self::StartCarne, 1);
    showsViewsIn(1, {RepairLayer});
}

void Phase11_View1_CarMove::ViewCompleted() {
    // Done before the closing lines are started, or it would cut them off.
    if (trip_ != ToTheGarage) stopAllSounds();
    if (trip_ == ToTheBrokenRoad) {
        run(sequence(say("HEY IT 'S DONE .mp3", 2), say("TIME TO GO BYEEE.mp3", 3)));
        playSound("truck start & go.mp3");
        // raiseLegsAndLeave starts the crane's drive at the moment it calls this, so the wheels
        // turn as it moves.
        for (const Ref<Sprite>& wheel : ChassisWheels) wheel->run(forever(rotateBy(0.1f, 15)));
        // Tells the next road layer which trip it is. This one goes on with its own copy in trip_.
        isNextLevel = Onwards;
    }
    onCompleted_();
}
