// What stands in the level 9 garage.
#include "levels/level09/Phase9_View2_GarageView.h"

// The build methods hang their nodes on GarageCommon, so it is added first. What follows reads
// what they leave behind: addFuelSteps takes FuelNozzle and DropProbe, startIdleCycle takes
// FrontMechanic, and towArrives runs actions on both cars and the rope. Those calls must stay
// after the builders.
Phase9_View2_GarageView::Phase9_View2_GarageView() : LevelScene(9) {
    GarageCommon = addChild(Garage_View_Common::create());
    // Parked also holds BackMechanic, FuelGlow, FuelBar and FuelCover. They are not hidden, but
    // wait there until a later method gives them a working position.
    GarageCommon->RepairManSkeleton->setPosition(Parked);
    addParticleLayer(1000);
    addHintLayer(10);
    addPanel(50000);
    buildCars();
    buildPeopleBehind();
    buildLiftLayer();
    buildMechanic();
    buildWorkshopGear();
    buildZoomLayer();
    buildFuelPump();
    // The probe shares the nozzle's parent, so carryNozzle can place it from the nozzle's own
    // position without converting coordinates.
    DropProbe = addDropProbe(GarageCommon);
    setPosition(wideShift());

    addTankSteps();
    addCloseUpSteps();
    addFuelSteps();
    towArrives();
    startIdleCycle();
}

void Phase9_View2_GarageView::buildCars() {
    TowCar = addSkeleton(GarageCommon, "car01", at(-600, 125), {.scale = 1.7f});
    TowCar->setAnimation(MainTrack, "Car_Run_Eb", Loop);
    addSprite(TowCar, "phase9_car_shadow.png", {15, 12}, {.z = -1, .scale = 0.6f});
    addSprite(TowCar, "Phase9_huk1.png", {-215, 40}, {.z = -1});

    // The start places suit the moves in towArrives: -1538 + 2000 - 600 + 600 leaves this car at x
    // 462, where the loose parts of LiftLayer take over from it.
    ChildCar = addSkeleton(GarageCommon, "car02", at(-1538, 130), {.z = 2, .scale = 1.62f});
    ChildCar->setAnimation(MainTrack, "Car_Run_Eb", Loop);
    addSprite(ChildCar, "phase9_car_shadow.png", {15, 8}, {.z = -1, .scale = 0.55f});
    ExhaustParticles = addParticles(ChildCar, "boatBubbles1.plist", {-200, 60}, {.z = -100, .scale = 3});
    ChildCarHook = addSprite(ChildCar, "Phase9_huk-2.png", {250, 35}, {.z = -1});

    TowRope = addSprite(GarageCommon, "Phase9_rope.png", at(-1050, 192), {.z = 10, .scale = {0.35f, 1}});
}

void Phase9_View2_GarageView::buildPeopleBehind() {
    // The negative x scale mirrors her for the walk out to the left; Show_Front_RepairMan sets a
    // positive scale for the way back.
    Girl = addSkeleton(GarageCommon, "Side_Girl", at(469, 222), {.scale = {-GirlScale, GirlScale}, .hidden = true});
    Girl->setAnimation(MainTrack, "Idel", Loop);
    BackMechanic = addSkeleton(GarageCommon, "back_view", Parked, {.scale = MechanicScale});
    BackMechanic->setAnimation(MainTrack, "back_walk", Loop);
}

void Phase9_View2_GarageView::buildLiftLayer() {
    // Scale 0 keeps the loose car parts out of sight during the tow. Girl_WalkAway sets the scale
    // to 1 in the same call that hides the ChildCar skeleton.
    LiftLayer = addLayer(GarageCommon, {}, {.z = 2, .scale = 0});
    addSprite(LiftLayer, "phase9_car_shadow.png", at(498, 149), {.z = 1});
    addSprite(LiftLayer, "phase9_garage_carpart-1.png", at(496, 316), {.z = 6});
    FuelTank = addSprite(LiftLayer, "phase9_garage_carpetrol-tank.png", at(307, 289), {.z = 6});
    CarBody = addSprite(LiftLayer, "phase9_garage_car.png", at(517, 316), {.z = 6});
    FuelLid = addSprite(LiftLayer, "phase9_garage_car_petrol.png", at(194, 349), {.z = 6, .hidden = true});
    // The wheels are children of the layer and not of CarBody, so they stay on the floor when
    // liftBody raises the body.
    for (const Point hub : {at(314, 222), at(700, 217)}) {
        addSprite(LiftLayer, "phase9_garage_car_wheel.png", hub, {.z = 6, .rotation = 20});
    }
}

void Phase9_View2_GarageView::buildMechanic() {
    // Even while hidden he marks the spot where SideMechanic is to stop, so his position has to be
    // right from the start.
    FrontMechanic =
        addSkeleton(GarageCommon, "front_view", at(797, 42), {.z = 60, .scale = MechanicScale, .hidden = true});
    FrontMechanic->setAnimation(MainTrack, "idel", Loop);
    SideMechanic = addSkeleton(GarageCommon, "sad_view", at(1200, 42), {.z = 60, .scale = MechanicScale});
    SideMechanic->setAnimation(MainTrack, "idel", Loop);
}

void Phase9_View2_GarageView::buildWorkshopGear() {
    // With the anchor at the bottom, y is the height of the chain's lower end. It starts one
    // HoistHeight above the car, ready for lowerChains.
    const auto addChain = [this](float x) {
        return addSprite(GarageCommon, "phase8_garageview_chain.png", at(x, 161 + HoistHeight),
                         {.z = 5, .anchor = BottomMiddle});
    };
    // The order counts: lowerChains unpacks this as rear, then front, and gives each its own hook
    // height.
    LiftChains = {addChain(317), addChain(704)};

    WeldTrolley = addSprite(GarageCommon, "phase9_garage_weddlingmachin.png", at(-637, 192), {.z = 10});
    for (const Point hub : {Point{27, 5}, Point{74, 3}}) {
        addSprite(WeldTrolley, "phase9_garage_weddlingmachin_wheel.png", hub, {.z = -1})
            ->run(forever(rotateBy(0.5f, 360)));
    }
}

void Phase9_View2_GarageView::buildZoomLayer() {
    ZoomLayer = addLayer(GarageCommon, {}, {.z = 100, .scale = 0});
    addSprite(ZoomLayer, isIphone5 ? "ph1_Tyre_Background_i-phone.png" : "ph1_Tyre_Background_i-pad.png", at(512, 384));
    addSprite(ZoomLayer, "phase9_garage_perol_zoom.png", at(512, 384));
    TankCrack = addSprite(ZoomLayer, "phase9_garage_tankinjury1.png", at(423, 495));
    Hammer =
        addSprite(ZoomLayer, "phase9_garage_hammer.png", at(HammerHome) + by(Offstage, 0), {.anchor = Point{0.4f, 0}});
    WeldTorch = addSprite(ZoomLayer, "phase9_garage_welding-machin.png", at(TorchHome) + by(Offstage, 0));
    WeldFlame = addSprite(WeldTorch, "phase9_garage_weddlinganim1.png", {5, 816},
                          {.anchor = Point{0.9f, 0.65f}, .hidden = true});
    WeldBar = add(ZoomLayer, ProgressBar::create("phase9_garage_wedling_injury_1.png"), at(420, 485));
    // The bar grows from its left edge, and the change rate of {1, 0} lets it grow in width alone.
    WeldBar->setMidpoint(LeftMiddle);
    WeldBar->setChangeRate({1, 0});
    WeldedSeam = addSprite(ZoomLayer, "phase9_garage_wedling_injury_2.png", at(420, 485), {.hidden = true});
    // This comes last because it works on the children the layer has by now; a sprite added later
    // would keep its opacity.
    fadeChildrenOut(*ZoomLayer, 0);
}

void Phase9_View2_GarageView::buildFuelPump() {
    FuelNozzle =
        addSprite(GarageCommon, "phase9_garage_patrol_pipe.png", at(-416, 141), {.z = 10, .anchor = Point{0.8f, 0.7f}});
    FuelGlow = addSprite(GarageCommon, "phase9_garage_ProgressGlow.png", Parked, {.z = 10});
    FuelBar = add(GarageCommon, ProgressBar::create("phase9_garage_Progress.png"), Parked, {.z = 10});
    // Here the fill rises from the bottom, in height alone.
    FuelBar->setMidpoint(BottomMiddle);
    FuelBar->setChangeRate({0, 1});
    FuelCover = addSprite(GarageCommon, "phase9_garage_Progress_Cover.png", Parked, {.z = 10});
}
