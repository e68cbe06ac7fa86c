/*
 * Runs the dumper's drive as a layer over the level, with a digging game at its end on the first
 * visit. The joystick scrolls the road until arrive() branches on isPhase10Next, either into
 * StartView() or straight to ViewComplete(). At the site, taps on the two rigs advance
 * ExcavatorStep and DumperStep. A handler raises its counter before it starts any animation, and
 * timers open the next state that takes a tap. The excavator's part runs out before the dumper's
 * begins, and both visits finish by calling onDone_.
 */
#include "levels/level10/Phase10_View1_CarMove.h"

#include "kit/SkyLayer.h"
#include "kit/Yards.h"

namespace {

constexpr const char* Engine = "truck sound.mp3";
constexpr const char* SoilFalls = "truck soil put on land.mp3";
// Shared by pan(), the excavator's drive, the hints that follow and the timer in SwitchToView().
// They are meant to end together, so change the length here and not in one of them.
constexpr float PanSeconds = 2.5f;

ActionPtr hydraulics(float seconds) { return sound("Truck dumper part drag.mp3", seconds); }

// Mirrored copies on both sides continue the picture at its edges, so no seam or gap shows when
// the layer slides either way.
void addBackdrop(Parent layer, const char* file) {
    addSprite(layer, file, at(0, 384), {.anchor = LeftMiddle});
    for (const float left : {-2048, 2048})
        addSprite(layer, file, at(left, 384), {.anchor = LeftMiddle, .flipped = true});
}

// The sprite becomes visible at once but fully transparent. Opacity is set first so that it cannot
// flash up before the delay is over.
void fadeInAfter(float seconds, Sprite& sprite) {
    sprite.setOpacity(0);
    sprite.setVisible(true);
    sprite.run(after(seconds, fadeIn(1)));
}

}  // namespace

Phase10_View1_CarMove::Phase10_View1_CarMove(std::function<void()> onDone)
    : DriveJoystick(10), onDone_(std::move(onDone)) {
    addHintLayer(100);
    addParticleLayer(100);
    addChild(SkyLayer::create());
    RoadLayer = addLayer(this);
    addBackdrop(RoadLayer, "phase10_bg_ipad.png");
    buildDumper();
    TreeLayer = addLayer(this);
    addSprite(TreeLayer, "Phase2_view1_tree.png", at(880, 414), {.anchor = LeftMiddle});
    addJoystick({.vehicle = DumperSkeleton,
                 .runAnimation = "Truck_Run_Eb",
                 .brakeAnimation = "Break",
                 .scrollLayers = {{RoadLayer, -40}, {TreeLayer, -40}},
                 .roadLayer = RoadLayer,
                 .loopSound = Engine,
                 .startSound = std::nullopt,
                 .releaseMode = RecentreFirst,
                 .roadEvents = {{.threshold = -924, .scaled = false, .action = [this] { arrive(); }}}},
                3);
    CreateDigingLayer();
    if (isPhase10Next == 0) showsViewsIn(0, {DigLayer});  // where this road ends

    if (isPhase10Next == 0) {
        run(after(1, say("NOW YOU CAN GO ON YOUR JOB .mp3", 2.2f)));
    } else {
        // A quick child is at the end of this short road first, so the second line must outlive the layer.
        run(sequence(say("AWW WHY HAVE YOU COME AGAIN .mp3", 3.2f),
                     call([] { playSound("YOU DONT LIKE YOUR DUMPER JOB EITHER .mp3"); })));
    }
}

void Phase10_View1_CarMove::buildDumper() {
    DumperSkeleton = addSkeleton(this, "Truck_1", at(454, 200), {.scale = 1.2f});
    // The load is drawn by BodySandSprite until the tub tips; the rig's own sand slot takes over
    // in tipLoad().
    DumperSkeleton->setSlotAlpha("phase10_Bac_sand", 0);
    addSmoke(DumperSkeleton, {97, 200}, "Chiminparticle.plist");

    // An invisible carrier on the tub's bone: its own picture stays at opacity 0, and it exists to
    // move the two sand sprites that hang on it.
    UpPartFollower = SkeletonSprite::create("Phase10_dummy_up-part.png", DumperSkeleton);
    UpPartFollower->AttachBone("up part", 0, 0);
    UpPartFollower->SetForcedVisibility(true);
    UpPartFollower->setAnchor({0, 0});
    UpPartFollower->setOpacity(0);
    BodySandSprite = addSprite(UpPartFollower, "phase10_Bac_sand.png", {160, 210}, {.rotation = -11, .hidden = true});
    SandFallSprite =
        addSprite(UpPartFollower, "phase10_sand_ani01.png", {-125, -65}, {.rotation = -25, .hidden = true});
    addExhaust(DumperSkeleton, {-200, 80}, 3);
}

void Phase10_View1_CarMove::CreateDigingLayer() {
    // For sprites that stand on this layer itself, not on DigLayer. Neither pan() nor the
    // scrolling in dumperDrivesOn() moves them, so StartView() has to slide the crate and the crow
    // itself.
    const Look inFront{.z = 2, .hidden = true};
    LandSandSprite = addSprite(this, "phase10_land_sand01.png", at(134, 227), inFront);
    DigLayer = addLayer(this, {}, {.hidden = true});
    addBackdrop(DigLayer, "phase10_DigingBg_bg.png");
    PitSprite = addSprite(DigLayer, "phase10_land_pit.png", at(1237, 251), {.hidden = true});
    // StartView() scrolls the site by -1000, which brings the excavator from 1254 to 254 on the
    // screen, and the pit from 1237 to 237.
    ExcavatorSkeleton = addSkeleton(DigLayer, "J C B", at(1254, 250));
    ExcavatorSkeleton->setSlotAlpha("sand01", 0);
    BoxSprite = addSprite(this, "phase10_DigingBg_box.png", at(528, 197), inFront);
    CrawSprite = addSprite(this, "phase10_DigingBg_Craw_1.png", at(529, 270), inFront);
    FlyingCrawSprite = addSprite(this, "phase10_DigingBg_Craw_2.png", at(529, 270), inFront);
    FlyingCrawSprite->run(forever(animate(numbered("phase10_DigingBg_Craw_%d.png", 2, 3), 0.1f)));
    schedule(&Self::Update);
}

// The follower has just taken the tub's turn. Reversed, it holds the falling soil upright behind the tub's lip.
void Phase10_View1_CarMove::Update() { UpPartFollower->setRotation(-UpPartFollower->rotation()); }

// Blocking the joystick and fading it out leaves the rigs as the things to tap. What comes next is
// handed to the scheduler instead of being called from inside the road event.
void Phase10_View1_CarMove::arrive() {
    pullUp();
    Blocked = 1;
    fadeChildrenOut(*JoystickLayer, 0.3f);
    scheduleOnce(isPhase10Next == 0 ? &Self::StartView : &Self::ViewComplete, 0);
}

void Phase10_View1_CarMove::onTouchesBegan(const Touches& touches) {
    DriveJoystick::onTouchesBegan(touches);
    const Point finger = touches.front().location;
    // The counter moves on as soon as a tap is taken, so it alone does not stop a quick second
    // tap. While the excavator is still driving, its running action does: after backing up, dig()
    // has to wait the full 2.5 seconds.
    if (ExcavatorSkeleton->holds(finger) && !ExcavatorSkeleton->isRunningActions()) {
        // Steps 0, 3 and 6 match no case and fall through to the dumper's test, so a tap where the
        // rigs overlap can still reach the dumper.
        switch (ExcavatorStep) {
            case 1: return backExcavatorUp();
            case 2: return dig();
            case 4: return carrySoil();
            case 5: return loadDumper();
        }
    }
    if (DumperSkeleton->holds(finger)) {
        switch (DumperStep) {
            case 1: return tipLoad();
            case 3: return sendDumperAway();
        }
    }
}

void Phase10_View1_CarMove::acknowledgeTap() {
    HintLayer->HideHint();
    burstAt(TouchPoint, 0.1f);
}

// The excavator is a child of DigLayer and rides along. A caller that wants it to stay put on the
// screen drives it by the opposite distance.
void Phase10_View1_CarMove::pan(float distance) {
    run(sound(Engine, PanSeconds));
    for (const Ref<Node>& node : nodes(RoadLayer, DigLayer, DumperSkeleton)) {
        node->run(moveBy(PanSeconds, by(distance, 0)));
    }
}

// It takes no tap while this runs, so the next animation cannot start before the tracks have been cleared.
void Phase10_View1_CarMove::driveExcavator(Point offset) {
    ExcavatorSkeleton->run(sequence(moveBy(PanSeconds, offset), call(this, &Self::StopJCB)));
}

void Phase10_View1_CarMove::StopJCB() { ExcavatorSkeleton->clearTracks(); }

// Callers let this run for 6 seconds, the length of the scroll, and then call dumperStops(), which
// needs the sound id stored here to silence the engine loop.
void Phase10_View1_CarMove::dumperDrivesOn() {
    TruckSoundId = playLoop(Engine);
    DumperSkeleton->setAnimation(MainTrack, "Truck_Run_Eb", Loop);
    DigLayer->setZOrder(1);
    // carrySoil() raises the dumper to 2, so the second ride has to bring it down again, below the
    // sprites at the front.
    DumperSkeleton->setZOrder(1);
    for (const Ref<Layer>& layer : {RoadLayer, DigLayer}) layer->run(moveBy(6, by(-1000, 0)));
}

void Phase10_View1_CarMove::dumperStops(const char* line) {
    playSound(line);
    stopSound(TruckSoundId);
    playSound("truck break.mp3");
    DumperSkeleton->setAnimation(MainTrack, "Break", Once);
}

// ---- The excavator fills the dumper

void Phase10_View1_CarMove::StartView() {
    run(say("LOOK THE EXCAVATOR IS WAITING FOR YOU .mp3", 2.9f));
    DigLayer->setVisible(true);
    TreeLayer->setVisible(false);
    arrange(*DumperSkeleton, at(104, 200), {});
    // Goes from 104 to 758 on the screen while the ground slides 1000 the other way, so the dumper
    // covers 1654 units of road in 6 seconds.
    DumperSkeleton->run(moveBy(6, by(654, 0)));
    dumperDrivesOn();

    // A crow on a crate takes fright.
    BoxSprite->setVisible(true);
    CrawSprite->setVisible(true);
    CrawSprite->run(after(1, hide()));
    FlyingCrawSprite->run(after(1, show(), moveBy(2, by(700, 700))));
    // The same distance and time as the ground in dumperDrivesOn(), so these seem to stand on it.
    // For the flying crow this adds to its own flight.
    for (const Ref<Sprite>& passing : {BoxSprite, CrawSprite, FlyingCrawSprite}) passing->run(moveBy(6, by(-1000, 0)));
    scheduleOnce(&Self::TruckBreak, 6);
}

void Phase10_View1_CarMove::TruckBreak() {
    dumperStops("TIME TO TAKE SOME SOIL AND PUT IT IN THE DUMPER .mp3");
    HintLayer->BlinkHint(at(285, 430));
    ExcavatorStep = 1;
}

void Phase10_View1_CarMove::backExcavatorUp() {
    ExcavatorStep = 2;
    acknowledgeTap();
    perform(*ExcavatorSkeleton, {"1_back_walk", "Break"});
    // Moves by -500 within a layer that pan() shifts by +500, so the excavator stays at 254 on the
    // screen while the pit slides from 237 to 737.
    driveExcavator(by(-500, 0));
    pan(500);
    HintLayer->BlinkHint(at(569, 509), PanSeconds);
}

// Step 3 takes no tap. SetJcb() opens step 4 after 5 seconds, and the hand follows at 6.5, so the
// hint never invites a tap that would be ignored.
void Phase10_View1_CarMove::dig() {
    ExcavatorStep = 3;
    acknowledgeTap();
    playSound("VERY GOOD .mp3");
    run(sequence(hydraulics(3), hydraulics(3)));
    ExcavatorSkeleton->addAnimation(MainTrack, "1", Once);
    fadeInAfter(4.5f, *PitSprite);
    scheduleOnce(&Self::ShowSand, 4.5f);
    scheduleOnce(&Self::SetJcb, 5);
    HintLayer->BlinkHint(at(534, 565), 6.5f);
}

// Serves both ways, 4.5 seconds after either tap. In dig() the step is still 3, since SetJcb()
// comes half a second later, and the soil appears in the bucket; in loadDumper() it is already 6,
// and the soil vanishes.
void Phase10_View1_CarMove::ShowSand() { ExcavatorSkeleton->setSlotAlpha("sand01", ExcavatorStep <= 3 ? 1 : 0); }

void Phase10_View1_CarMove::SetJcb() { ExcavatorStep = 4; }

void Phase10_View1_CarMove::carrySoil() {
    ExcavatorStep = 5;
    acknowledgeTap();
    ExcavatorSkeleton->addAnimation(MainTrack, "2_walk", Once);
    DumperSkeleton->setZOrder(2);
    ExcavatorSkeleton->setZOrder(2);
    // The 250 cancels the pan by -250, so on the screen the excavator just sinks by 20 while the
    // dumper comes closer, from 1258 to 1008.
    driveExcavator(by(250, 0) + Point{0, -20});
    pan(-250);
    HintLayer->BlinkHint(at(558, 566), PanSeconds);
}

void Phase10_View1_CarMove::loadDumper() {
    ExcavatorStep = 6;
    acknowledgeTap();
    run(sequence(hydraulics(2.5f), hydraulics(2.5f)));
    run(after(1.5f, sound(SoilFalls, 3)));
    ExcavatorSkeleton->addAnimation(MainTrack, "3", Once);
    // The load starts to show on the dumper at 2 seconds, before the bucket is emptied at 4.5, so
    // the soil is never gone from both.
    fadeInAfter(2, *BodySandSprite);
    scheduleOnce(&Self::ShowSand, 4.5f);
    scheduleOnce(&Self::SwitchToView, 6);
}

// ---- The dumper takes the soil away

void Phase10_View1_CarMove::SwitchToView() {
    // Here the excavator's move and the pan go the same way and add up to -500, which takes it
    // from 254 to -246, off the left side.
    ExcavatorSkeleton->run(moveBy(PanSeconds, by(-250, 0)));
    pan(-250);
    scheduleOnce(&Self::SandTruckMove, PanSeconds);
}

void Phase10_View1_CarMove::SandTruckMove() {
    // Hidden before the layers jump back to 0. Otherwise the second scroll by -1000 would bring
    // the pit and the excavator into view again where the soil is to be emptied.
    for (const Ref<Node>& left : nodes(PitSprite, ExcavatorSkeleton, CrawSprite, BoxSprite)) left->setVisible(false);
    for (const Ref<Layer>& layer : {RoadLayer, DigLayer}) layer->setX(0);
    DumperSkeleton->setPosition(at(554, 200));
    dumperDrivesOn();
    scheduleOnce(&Self::TruckBreak1, 6);
}

void Phase10_View1_CarMove::TruckBreak1() {
    dumperStops("EMPTY ALL THE SOIL HERE .mp3");
    HintLayer->BlinkHint(DumperSkeleton->position());
    DumperStep = 1;
}

void Phase10_View1_CarMove::tipLoad() {
    DumperStep = 2;
    acknowledgeTap();
    run(hydraulics(2.5f));
    DumperSkeleton->addAnimation(MainTrack, "Truck_Up_Movement_1", Once);
    // The sprite hangs on the follower, whose turn Update() reverses, so it would lean against the
    // rising tub. The rig's own slot tilts with the tub and replaces it.
    BodySandSprite->setVisible(false);
    DumperSkeleton->setSlotAlpha("phase10_Bac_sand", 1);
    scheduleOnce(&Self::SandAnimation, 1.8f);
}

void Phase10_View1_CarMove::SandAnimation() {
    DumperSkeleton->setSlotAlpha("phase10_Bac_sand", 0);
    playSound("great work .mp3");
    run(sound(SoilFalls, 3));
    SandFallSprite->setVisible(true);
    SandFallSprite->run(forever(animate(numbered("phase10_sand_ani0%d.png", 2, 4), 0.2f)));
    // Run beside the endless animation, because nothing placed after that in a sequence would ever
    // be reached.
    SandFallSprite->run(after(2.2f, hide()));
    LandSandSprite->setVisible(true);
    LandSandSprite->run(
        animate({"phase10_land_sand02.png", "phase10_land_sand03.png", "phase10_land_sand03.png"}, 0.5f));
    scheduleOnce(&Self::TruckComplete, 3);
}

// The hand comes no sooner than a tap counts.
void Phase10_View1_CarMove::TruckComplete() {
    HintLayer->BlinkHint(DumperSkeleton->position());
    DumperStep = 3;
}

void Phase10_View1_CarMove::sendDumperAway() {
    DumperStep = 4;
    acknowledgeTap();
    run(sequence(hydraulics(2.5f), sound("truck start & go.mp3", 4)));
    DumperSkeleton->addAnimation(MainTrack, "Truck_Up_Movement_3", Once);
    DumperSkeleton->addAnimation(MainTrack, "Truck_Run_Eb", Loop);
    // The drive ends 6 seconds after the tap, while ViewComplete() comes at 5. The level removes
    // this layer a second after that, so the dumper keeps rolling until the layer goes.
    DumperSkeleton->run(after(2, moveBy(4, by(1000, 0))));
    scheduleOnce(&Self::ViewComplete, 5);
    showsIn(5, {"phase10_bg_ipad.png", "Phase2_view1_tree.png"});  // the road back
}

void Phase10_View1_CarMove::ViewComplete() { onDone_(); }
