// What stands in the level 1 garage.
#include "levels/level01/Phase1_View2_GarageView.h"

// The order follows what later calls use. GarageCommon must exist before the build methods hang
// pictures on it, and Ladder and LoosePipe must exist before the step tables take them as touch
// targets. The sounds are stopped first because the drive view changes to this scene with its
// loops still playing.
Phase1_View2_GarageView::Phase1_View2_GarageView() : LevelScene(1) {
    stopAllSounds();
    GarageCommon = addChild(Garage_View_Common::create());
    GarageCommon->RepairManSkeleton->setPosition(GarageCommon->RepairManSkeleton->position() + by(0, 70));
    buildTowTruck();
    buildCarLayer();
    buildCloseUp();
    buildAirPump();
    addHintLayer(500);
    addParticleLayer(500);
    addPanel(100000);
    setPosition(wideShift());

    addGarageSteps();
    addCloseUpSteps();
    addAirPumpSteps();
    truckArrives();
}

void Phase1_View2_GarageView::buildTowTruck() {
    // Truck and Car start left of the view, and truckArrives moves both by the same 1470 units, so
    // the gap set here is the gap they keep on arrival.
    Truck = addSkeleton(GarageCommon, "Truck_compleat", at(-750, 128), {.scale = 1.7f});
    Truck->setAnimation(MainTrack, "truck_start_EB", Loop);
    TowRope = addSprite(Truck, "phase1_Rope.png", {120, 192}, {.anchor = RightMiddle, .rotation = -5});

    const Ref<SkeletonSprite> ladder = SkeletonSprite::create("Ladder_1.png", Truck);
    ladder->SetForcedVisibility(true);
    ladder->AttachBone("Rope", -445, -94.5f);
    ladder->CanUpdateRotation(false);
    Ladder = ladder;

    Car = addSkeleton(GarageCommon, "Body", at(-990, 365), {.z = 10, .scale = {1, 0.99f}});
    Car->setAnimation(MainTrack, "Tyre_Puncture_Car_Stand_With_Character", Loop);
    // As a child of Car the pulley rides along with it, while TowRope rides with Truck. Update
    // therefore has to compare the two in world coordinates.
    Pulley = addSprite(Car, "Pully.png", {343, 65}, {.z = -1, .scale = 1.02f, .rotation = -25});

    Girl = addSkeleton(GarageCommon, "Side Character_Girl_1", at(365, 268), {.scale = 0.55f, .hidden = true});
    Girl->setAnimation(MainTrack, "Ideal_EB", Loop);
}

void Phase1_View2_GarageView::buildCarLayer() {
    // Scale 0 keeps this second car, built from separate pictures so that its wheels can move, out
    // of sight until Girl_Walk_Away swaps it for the Car skeleton. The 2 degree tilt is the sag on
    // the flat tyre, which pumpUpTyre takes to 1 and then to 0.
    CarLayer = addLayer(GarageCommon, at(-150, 0), {.scale = 0, .anchor = Point{0.23f, 0.41f}, .rotation = 2});
    addScenery(CarLayer, {{"ph1_garage_car_Staring.png", {581, 397}}, {"ph1_garage_car_Seat.png", {480, 398}}});
    GirlInCar = addSkeleton(CarLayer, "Side Character_Girl_1", at(528, 295), {.scale = {-0.3f, 0.3f}});
    GirlInCar->setAnimation(MainTrack, "Ideal_EB", Loop);
    addSprite(CarLayer, "ph1_garage_car_Body.png", at(536, 331));
    BackTyre = addSprite(CarLayer, "ph1_garage_car_Normal_Tyre.png", at(368, 242));
    BackRim = addSprite(CarLayer, "ph1_garage_car_Wheel_Rim.png", at(370, 242));
    // The flat wheel stands at y 248 and the good one at 242, the height at which pumpUpTyre
    // settles FlatTyre and FlatRim. putTyreBack repeats the point (718, 248), so change both
    // together.
    FlatTyre = addSprite(CarLayer, "ph1_garage_car_Punchered_Tyre_1.png", at(718, 248));
    FlatRim = addSprite(CarLayer, "ph1_garage_car_Wheel_Rim_Punchered.png", at(717, 248));
    ExhaustParticles = addParticles(CarLayer, "boatBubbles1.plist", at(227, 258), {.scale = 2});
    // The particles are made here but stay off until Car_GoesAway restarts them.
    ExhaustParticles->stop();
}

void Phase1_View2_GarageView::buildCloseUp() {
    CloseUpLayer = addLayer(this, {}, {.z = 10, .scale = 0});
    addSprite(CloseUpLayer, "ph1_Tyre_Background_i-pad.png", at(512, 384));
    FrameCut = isIphone5 ? addSprite(CloseUpLayer, "ph1_Tyre_bg_cut.png", at(330, 384), {.z = 5})
                         : addSprite(CloseUpLayer, "ph1_Tyre_bg_cut1.png", at(864, 384), {.z = 5});
    WheelCover = addSprite(CloseUpLayer, "ph1_wheel_Cover.png", at(528, 403), {.z = 6});

    TyreLayer = addLayer(CloseUpLayer);
    BigTyre = addSprite(TyreLayer, "ph1_Big_Tyre.png", at(512, 144), {.anchor = BottomMiddle});
    addSprite(TyreLayer, "ph1_Big_Tyre.png", at(512, 1579), {.anchor = BottomMiddle});
    const auto [width, height] = BigTyre->contentSize();
    // Hole and Nail are placed by fractions of the tyre picture, so they stay on the same spot
    // whatever its size. In a picture 640 wide the hole lies 640 / 3.2 = 200 from the left.
    Hole = addSprite(BigTyre, "ph1_Tyre_Hole.png", {width / 3.2f, height / 1.4f});
    Nail = addSprite(BigTyre, "ph1_tyre_Nail_1.png", {width / 2.52f, height / 1.415f});
    Cream = addSprite(BigTyre, "ph1_tyre_cream_1.png", Hole->position(), {.z = 10, .opacity = 0});

    PliersButton = addSprite(CloseUpLayer, "ph1_tyre_Pilers_Button.png", at(1500, 384), {.z = 10});
    Pliers = addSprite(CloseUpLayer, "ph1_tyre_Piler_Movement_3.png", Parked, {.z = 10, .anchor = Point{0.6f, 0.2f}});
    DropProbe = addDropProbe(CloseUpLayer, 1.5f, 10);
    TubeButton = addSprite(CloseUpLayer, "ph1_tyre_tube_1.png", Parked, {.z = 10});
    Tube = addSprite(CloseUpLayer, "ph1_tyre_tube_1.png", Parked, {.z = 10, .anchor = Point{0.8f, 0.3f}});
    Paste = addSprite(CloseUpLayer, "ph1_tyre_Paste_on_tube.png", at(246, 462),
                      {.z = 10, .scale = 0, .anchor = Point{1, 0.55f}});

    fadeChildrenOut(*CloseUpLayer, 0);
    fadeChildrenOut(*TyreLayer, 0);
}

void Phase1_View2_GarageView::buildAirPump() {
    JoinedPipe = addSprite(GarageCommon, "Ph1_garage_Pipe_1.png", at(837, 310), {.z = 10, .hidden = true});
    // Anchored at its lower right corner, the pipe turns and stretches about that corner, which is
    // also the point reachOf measures from. Moving the anchor would upset the angle and stretch
    // ranges in bendPipe and pipeReachesValve.
    LoosePipe = addSprite(GarageCommon, "Ph1_garage_Pipe_0.png", at(880, 226),
                          {.z = 10, .scale = {0.3f, 1}, .anchor = Point{1, 0}, .hidden = true});
    // Pump is the shadow, and the pump picture is its child, so showing, sliding or bobbing Pump
    // moves both.
    Pump = addSprite(GarageCommon, "Ph1_garage_Air_Pump_Shadow.png", at(958, 140), {.z = 10, .hidden = true});
    const auto [width, height] = Pump->contentSize();
    addSprite(Pump, "Ph1_garage_Air_Pump.png", {0.5f * width, 2.5f * height}, {.z = 10});
}
