/*
 * Lets the child drive along a scrolling road until a tyre comes off, then has them hook the car
 * to a tow truck. The joystick scrolls the layers, and a road event at -4200 starts the breakdown.
 * From there each stage schedules the next by time: the truck passes, backs up and stands. The
 * task then depends on HookState, which goes between Free and Held as the hook is picked up and
 * dropped, while Update keeps testing it against the car. Once it is Attached, the car is lifted,
 * both vehicles leave and the garage scene follows.
 */
#include "levels/level07/Phase7_View1_CarMove.h"

#include "kit/SkyLayer.h"
#include "levels/level07/Phase7_View2_GarageView.h"

namespace {

constexpr Point HookRest{474, 417};

/// Puts two vehicles in front of the road, the second over the first.
void stack(Node& behind, Node& inFront) {
    // Both get the same z, so the order of the two calls is what puts the second in front. At 2
    // they still pass behind the trees and flowers of FrontLayer, which is at 3.
    behind.setZOrder(2);
    inFront.setZOrder(2);
}

}  // namespace

Phase7_View1_CarMove::Phase7_View1_CarMove() : LevelScene(7, WithAdvertisement) {
    addChild(SkyLayer::create());
    addHintLayer(100);
    addParticleLayer(100);
    buildTown();
    buildVehicles();
    buildFrontLayer();
    // The road layer moves towards negative x as the car drives on, which is why the event waits
    // for a value below its threshold. The layers and the vehicle must exist by now.
    addJoystick(
        {.vehicle = CarSkeleton,
         .runAnimation = "Car_Run_Eb",
         .brakeAnimation = "Break_EB",
         .scrollLayers = {{RoadLayer, -40}, {FrontLayer, -40}},
         .roadLayer = RoadLayer,
         .releaseMode = RecentreFirst,
         .roadEvents = {{.threshold = -4200, .comparison = RoadEvent::Below, .action = [this] { tyreComesOff(); }}}},
        3);
    addPanel(10000);
    setPosition(wideShift());
    playLoop("outdoor ambiance.mp3");
}

// ---- Layout

void Phase7_View1_CarMove::buildTown() {
    RoadLayer = addLayer(this);
    addStrip(RoadLayer, "phase7_Back_Buildings.png", {0, 4096, 8192}, 490);
    // Every second picture is mirrored, so that like edges meet every 2048. The one at -2048
    // covers the road behind the start.
    for (const Ref<Sprite>& row : addStrip(RoadLayer, "phase7_Back_Buildings.png", {2048, 6144, -2048}, 490)) {
        row->setFlipX(true);
    }
    addStrip(RoadLayer, "phase7_Background.png", {0, 4096, 8192}, 240);
    addStrip(RoadLayer, "phase7_Background01.png", {2048, 6144, -2048}, 240);
}

void Phase7_View1_CarMove::buildVehicles() {
    CarSkeleton = addSkeleton(this, "Red_Car_Exp", at(454, 200), {.scale = 0.8f});
    addExhaust(CarSkeleton, {-200, 80}, 3);
    // This hidden wheel is used twice: it flies off in tyreComesOff and later turns over the rear
    // wheel in ViewComplete.
    LooseWheel = addSprite(CarSkeleton, "phase7_car_Wheel.png", {149, 66}, {.scale = 0.8f, .hidden = true});
    // Even while hidden this marks the spot the hook must reach. As a child of the car it moves
    // and tilts with it, and liftCar shows it in place of the truck's own hook.
    HookTarget =
        addSprite(CarSkeleton, "phase1_Pully.png", {262, 60}, {.scale = 1.4f, .rotation = -80, .hidden = true});

    TowTruckSkeleton = add(this, TowTruck::create(), at(-674, 200));
    TowTruckSkeleton->hangHook({.ropeRotation = -88, .hookScale = {1.1f, 1.15f}});
}

void Phase7_View1_CarMove::buildFrontLayer() {
    FrontLayer = addLayer(this, {}, {.z = 3});
    // Two trees are fixed and four more follow at random, each at least 400 to the right of the
    // one before, so they cannot bunch up.
    std::vector<Point> trees = {{-200, 513}, {600, 514}};
    while (trees.size() < 6) trees.push_back({trees.back().x + 400 + randomBelow(400), 300.0f + randomBelow(300)});
    for (const Point tree : trees) addSprite(FrontLayer, "Phase2_view1_tree.png", at(tree), {.anchor = LeftMiddle});
    addStrip(FrontLayer, "phase5_view1_front-flower.png", {0, 2048, 4096, 6144, 8192, -2048}, 51);
}

// ---- The breakdown

void Phase7_View1_CarMove::tyreComesOff() {
    block();
    stopScrolling();
    // The joystick's scrolling has ended, so the scenery is moved a last 300 by hand and the car
    // seems to roll to a stop.
    for (const ScrollingLayer& scenery : Drive.scrollLayers) scenery.layer->run(moveBy(3, by(-300, 0)));
    ExhaustParticles->setVisible(false);
    CarSkeleton->setTimeScale(0.9f);
    CarSkeleton->clearTracks();
    CarSkeleton->setAnimation(MainTrack, "Car_Damage", Once);

    LooseWheel->run(after(1, show(), spawn(moveBy(4, by(1200, -50)), rotateBy(3, 600))));
    CarSkeleton->run(after(1, moveBy(2, by(-200, 0))));
    run(after(1, sound("car front part damage down.mp3", 2)));
    // The lines start at 1, 4, 7 and 10 s. The truck sets off at 5 s, so it is on its way when the
    // last one names it.
    run(after(1, say("AW WHAT HAPPEN SUDDENLY .mp3", 3), say("AW THE TYRE HAS COME OFF .mp3", 3),
              say("THE CAR NEEDS IMMIDIATE HELP .mp3", 3), say("HERE IS THE TOW TRUCK.mp3", 3)));
    scheduleOnce(&Self::SetTruck, 5);
}

// The truck overtakes on whichever side has room, and backs up to the car.
void Phase7_View1_CarMove::SetTruck() {
    playSound("Tow Truck start & go.mp3");
    const float lane = CarSkeleton->y();
    // The car may stand higher or lower than its starting height of 200. At 240 the truck passes
    // 60 below it, at 180 and in front; at 200 it passes at 260, behind the car.
    const bool passesInFront = lane > at(0, 200).y;
    if (!passesInFront) stack(*TowTruckSkeleton, *CarSkeleton);
    TowTruckSkeleton->setY(lane + by(0, passesInFront ? -60 : 60).y);
    // The first move takes the truck from -674 to 1026, the second back to 880 in the car's lane.
    // Reverse at 8 s and StartToing at 11 s match the ends of these moves.
    TowTruckSkeleton->run(sequence(moveBy(8, by(1700, 0)), moveTo(3, Point{0, lane} + by(880, -20))));
    scheduleOnce(&Self::Reverse, 8);
    scheduleOnce(&Self::StartToing, 11);
}

void Phase7_View1_CarMove::Reverse() {
    TowTruckSkeleton->clearTracks();
    perform(*TowTruckSkeleton, {"truck_reverse_EB"}, Loop);
}

void Phase7_View1_CarMove::StartToing() {
    TowTruckSkeleton->clearTracks();
    perform(*TowTruckSkeleton, {"Break", "Down"});
    playSound("Tow Truck break.mp3");
    scheduleOnce(&Self::TruckStand, 6);
}

void Phase7_View1_CarMove::TruckStand() {
    // The truck comes in front, so that its hook hangs over the car.
    stack(*CarSkeleton, *TowTruckSkeleton);
    // This must be set before dropHook, which would otherwise return before it places the hook and
    // shows the way.
    isHookOffered_ = true;
    dropHook();
    schedule(&Self::Update);
}

// ---- The child's task

void Phase7_View1_CarMove::onTouchesBegan(const Touches& touches) {
    DriveJoystick::onTouchesBegan(touches);
    // A hook that is already attached is neither Free nor Held, so later touches and releases
    // leave it alone.
    if (HookState != Hook::Free || !TowTruckSkeleton->PulleySprite->holds(touches.front().location)) return;
    HookState = Hook::Held;
    playSound("Tap button.mp3");
    HintLayer->HideHint();
    HintLayer->RoundHint(hookTargetInLayer(), 0.1f);
}

void Phase7_View1_CarMove::onTouchesEnded(const Touches& touches) {
    DriveJoystick::onTouchesEnded(touches);
    if (HookState == Hook::Held) dropHook();
}

void Phase7_View1_CarMove::Update() {
    if (HookState != Hook::Held) return;
    // A finger that leaves this area loses the hook, just as if it had let go.
    if (!area(100, 150, 800, 600).contains(TouchPoint)) return dropHook();
    TowTruckSkeleton->pullHookTo(toWorld(TouchPoint));
    // The test follows the pull, so it sees the hook where it is now.
    if (TowTruckSkeleton->PulleySprite->holds(HookTarget->worldPosition())) liftCar();
}

// The hook goes back under the crane, and the hand shows the way again.
void Phase7_View1_CarMove::dropHook() {
    HookState = Hook::Free;
    HintLayer->HideRoundHint();
    // A release before the truck is ready just clears the state and the ring.
    if (!isHookOffered_) return;
    TowTruckSkeleton->pullHookTo(toWorld(at(HookRest)));
    HintLayer->OneWayHintAnimation(0.1f, at(HookRest) + by(0, -30), hookTargetInLayer() + by(0, -50), -1, 1);
}

// ---- The tow

void Phase7_View1_CarMove::liftCar() {
    // The state changes first and Update is unscheduled, so the lift cannot start twice or be
    // undone by letting go.
    HookState = Hook::Attached;
    unschedule(&Self::Update);
    playSound("VERY GOOD .mp3");
    playSound("Tap button.mp3");
    playSound("Tow Truck Car pull with rope.mp3");
    HintLayer->HideRoundHint();
    burstAt(hookTargetInLayer(), 0.1f);

    stack(*TowTruckSkeleton, *CarSkeleton);
    TowTruckSkeleton->clearTracks();
    perform(*TowTruckSkeleton, {"Car_Up"});
    // The truck's hook gives way to the one on the car, which rises with it.
    TowTruckSkeleton->PulleySprite->setVisible(false);
    HookTarget->setVisible(true);
    Node& rope = *TowTruckSkeleton->RopeSprite;
    rope.setRotation(-86);
    resize(rope, {0.73f, 1});
    rope.run(resizeTo(3, {0.7f, 1}));

    CarSkeleton->setSlotAlpha("shadow", 0);  // or it would be lifted too
    // The car ends tilted by -20, the same tilt at which the garage scene takes it over.
    CarSkeleton->run(spawn(moveBy(2.3f, by(70, 30)), rotateBy(2.3f, -20)));
    scheduleOnce(&Self::ViewComplete, 3);
}

void Phase7_View1_CarMove::ViewComplete() {
    // The loose wheel's picture turns over the rear wheel, which the wrecked pose holds still.
    LooseWheel->setPosition({-122, 65});
    LooseWheel->run(forever(rotateBy(0.1f, 30)));
    for (const Ref<Node>& vehicle : nodes(CarSkeleton, TowTruckSkeleton)) vehicle->run(moveBy(6, by(1500, 0)));
    // Both vehicles need 6 s to leave, and the scene changes as they finish.
    scheduleOnce(&Self::Next_View, 6);
}

void Phase7_View1_CarMove::Next_View() {
    // This also ends the outdoor loop started in the constructor.
    stopAllSounds();
    changeScene(Phase7_View2_GarageView::scene);
}
