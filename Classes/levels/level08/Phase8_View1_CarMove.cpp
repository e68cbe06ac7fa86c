/*
 * Runs a drive that turns into a breakdown and a tow. The joystick scrolls the road until its x
 * falls below -2500; batteryDies then takes control away and starts a chain of timed scenes, each
 * scheduling the next, through the gauge and the tractor's arrival. The chain stops at SetTractor,
 * where HookTask begins to let touches through, and joinHook starts it again for the tow and the
 * change of scene. The delays are matched by hand to the lengths of the actions they wait for, so
 * the two must be changed together.
 */
#include "levels/level08/Phase8_View1_CarMove.h"

#include "kit/SkyLayer.h"
#include "levels/level08/Phase8_View2_GarageView.h"

namespace {

// A plain design point, put through at() where it is used: when the car is built, and when
// BettryComplete brings it back.
constexpr Point CarHome{454, 200};
// Where the hook and the top of its rope rest, and also the height a finger must pass before the
// hook rises.
constexpr float HookRestY = 155;

/// For a backdrop that has no wide twin.
Scale acrossTheScreen() { return {isIphone5 ? 1.2f : 1, 1}; }

}  // namespace

Phase8_View1_CarMove::Phase8_View1_CarMove() : LevelScene(8, WithAdvertisement) {
    addHintLayer(200);
    addParticleLayer(200);
    addChild(SkyLayer::create());
    buildRoad();
    buildVehicles();
    buildForeground();
    buildGauge();
    buildCloseUp();
    // The car and both layers are handed over here, so the build calls above must come first.
    addJoystick(
        {.vehicle = BatteryCar,
         .runAnimation = "Car_Run_Eb",
         .brakeAnimation = "Break_Eb",
         .laneBottom = 155,
         .laneTop = 230,
         .scrollLayers = {{RoadLayer, -45}, {FrontLayer, -45}},
         .roadLayer = RoadLayer,
         .roadEvents = {{.threshold = -2500, .comparison = RoadEvent::Below, .action = [this] { batteryDies(); }}}},
        1);
    addPanel(10000);
    // Shifts the whole scene; buildVehicles subtracts the same shift from the farm backdrop to
    // cancel it.
    setPosition(wideShift());

    playSound("LOOK AT THE LITTLE CAR.mp3");
}

// ---- Layout

void Phase8_View1_CarMove::buildRoad() {
    RoadLayer = addLayer(this);
    // The plain and the flipped picture alternate every 2048 units, from -2048 (flipped) and 0
    // (plain) up to 8192 (plain), so each one borders on its twin.
    addStrip(RoadLayer, "phase8_Background.png", {0, 4096, 8192}, 384);
    addStrip(RoadLayer, "phase8Flipped_Background.png", {2048, 6144, -2048}, 384);
    addScenery(RoadLayer, {{"phase5_garage.png", {6000, 453}},
                           {"Garage_Board.png", {5300, 493}},
                           {"Phase2_view1_tree.png", {1300, 835}, {.anchor = LeftMiddle}}});
}

void Phase8_View1_CarMove::buildVehicles() {
    BatteryCar = addSkeleton(this, "blue-battery-car", at(CarHome), {.scale = 0.8f});
    addExhaust(BatteryCar, {-400, 80}, 3);

    // Added after the car and before the tractor, so that at equal depth it covers the car while
    // the tractor crosses in front of it.
    TractorViewBackground = addSprite(this, "Phase8_TractorView_Background_i-pad.png", at(0, 384) - wideShift(),
                                      {.scale = acrossTheScreen(), .anchor = LeftMiddle, .hidden = true});
    Tractor = addSkeleton(this, "tractor", at(-754, 185), {.scale = 1.3f});
    Tractor->setTimeScale(0.75f);
    addParticles(Tractor, "ChimniParticle.plist", {82, 276}, {.scale = 0.3f});
    // A child of the tractor, so it travels along; its point is in the tractor's own space, and z
    // -1 puts it behind the rig.
    TractorHook = addSprite(Tractor, "phase8_Tractor_hook.png", {-50, 50}, {.z = -1});
}

void Phase8_View1_CarMove::buildForeground() {
    // Built after the vehicles, so the trees and flowers pass in front of them.
    FrontLayer = addLayer(this);
    for (const Point tree : {at(1700, 550), at(2700, 550), at(-300, 350)}) {
        addSprite(FrontLayer, "Phase2_view1_tree.png", tree, {.anchor = LeftMiddle});
    }
    addStrip(FrontLayer, "phase5_view1_front-flower.png", {0, 2048, 4096, 6144, 8192, -2048}, 51);
}

void Phase8_View1_CarMove::buildGauge() {
    BatteryLayer = addLayer(this, {}, {.hidden = true});
    addSprite(BatteryLayer, isIphone5 ? "phase8_battery_Background_i-phone.png" : "phase8_battery_Background_i-pad.png",
              at(512, 384));
    const auto addGreenStrip = [this](float x) {
        return addSprite(BatteryLayer, "Phase8_battery_Green_Strip.png", at(x, 342));
    };
    // From left to right; OpenBatteryView puts them out from the right, index 2 first. The red
    // strip shares the place of index 0, the last to go.
    GreenStrips = {addGreenStrip(190), addGreenStrip(315), addGreenStrip(440)};
    RedStrip = addSprite(BatteryLayer, "Phase8_battery_Red_Strip.png", at(190, 342), {.hidden = true});
}

void Phase8_View1_CarMove::buildCloseUp() {
    ZoomLayer = addLayer(this, {}, {.z = 5, .hidden = true});
    addSprite(ZoomLayer, "phase8_zoomView_Background_i-pad.png", at(512, 384), {.scale = acrossTheScreen()});
    // Added before the car body, which is therefore drawn over it.
    TowEye = addSprite(ZoomLayer, "phase8_zoomView_Angle.png", at(512, 309));
    addSprite(ZoomLayer, "phase8_zoomView_Car_Body.png", at(512, 544));
    // Anchored at its top, so giving the rope and the hook the same y keeps them joined at any
    // height.
    ZoomRope = addSprite(ZoomLayer, "phase8_zoomView_Rope.png", at(515, HookRestY), {.anchor = TopMiddle});
    ZoomHook = addSprite(ZoomLayer, "phase8_zoomView_Hook.png", at(519, HookRestY));
}

// ---- The breakdown

void Phase8_View1_CarMove::batteryDies() {
    log("Done");
    playSound("A AW WHAT HAPPEN .mp3");
    block();
    stopSteering();
    stopScrolling();
    stopDriveSound();
    IsDriving = false;
    recentreKnob();
    ExhaustParticles->setVisible(false);  // no release hides it from now on

    BatteryCar->setTimeScale(0.5f);
    // With scrolling stopped, this move alone carries the scenery: the car seems to coast 900
    // units in 4.5 s. It is over before OpenBatteryView's own move starts, 6 s from now.
    for (const Ref<Layer>& scenery : {RoadLayer, FrontLayer}) scenery->run(moveBy(4.5f, by(-900, 0)));
    scheduleOnce(&Self::OpenBatteryView, 1);
}

// The gauge's strips flicker and go out one by one.
void Phase8_View1_CarMove::OpenBatteryView() {
    BatteryLayer->setVisible(true);
    BatteryLayer->run(after(5, hide()));
    // Off at 0.4 s, on at 0.8 s, off for good at 1.2 s. The middle strip follows from 1.6 s to 2.2
    // s, and the last goes out at 2.8 s, just as the red one starts to blink.
    GreenStrips[2]->run(after(0.4f, hide(), delay(0.4f), show(), delay(0.4f), hide()));
    GreenStrips[1]->run(after(1.6f, hide(), delay(0.3f), show(), delay(0.3f), hide()));
    GreenStrips[0]->run(after(2.8f, hide()));
    // Two blinks of 0.6 s end at 4 s, when the warning sound begins; the gauge closes at 5 s.
    RedStrip->run(after(2.8f, repeat(2, sequence(show(), delay(0.3f), hide(), delay(0.3f)))));
    run(after(4, sound("battery low indecator.mp3", 1)));

    for (const Ref<Layer>& scenery : {RoadLayer, FrontLayer}) scenery->run(after(5, moveBy(2, by(-300, 0))));
    scheduleOnce(&Self::BettryComplete, 5);
}

void Phase8_View1_CarMove::BettryComplete() {
    // Steering may have left the car elsewhere in its lane, and the tractor's stopping place and
    // the hook's touch area are fixed points.
    BatteryCar->setPosition(at(CarHome));
    // Queued behind the animation now playing, not cutting it off: one more run, then the brake.
    BatteryCar->addAnimation(MainTrack, "Car_Run_Eb", Once);
    BatteryCar->addAnimation(MainTrack, "Break_Eb", Once);
    run(after(0.5f, say("AAA THERE IS NO CHARGE IN THE BATTERY .mp3", 3), say("THE CAR NEEDS SOME HELP .mp3", 2)));
    scheduleOnce(&Self::TracroEntry, 5);
}

// The tractor crosses its farm, and then overtakes the car and backs up to it.
void Phase8_View1_CarMove::TracroEntry() {
    TractorSoundId = playLoop("Tractor sound.mp3");
    run(after(4, say("AW HERE IS THE TRACTOR .mp3", 2)));

    TractorViewBackground->setVisible(true);
    TractorViewBackground->run(after(8, fadeOut(1), hide()));
    for (const Ref<Layer>& scenery : {RoadLayer, FrontLayer}) {
        scenery->setVisible(false);
        scenery->run(after(8, show()));
    }
    // The pictures named here are those of the scenery that comes back at 8 s.
    showsIn(8, {"phase8_Background.png", "phase8Flipped_Background.png", "phase5_view1_front-flower.png"});

    Tractor->setAnimation(MainTrack, "Tractor_Run_Eb", Loop);
    // From x -754 the tractor crosses to 1246 by 8 s, jumps back unseen in no time, and crosses
    // again by 16 s. It waits until 16.5 s, when Reverse changes its animation, and has backed up
    // to (1046, 210) by 18.5 s, half a second before SetTractor.
    Tractor->run(sequence(moveBy(8, by(2000, 0)), moveBy(0, by(-2000, 0)), moveBy(8, by(2000, 0)), delay(0.5f),
                          moveBy(2, by(-200, 25))));
    scheduleOnce(&Self::Reverse, 16.5f);
    scheduleOnce(&Self::SetTractor, 19);
}

void Phase8_View1_CarMove::Reverse() { Tractor->setAnimation(MainTrack, "Tractor_Reverse_Eb", Loop); }

void Phase8_View1_CarMove::SetTractor() {
    stopSound(TractorSoundId);
    // Without this, the idle animation would queue behind the looping reverse one.
    Tractor->clearTracks();
    Tractor->addAnimation(MainTrack, "Tractor_Idel_Eb", Loop);
    TractorHook->run(moveTo(0.5f, {-116, 50}));
    HintLayer->BlinkHint(at(801, 241), 0.2f);
    // From here on a tap on the hook counts.
    HookTask = Task::HookOffered;
}

// ---- The child's task

void Phase8_View1_CarMove::onTouchesBegan(const Touches& touches) {
    DriveJoystick::onTouchesBegan(touches);
    // Only the corner goes through at(); the 50 by 100 size is used as it is. The else below keeps
    // the tap that opens the close-up from also taking hold of the hook.
    if (HookTask == Task::HookOffered && Rect{at(750, 220).x, at(750, 220).y, 50, 100}.contains(TouchPoint)) {
        playSound("Tap button.mp3");
        HintLayer->HideHint();
        ZoomLayer->setVisible(true);
        offerZoomHook();
    } else if (HookTask == Task::CloseUpOpen && ZoomHook->box().contains(TouchPoint)) {
        playSound("Tap button.mp3");
        HintLayer->HideHint();
        HintLayer->RoundHint(TowEye->position());
        HookTask = Task::HookHeld;
    }
}

void Phase8_View1_CarMove::onTouchesMoved(const Touches& touches) {
    if (HookTask == Task::HookHeld) {
        // The hook follows the finger's height only, never its x, and a finger below the rest
        // height leaves it where it is.
        if (TouchPoint.y > at(0, HookRestY).y) liftHookTo(TouchPoint.y);
        // Joined as soon as the hook's box covers the middle of the eye; the finger need not be
        // there.
        if (ZoomHook->box().contains(TowEye->position())) joinHook();
    }
    DriveJoystick::onTouchesMoved(touches);
}

void Phase8_View1_CarMove::onTouchesEnded(const Touches& touches) {
    DriveJoystick::onTouchesEnded(touches);
    // After joinHook the state is Hooked, so lifting the finger does not offer the hook again.
    if (HookTask != Task::HookHeld) return;
    HintLayer->HideRoundHint();
    offerZoomHook();
}

// Also used after an early release: the hook stays at the height it reached, and the hint starts
// from there.
void Phase8_View1_CarMove::offerZoomHook() {
    HookTask = Task::CloseUpOpen;
    HintLayer->TwoWayHintAnimation(0.1f, ZoomHook->position() + by(20, -20), TowEye->position() + by(20, -20), -1, 1);
}

// Takes a screen height, not a design one; callers convert first.
void Phase8_View1_CarMove::liftHookTo(float y) {
    ZoomHook->setY(y);
    ZoomRope->setY(y);
}

void Phase8_View1_CarMove::joinHook() {
    // Set first, so further moves of the same touch cannot join the hook twice.
    HookTask = Task::Hooked;
    playSound("WELLDONE .mp3");
    playSound("tractor hook joint to car.mp3");
    burstAt(TowEye->position());
    HintLayer->HideRoundHint();
    liftHookTo(at(0, 278).y);
    ZoomHook->setImage("phase8_zoomView_Hook_Connected.png");
    scheduleOnce(&Self::StarToing, 2);
}

// ---- The tow

void Phase8_View1_CarMove::StarToing() {
    ZoomLayer->setVisible(false);
    TractorSoundId = playLoop("Tractor sound.mp3");
    Tractor->setAnimation(MainTrack, "Tractor_Run_Eb", Loop);
    // Brings the tractor a little nearer to the car. Both then stay in place while the scenery
    // scrolls for 5 s.
    Tractor->setPosition(Tractor->position() + by(isIphone5 ? -60 : -40, 0));
    BatteryCar->setAnimation(MainTrack, "Car_Run_Eb", Loop);
    startScrolling();
    scheduleOnce(&Self::ViewComplete, 5);
}

void Phase8_View1_CarMove::ViewComplete() {
    stopSound(TractorSoundId);
    stopScrolling();
    bigBurst();
    BatteryCar->setAnimation(MainTrack, "Break_Eb", Once);
    // The tractor brakes and then idles, while the scene waits 1.5 s before it changes.
    perform(*Tractor, {"Break", "Tractor_Idel_Eb"});
    scheduleOnce(&Self::Next_View, 1.5f);
}

void Phase8_View1_CarMove::Next_View() { changeScene(Phase8_View2_GarageView::scene); }
