/*
 * Plays one drive along a scrolling road in two versions, chosen by isComplete, which outlives the
 * scene. The joystick scrolls the road, and places on it trigger the story: on the first pass the
 * bus stops at the barriers, swerves, hits the stone and goes on to the garage; on the second it
 * changes lane and drives off. From each trigger on, timers carry the story, with delays matched
 * to the moves they follow. Both versions end in ViewComplete(), which flips isComplete for the
 * next visit.
 */
#include "levels/level03/Phase3_View_CarMove.h"

#include "kit/SkyLayer.h"
#include "levels/level03/Phase3_View2_GarageView.h"

Phase3_View_CarMove::Phase3_View_CarMove() : LevelScene(3, WithAdvertisement) {
    addHintLayer(100);
    buildRoad();
    Bus = addSkeleton(this, "Bus", at(350, 200), {.scale = {-1, 1}});
    Bus->setSlotAlpha("part01", 0);  // the crumpled bonnet
    addExhaust(Bus, {300, 60}, {-3, 3});
    buildForeground();
    // Takes the bus and both layers as they are now, so they must be built before this call. The
    // conditions are in lambdas and are read when the road gets there: at -1500 isComplete picks
    // the story, and at -2700 the bus drives off if Blocked stands at AtTheSign.
    addJoystick(
        {.vehicle = Bus,
         .runAnimation = "Bus_Run",
         .brakeAnimation = "Break_EB",
         .scrollLayers = {{RoadLayer, -30}, {FrontLayer, -30}},
         .roadLayer = RoadLayer,
         .hideExhaustOnKnobBrake = true,
         .showPanelOnRelease = true,
         .roadEvents = {{.threshold = -1500, .action = [this] { isComplete ? keepToTheRoad() : stopAtBarriers(); }},
                        {.threshold = -2700,
                         .guard = [this] { return isComplete && Blocked == AtTheSign; },
                         .action = [this] { driveOff(); }}}},
        1);
    addPanel(1000);
    if (isIphone5) setX(44);

    // Kept because ViewComplete() has to stop this loop by hand before the garage.
    birdsId_ = playLoop("morning bird Ambiance.mp3");
    playSound("AW THE LITTLE BUS IS HERE.mp3");
}

// ---- Layout

void Phase3_View_CarMove::buildRoad() {
    addChild(SkyLayer::create());
    RoadLayer = addLayer(this);
    // Anchored at the left edge, so x is where a picture begins. The copy left of the start is
    // flipped, so that the edges meeting at 0 are the same edge.
    addScenery(RoadLayer, {{"phase3_bg01.png", {0, 284}, {.anchor = LeftMiddle}},
                           {"phase3_double_bg01.png", {2048, 284}, {.anchor = LeftMiddle}},
                           {"phase3_bg01.png", {-2048, 284}, {.anchor = LeftMiddle, .flipped = true}},
                           {"phase3_double_stop-sign.png", {2370, 496}}});
}

void Phase3_View_CarMove::buildForeground() {
    FrontLayer = addLayer(this);
    for (const Point barrier : {at(2311, 190), at(2455, 243), at(2613, 171)}) {
        addSprite(FrontLayer, "phase3_double_stoper.png", barrier, {.hidden = isComplete});
    }
    // The bus is added between the two layers. On the first pass the stone is in front of it; on
    // the second it lies on the road layer and the bus passes before it.
    addSprite(isComplete ? RoadLayer : FrontLayer, "phase3_double_stone.png", at(3535, 412));
    Blast = addSprite(FrontLayer, "phase3_double_blast-partical.png", at(3615, 482), {.hidden = true});
    addScenery(FrontLayer, {{"Phase2_view1_tree.png", {800, 484}},
                            {"Phase2_view1_tree.png", {2248, 484}},
                            {"Phase2_view1_tree.png", {3000, 384}, {.hidden = true}}});
}

void Phase3_View_CarMove::onTouchesEnded(const Touches& touches) {
    TouchPoint = RoadLayer->toLocal(touches.front().location);  // the log gives places on the road
    // The joystick still has to see the release.
    DriveJoystick::onTouchesEnded(touches);
}

// ---- The first pass

void Phase3_View_CarMove::stopAtBarriers() {
    block();
    stopSteering();
    stopScrolling();
    // The old loop must be stopped before its id is overwritten. ViewDone() stops the new one by
    // the same member.
    stopSound(DriveSoundId);
    DriveSoundId = playLoop("Car sound 02.mp3");
    playSound("bus horn.mp3");
    Bus->setAnimation(MainTrack, "Break_EB", Once);

    // A closer look at the sign.
    run(sequence(scaleTo(0.5f, 1.5f), delay(1), scaleTo(0.5f, 1)));
    // Runs beside the scaling with the same times, 0.5 + 1 + 0.5 = 2 seconds. The moves are
    // relative and cancel out, so the scene also returns to its shifted place on a wide phone.
    // ChangeRoad() follows at 2.
    run(sequence(moveBy(0.5f, by(-500, 0)), delay(1), moveBy(0.5f, by(500, 0))));
    scheduleOnce(&Self::ChangeRoad, 2);
}

void Phase3_View_CarMove::ChangeRoad() {
    playSound("AW THE PERSON DID NOT SEE THE SIGN BOARD .mp3");
    for (const Ref<Layer>& layer : {RoadLayer, FrontLayer}) layer->run(moveBy(4, by(-1290, 0)));
    Bus->setAnimation(MainTrack, "Bus_Run_Eb", Loop);
    // Tilts up and levels out during the 2 seconds of the move to the side road.
    Bus->run(sequence(rotateBy(1, -20), rotateBy(1, 20)));
    Bus->run(moveTo(2, at(350, 330)));
    // The crash and its animation start together when the layers have come to rest after 4
    // seconds.
    scheduleOnce(&Self::ViewDone, 4);
    scheduleOnce(&Self::PlayAnim, 4);
}

void Phase3_View_CarMove::PlayAnim() {
    Bus->clearTracks();
    Bus->setTimeScale(2);
    Bus->setAnimation(MainTrack, "Accident_Bus_Wth Stone", Once);
    // Hidden since the constructor; from the crash on the bonnet shows crumpled.
    Bus->setSlotAlpha("part01", 1);
}

void Phase3_View_CarMove::ViewDone() {
    stopSound(DriveSoundId);
    playSound("Bus accident.mp3");
    run(sequence(say("AW THE BUS DASH WITH THE ROCK .mp3", 2.5f),
                 say("NEED TO GO TO THE DR.OLVO'S GARAGE IMMIDIATELY .mp3", 3)));
    Bus->run(sequence(rotateBy(0.3f, 5), rotateBy(1, -5)));
    // Two flashes of 0.1 seconds, ending hidden.
    Blast->run(repeat(2, sequence(show(), delay(0.1f), hide(), delay(0.1f))));
    scheduleOnce(&Self::ViewComplete, 4);
}

// ---- The second pass

void Phase3_View_CarMove::keepToTheRoad() {
    block();
    stopSteering();  // or it would pull against the move to the lower lane
    playSound("bus horn.mp3");
    Bus->run(moveTo(2, at(350, 155)));
}

void Phase3_View_CarMove::driveOff() {
    // Makes the guard of the -2700 event false, so that it cannot start this again.
    Blocked = Leaving;
    stopScrolling();
    Bus->run(moveBy(4, by(1270, 0)));
    scheduleOnce(&Self::ViewComplete, 4);
}

void Phase3_View_CarMove::ViewComplete() {
    if (!isComplete) {
        stopSound(birdsId_);  // the second pass starts its own
        // The flag is set in the callback, right before the garage is made, so this scene keeps
        // its first-pass meaning until then.
        changeScene([] {
            isComplete = true;
            return Phase3_View2_GarageView::scene();
        });
        return;
    }
    stopDriveSound();
    addParticleLayer(10000);
    bigBurst();
    SettingLayer->Next_Button_Highlight();
    // Playing the level again then begins with the first pass.
    isComplete = false;
}
