/*
 * Lets the child drive until the road reaches a set point, then plays a breakdown, brings a tow
 * truck and lets the child drag its hook to the car. The story moves on through delayed calls
 * whose times are matched by hand to the lengths of the running actions, so changing one means
 * checking the others. During the task towState_ decides which touch counts: first the ladder,
 * then the hook, then the ring on the car. Once the hook is on, the rest plays by itself and ends
 * in a change to the garage scene.
 */
#include "levels/level01/Phase1_View1_CarMove.h"

#include "kit/BirdLayer.h"
#include "kit/Rope.h"
#include "kit/SkyLayer.h"
#include "levels/level01/Phase1_View2_GarageView.h"

namespace {

// In the truck's coordinates. The layout and dropHook both use it, so a dropped hook returns
// exactly to where it started.
constexpr Point HookHome{-340, 120};
// Greatest distance from the rope's fixed end to the finger. At 100 or more the hook is dropped.
constexpr float RopeReach = 100;
/// The ring's box reaches up over the hanging hook, so the rope must be drawn out this far before the ring counts.
constexpr float ShortestPull = 80;

}  // namespace

Phase1_View1_CarMove::Phase1_View1_CarMove() : LevelScene(1) {
    addHintLayer(500);
    addParticleLayer(500);
    buildLandscape();
    buildTruck();
    buildCar();
    // Added after truck and car so that it is drawn in front of them. TruckBreak restores this
    // order after the overtaking.
    FrontLayer = addLayer(this);
    addStrip(FrontLayer, "phase1_view2_Front_Items.png", {0, 2048, 4096, 6144}, 78);
    // The joystick needs the car and all three layers, so they are built first. The mountains move
    // 9 for every 27 of the road, a third of the speed, which makes them look far away.
    addJoystick({.vehicle = Car,
                 .runAnimation = "Car_Run_Eb",
                 .runTimeScale = 1.4f,
                 .brakeAnimation = "Break",
                 .laneBottom = 100,
                 .laneTop = 210,
                 .scrollLayers = {{MountainLayer, -9}, {RoadLayer, -27}, {FrontLayer, -27}},
                 .roadLayer = RoadLayer,
                 .hideExhaustOnKnobBrake = true,
                 .releaseMode = RecentreAlways,
                 .stopLoopOnEveryRelease = true,
                 .showPanelOnRelease = true,
                 .roadEvents = {{.threshold = -3581, .action = [this] { nailAhead(); }}}});
    addPanel(10000);
    SettingLayer->setPosition(wideShift());

    playLoop("morning bird Ambiance.mp3");
    run(after(1, say("TIME TO GO .mp3", 3)));
}

// ---- Layout

void Phase1_View1_CarMove::buildLandscape() {
    addSprite(this, "phase1_view1_Sky.png", at(512, 410));
    addSprite(this, "phase1_view1_Sky.png", at(isIphone5 ? 2536 : 1536, 410), {.flipped = isIphone5});
    addChild(SkyLayer::create())->Sky->setVisible(false);
    MountainLayer = addLayer(this);
    addStrip(MountainLayer, "phase1_view2_Mountain.png", {0, 2048, 4096}, 468);
    add(this, BirdLayer::create(), by(0, 100), {.z = 100, .scale = 0.7f});
    RoadLayer = addLayer(this);
    addStrip(RoadLayer, "phase1_view2_Background.png", {0, 2048, 4096, 6144}, 228);
    Nail = addSprite(RoadLayer, "Phase1_Popup_Nail_on_Road.png", at(1131, 132), {.hidden = true});
}

void Phase1_View1_CarMove::buildTruck() {
    Truck = addSkeleton(this, "Truck_compleat", at(-854, 173));
    Truck->setTimeScale(1.2f);
    Ladder = addSprite(Truck, "phase1_view2_Ladder_1.png", {-340, 80});
    TruckRope =
        addSprite(Truck, "phase1_Rope.png", {119, 195}, {.scale = {1.03f, 1}, .anchor = RightMiddle, .rotation = -7});
    // An x scale of 0 hides the rope until pullHook stretches it. The right-hand anchor keeps that
    // end fixed, so the rope grows out of the truck.
    TowRope = addSprite(Truck, "phase1_Rope.png", {-320, 138}, {.scale = {0, 1}, .anchor = RightMiddle});
    Hook = addSprite(Truck, "phase1_Pully.png", HookHome, {.rotation = -60});
}

void Phase1_View1_CarMove::buildCar() {
    Car = addSkeleton(this, "Body", at(254, 173), {.scale = 0.6f});
    Car->setTimeScale(1.2f);
    Car->setAnimation(MainTrack, "Car_Idel_Eb", Loop);
    // Hidden, but already the target for the finger in pullHook. It is shown when the hook is on,
    // while Hook itself disappears.
    TowRing = addSprite(Car, "phase1_Pully.png", {327, 47}, {.scale = 2, .rotation = -60, .hidden = true});
    Bubble = addSprite(Car, "Phase1_Popup_1.png", {400, 400}, {.z = -1, .hidden = true});
    addExhaust(Car, {-270, 80}, 3);
}

// ---- The breakdown

void Phase1_View1_CarMove::nailAhead() {
    stopSteering();
    block();
    // The nail takes the car's present height, so it lies in the car's way in whichever lane the
    // child is driving.
    Nail->setPosition({(at(isIphone5 ? 4800 : 4740, 0) - wideShift()).x, Car->y()});
    Nail->setVisible(true);
    // The bubble appears at 3.5 s. StartPunture runs at 3.3 s and hides it 3 s later, so it is
    // seen until 6.3 s.
    Bubble->run(after(3.5f, show(), animate(numbered("Phase1_Popup_%d.png", 1, 10), 0.1f)));
    scheduleOnce(&Self::StartPunture, 3.3f);
}

void Phase1_View1_CarMove::StartPunture() {
    stopDriveSound();
    playSound("Neil pull in tyre.mp3");
    playSound("AW HE DID NOT SEE THE NAIL .mp3");
    run(after(2, say("DON'T WORRY HERE IS THE TOW TRUCK .mp3", 3)));
    run(after(3, sound("Tow Truck come.mp3", 20)));

    // The car rolls to a stop.
    ExhaustParticles->setVisible(false);
    Nail->setVisible(false);
    Bubble->run(after(3, hide()));
    Car->setAnimation(MainTrack, "Tyre_Puncture", Once);
    stopScrolling();
    // Moves still running from the drive are cleared first, or they would add to the roll-out that
    // scrollOn starts.
    for (const ScrollingLayer& scenery : Drive.scrollLayers) scenery.layer->stopAllActions();
    scrollOn(11);

    // The truck overtakes on whichever side has room, and the view follows it.
    const bool passesInFront = Car->y() >= at(0, 190).y;
    // Setting the same z order again makes the truck the latest among equals, so it is drawn over
    // the car.
    if (passesInFront) Truck->setZOrder(Car->zOrder());
    Truck->setY(Car->y() + by(0, passesInFront ? -25 : 25).y);
    Truck->setAnimation(MainTrack, "truck_start_EB", Loop);
    Truck->run(after(3, moveBy(6.5f, by(2100, 0))));
    run(after(7, moveBy(2.5f, by(-700, 0))));
    // The panel moves 700 to the right while the whole view moves 700 to the left, so it stays put
    // on the screen. TruckReverse brings both back in the same way.
    SettingLayer->run(after(7, moveBy(2.5f, by(700, 0))));
    scheduleOnce(&Self::TruckBreak, 9);
    scheduleOnce(&Self::TruckReverse, 10.5f);
}

// The truck stops twice: after overtaking, and after backing up to the car.
void Phase1_View1_CarMove::TruckBreak() {
    playSound("Tow Truck break.mp3");
    Truck->setAnimation(MainTrack, "truck_break_EB", Once);
    TruckRope->run(sequence(scaleTo(0.1f, 1.06f, 1), scaleTo(0.1f, 1.03f, 1)));
    // All three get the same z order, and the order of these calls decides who is in front: the
    // truck at the back, then the car, then the roadside.
    for (const Ref<Node>& backToFront : nodes(Truck, Car, FrontLayer)) backToFront->setZOrder(Car->zOrder());

    if (!hasTruckStopped_) {
        hasTruckStopped_ = true;
        Car->setAnimation(MainTrack, "Tyre_Puncture_Car_Stand", Once);
    } else {
        // Only the second stop opens the child's task, because the truck is then standing in front
        // of the car.
        towState_ = Tow::LadderOffered;
        HintLayer->BlinkHint(Truck->toWorld(Hook->position() + Point{40, -80}));
    }
}

void Phase1_View1_CarMove::TruckReverse() {
    Truck->setAnimation(MainTrack, "truck_reverse_EB", Loop);
    // The target height comes from the car, so the truck ends 15 below it whichever side it
    // overtook on.
    Truck->run(after(0.1f, moveTo(5, Point{Truck->x(), Car->y()} + by(-400, -15))));
    run(after(0.1f, moveTo(5, {0, 0})));
    SettingLayer->run(after(0.1f, moveTo(5, wideShift())));
    scheduleOnce(&Self::TruckBreak, 5);
}

// ---- The child's task

void Phase1_View1_CarMove::onTouchesBegan(const Touches& touches) {
    const Point finger = touches.front().location;
    // A tap on the ladder is used up here, while taking the hook still passes the touch on to the
    // joystick.
    if (towState_ == Tow::LadderOffered && Ladder->holds(finger)) return OpenTrolly();
    if (towState_ == Tow::HookOffered && Hook->holds(finger)) {
        towState_ = Tow::HookHeld;
        playSound("Tap button.mp3");
    }
    DriveJoystick::onTouchesBegan(touches);
}

void Phase1_View1_CarMove::onTouchesMoved(const Touches& touches) {
    DriveJoystick::onTouchesMoved(touches);
    if (towState_ == Tow::HookHeld) pullHook(touches.front().location);
}

void Phase1_View1_CarMove::onTouchesEnded(const Touches& touches) {
    DriveJoystick::onTouchesEnded(touches);
    // Once winchCarUp has set HookOn, lifting the finger no longer sends the hook back.
    if (towState_ == Tow::HookHeld) dropHook();
}

void Phase1_View1_CarMove::OpenTrolly() {
    const Point ladder = toLocal(Ladder->worldPosition());
    towState_ = Tow::HookOffered;
    playSound("Tap button.mp3");
    burstAt(ladder, 0.2f);
    HintLayer->HideHint();
    HintLayer->OneWayHintAnimation(1, ladder + by(-40, -20), ladder + by(-75, -80), -1, 1);
    Ladder->run(animate(numbered("phase1_view2_Ladder_%d.png", 1, 3), 0.1f));
}

void Phase1_View1_CarMove::pullHook(Point finger) {
    const Point span = finger - TowRope->worldPosition();
    const float length = distance({}, span);
    if (length < RopeReach) {
        Hook->setPosition(Truck->toLocal(finger));
        // No scale factor is passed, since this truck is not scaled as the one in the garage is.
        stretchRope(*TowRope, span);
        log("%f", TowRope->scaleX());
    } else {
        dropHook();
    }
    // This comes after the reach test so that the ring wins. A finger 110 away but on the ring
    // first drops the hook, and winchCarUp then sets HookOn over HookOffered.
    if (length >= ShortestPull && TowRing->holds(finger)) winchCarUp();
}

void Phase1_View1_CarMove::dropHook() {
    towState_ = Tow::HookOffered;
    Hook->setPosition(HookHome);
    TowRope->setScaleX(0);
}

// ---- The tow

void Phase1_View1_CarMove::winchCarUp() {
    // The state changes first, so later moves of the same finger leave rope and hook alone while
    // the winch runs.
    towState_ = Tow::HookOn;
    HintLayer->HideHint();
    burstAt(toLocal(TowRing->worldPosition()));
    playSound("Tow Truck Car pull with rope.mp3");
    playSound("Tow Truck back part out & in.mp3");
    TowRing->setVisible(true);
    Hook->setVisible(false);

    // The turns end level: -30, then -55, then back to 0. Meanwhile the moves below carry the car
    // 460 across and 110 up onto the truck.
    Car->run(sequence(rotateTo(1, -30), rotateBy(1, -25), rotateBy(1, 55)));
    Car->run(sequence(moveBy(1, by(150, 30)), moveBy(1, by(90, 20)), moveBy(1, by(90, 60)), moveBy(1, by(130, 0))));
    TowRope->setScaleX(0.2f);
    TowRope->run(sequence(rotateBy(1, 40), delay(0.2f), hide()));
    // A stretch left over from TruckBreak would work against the scaling started below.
    TruckRope->stopAllActions();
    TruckRope->run(after(0.7f, rotateBy(1, 10), rotateBy(0.5f, 8), rotateBy(1, -25)));
    TruckRope->run(after(1, scaleTo(3.3f, 0.44f, 1)));
    scheduleOnce(&Self::ToingComplete, 5);
}

void Phase1_View1_CarMove::ToingComplete() {
    // A repeat count of 20 gives 21 runs, so truck, car and road each move 21 x 18 = 378 to the
    // left.
    schedule(&Self::TruckGoes, ScrollTick, 20);
    scrollOn(61, 2.1f);
    scheduleOnce(&Self::TruckStart, 2.1f);
    scheduleOnce(&Self::ViewComplete, 6);
}

// The view pans on until the loaded truck stands in its middle.
void Phase1_View1_CarMove::TruckGoes() {
    const ScrollingLayer pan[] = {{MountainLayer, -6}, {RoadLayer, -18}, {FrontLayer, -18}, {Truck, -18}, {Car, -18}};
    // Each move lasts exactly one tick, so the next run carries on without a gap. Truck and Car
    // share the road's step and therefore seem to stand still on it.
    for (const auto& [node, step] : pan) node->run(moveBy(ScrollTick, by(step, 0)));
}

void Phase1_View1_CarMove::TruckStart() {
    run(sound("Tow Truck come.mp3", 20));
    run(after(1, say("LET'S TAKE IT TO THE GARAGE OF DR.OLVO .mp3", 3)));
    Truck->setAnimation(MainTrack, "truck_start_EB", Loop);
    // The car is on board: the ramp folds up, as the truck arrives at the garage.
    Ladder->run(animate({"phase1_view2_Ladder_3.png", "phase1_view2_Ladder_2.png", "phase1_view2_Ladder_1.png"}, 0.1f));
}

void Phase1_View1_CarMove::ViewComplete() { changeScene(Phase1_View2_GarageView::scene, 3); }
