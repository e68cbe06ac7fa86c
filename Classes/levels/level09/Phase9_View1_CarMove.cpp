/*
 * Lets the child drive to a bridge, stages a breakdown beyond it, and has the car tied to a tow
 * car before the garage scene takes over. The joystick scrolls the road until two road events step
 * in: approachBridge stops the steering, and crossBridge stops the scrolling. From there timers
 * lead through CarDone and ToingCarEntry to StopCar, which shows the rope button and waits for a
 * touch. That touch leads through tieRope and ViewComplete to Next_View. For the most part the
 * scenery moves instead of the child's car, so a timer has to agree with the lengths of the moves
 * started before it.
 */
#include "levels/level09/Phase9_View1_CarMove.h"

#include "kit/SkyLayer.h"
#include "levels/level09/Phase9_View2_GarageView.h"

namespace {

/// From the start to the middle of the bridge.
constexpr float RoadLength = 3500;
constexpr float StoneX = RoadLength + 1700;
constexpr Point CarHome{254, 200};
constexpr Point Tailpipe{-200, 60};
constexpr int OilDropCount = 10, DropsBeforeTheStop = 5;

}  // namespace

Phase9_View1_CarMove::Phase9_View1_CarMove() : LevelScene(9, WithAdvertisement) {
    addHintLayer(100);
    addParticleLayer(100);
    addChild(SkyLayer::create());
    buildRoad();
    buildCars();
    buildForeground();
    buildSpeedometer();
    RopeButton = addSprite(this, "Phase9_rope-2.png", at(566, 233), {.scale = 0.27f, .hidden = true});
    TowRope = addSprite(this, "Phase9_rope.png", at(566, 237),
                        {.scale = {isPhone() ? 0.32f : 0.27f, 1}, .rotation = 5, .hidden = true});

    // The road slides to the left, so the thresholds are negative: -(3500 - 1650) = -1850 for the
    // approach and -(3500 - 1250) = -2250 for the bridge. The approach has to come first, as the
    // bridge event also waits for Blocked to be BridgeAhead.
    const RoadEvent approach{
        .threshold = -(RoadLength - 1650), .comparison = RoadEvent::Below, .action = [this] { approachBridge(); }};
    const RoadEvent bridge{.threshold = -(RoadLength - 1250),
                           .comparison = RoadEvent::Below,
                           .guard = [this] { return Blocked == BridgeAhead; },
                           .action = [this] { crossBridge(); }};
    // The joystick takes the car and both layers as they are now, so they must be built before
    // this call.
    addJoystick({.vehicle = ChildCar,
                 .runAnimation = "Car_Run_Eb",
                 .brakeAnimation = "Break",
                 .scrollLayers = {{RoadLayer, -40}, {FrontLayer, -40}},
                 .roadLayer = RoadLayer,
                 .roadEvents = {approach, bridge}},
                1);
    addPanel(10000);
    setPosition(wideShift());

    scheduleOnce(&Self::Animation, 2);
    run(after(1, say("AW LOOK SUCH A BEAUTIFUL CAR.mp3", 2)));
}

// ---- Layout

void Phase9_View1_CarMove::buildRoad() {
    RoadLayer = addLayer(this);
    const auto tiles = addStrip(RoadLayer, "phase9_bg.png", {0, 2048, 4096, 6144, -2046}, 384);
    // From left to right the tiles lie at -2046, 0, 2048, 4096 and 6144, which are indexes 4, 0,
    // 1, 2 and 3. Flipping 4, 1 and 3 mirrors every second tile, so neighbours meet at matching
    // edges.
    for (const int mirrored : {1, 3, 4}) tiles[mirrored]->setFlipX(true);

    // The remainder switches between pictures 2 and 3. The drops lie 45 apart, from the stone to
    // 405 beyond it, and stay hidden until CarDone and ToingCarEntry show five each.
    for (int i = 0; i < OilDropCount; ++i) {
        OilDrops.push_back(addSprite(RoadLayer, numbered("phase9_oil-%d.png", 2 + i % 2), at(StoneX + 45 * i, 215),
                                     {.anchor = LeftMiddle, .hidden = true}));
    }
    addSprite(RoadLayer, "phase9_stoneWhite.png", at(StoneX, 230), {.anchor = LeftMiddle});

    const Ref<Layer> PondLayer = addLayer(RoadLayer);
    addScenery(PondLayer, {{"Phase9_Talav.png", {RoadLength, 384}}, {"Phase9_water.png", {RoadLength, 384}}});
    Ripples = addSprite(PondLayer, "Phase9_water-ani2.png", at(RoadLength, 384));
}

void Phase9_View1_CarMove::buildCars() {
    ChildCar = addSkeleton(this, "car02", at(CarHome));
    addSprite(ChildCar, "phase9_car_shadow.png", {15, 8}, {.z = -1, .scale = 0.7f});
    ChildCarHook = addSprite(ChildCar, "Phase9_huk-2.png", {200, 78}, {.z = -1});
    addExhaust(ChildCar, Tailpipe, 3);

    TowCar = addSkeleton(this, "car01", at(-554, 190));
    addSprite(TowCar, "phase9_car_shadow.png", {15, 12}, {.z = -1, .scale = 0.7f});
    TowCarHook = addSprite(TowCar, "Phase9_huk1.png", {-165, 90}, {.z = -1});
    addParticles(TowCar, "boatBubbles1.plist", Tailpipe, {.z = -100, .scale = 3});
}

void Phase9_View1_CarMove::buildForeground() {
    FrontLayer = addLayer(this);
    addStrip(FrontLayer, "phase9_stone.png", {0, 420, 820, 1220}, 20);
    addSprite(FrontLayer, "Phase9_bridge-front-part.png", at(RoadLength, 384));
}

void Phase9_View1_CarMove::buildSpeedometer() {
    SpeedoLayer = addLayer(this, {}, {.z = 1, .hidden = true});
    addScenery(SpeedoLayer, {{"phase9_SpeedoMeter_bg-ipad.png", {512, 384}, {.scale = {1.2f, 1}}},
                             {"phase9_SpeedoMeter_meter.png", {512, 384}}});
    // The anchor lies near a corner of the picture and is placed on the hub, so turning the needle
    // sweeps it round the dial.
    const auto addNeedle = [this](int number, Point hub, Point anchor, float rotation) {
        return addSprite(SpeedoLayer, numbered("phase9_SpeedoMeter_meter-stick-0%d.png", number), hub,
                         {.anchor = anchor, .rotation = rotation});
    };
    SpeedNeedle = addNeedle(1, at(523, 400), {0.9f, 0.9f}, 160);
    FuelNeedle = addNeedle(2, at(307, 381), {0.9f, 0.9f}, 50);
    OilNeedle = addNeedle(3, at(727, 381), {0.1f, 0.9f}, -100);
}

void Phase9_View1_CarMove::Animation() {
    Ripples->run(forever(animate(numbered("phase9_water_ani0%d.png", 2, 12), 0.25f)));
}

// ---- The bridge and the breakdown

void Phase9_View1_CarMove::approachBridge() {
    block();
    stopSteering();
    ChildCar->setTimeScale(0.5f);
    // crossBridge moves the car by relative steps, so it is first brought back to a known place,
    // wherever the drive has left it.
    ChildCar->run(moveTo(1, at(CarHome)));
}

void Phase9_View1_CarMove::crossBridge() {
    // This makes the guard of the bridge event fail from now on, so the crossing starts once.
    Blocked = BridgeReached;
    stopScrolling();
    // The roll is longer than the 10 seconds to CarDone, so the road is still moving when CarDone
    // replaces it. About 1876 of the 2000 are covered by then.
    rollOn(10.66f, 2000);
    ChildCar->setTimeScale(1);
    // Tilt and height share the timing 2 + 3 + 3 + 2 = 10 seconds. The turns add up to 0, so the
    // car is level again, and the heights to 50 + 77 - 65 - 60 = 2, almost where it began.
    ChildCar->run(sequence(rotateBy(2, -13), rotateBy(3, 13), rotateBy(3, 13), rotateBy(2, -13)));
    ChildCar->run(sequence(moveBy(2, by(0, 50)), moveBy(3, by(0, 77)), moveBy(3, by(0, -65)), moveBy(2, by(0, -60))));
    run(after(12, say("A AW WHAT HAPPEND .mp3", 2.5f), say("THERE IS SOME PROBLEM IN THE CAR .mp3", 3)));
    scheduleOnce(&Self::CarDone, 10);
}

void Phase9_View1_CarMove::rollOn(float seconds, float length) {
    for (const ScrollingLayer& scenery : Drive.scrollLayers) {
        // A roll still under way would add to the new one and make the scenery too fast.
        scenery.layer->stopAllActions();
        scenery.layer->run(moveBy(seconds, by(-length, 0)));
    }
}

void Phase9_View1_CarMove::CarDone() {
    ChildCar->setTimeScale(0.5f);
    rollOn(3, 1000);
    // The first five drops appear from 2.2 to 2.6 seconds, while the road is still rolling; the
    // roll ends at 3.
    for (int i = 0; i < DropsBeforeTheStop; ++i) OilDrops[i]->run(after(2.2f + 0.1f * i, show()));
    run(after(3.2f, sound("hammer.mp3", 2), delay(2.2f), say("AW THE CAR IS STOPPED .mp3", 2), delay(1),
              say("HERE COMES DR.OLVO'S CAR .mp3", 3), say("JOIN BOTH THE CARS WITH THE ROPES .mp3", 3)));
    scheduleOnce(&Self::showSpeedometer, 3);
    showsViewsIn(3, {SpeedoLayer});
    // The speedometer comes at 3 seconds and stays for 3, so it is gone when the tow car's entry
    // begins.
    scheduleOnce(&Self::ToingCarEntry, 6);
}

void Phase9_View1_CarMove::showSpeedometer() {
    SpeedoLayer->run(sequence(show(), delay(3), hide()));
    // The shaking takes 0.6 seconds and the fall 2, and the other needles need 2.8, so all three
    // come to rest before the layer hides.
    SpeedNeedle->run(sequence(repeat(2, sequence(rotateBy(0.1f, 5), rotateBy(0.2f, -5))), rotateTo(2, 0)));
    FuelNeedle->run(rotateTo(2.8f, -45));
    OilNeedle->run(rotateTo(2.8f, 35));
}

// ---- The tow

void Phase9_View1_CarMove::ToingCarEntry() {
    ExhaustParticles->setVisible(false);
    // Queued behind the slowed run loop, the brake would leave the wheels spinning on the spot for seconds.
    ChildCar->setAnimation(MainTrack, "Break", Once);
    rollOn(0.5f, 200);
    // The other five appear from 0.25 to 0.45 seconds, within the short roll of 0.5.
    for (int i = DropsBeforeTheStop; i < OilDropCount; ++i) OilDrops[i]->run(after(0.05f * i, show()));

    TowCar->addAnimation(MainTrack, "Car_Run_Eb", Loop);
    // The tow car goes from -554 to 846, ahead of the child's car, and arrives at 7 seconds, when
    // StopCar is due.
    TowCar->run(after(1, moveBy(6, by(1400, 0))));
    scheduleOnce(&Self::StopCar, 7);
}

void Phase9_View1_CarMove::StopCar() {
    // Its run animation loops, and a queued brake would wait for the loop to finish its round. On
    // an empty track it starts at once.
    TowCar->clearTracks();
    TowCar->addAnimation(MainTrack, "Break_EB", Once);
    ChildCarHook->run(moveTo(1, {250, 28}));
    TowCarHook->run(moveTo(1, {-215, 40}));
    RopeButton->setVisible(true);
    HintLayer->BlinkHint(RopeButton->position() + by(20, -30), 1);
    // The panel shrinks by 0.83, about 1 / 1.2, which offsets the zoom and leaves it near its
    // usual size.
    zoomTo(1, 1.2f, 0.83f);
}

void Phase9_View1_CarMove::zoomTo(float seconds, float scale, float panelScale) {
    run(scaleTo(seconds, scale));
    SettingLayer->run(scaleTo(seconds, panelScale));
}

void Phase9_View1_CarMove::onTouchesBegan(const Touches& touches) {
    // The visible button is itself the sign that the rope may be tied. tieRope hides it, so a
    // second touch on the same place does nothing here.
    if (RopeButton->isVisible() && RopeButton->holds(touches.front().location)) tieRope();
    DriveJoystick::onTouchesBegan(touches);
}

void Phase9_View1_CarMove::tieRope() {
    HintLayer->HideHint();
    burstAt(RopeButton->position());
    playSound("Tap button.mp3");
    run(sequence(say("VERY WELL DONE.mp3", 2), say("IT'S TIME TO TAKE THE CAR TO THE GARAGE .mp3", 4)));
    RopeButton->setVisible(false);
    TowRope->setVisible(true);
    scheduleOnce(&Self::ViewComplete, 1);
}

void Phase9_View1_CarMove::ViewComplete() {
    bigBurst();
    ChildCar->setAnimation(MainTrack, "Car_Run_Eb", Loop);
    TowCar->addAnimation(MainTrack, "Car_Run_Eb", Loop);
    zoomTo(2, 1, 1);
    // Both cars and the rope get the same move, so they stay joined. It takes 6 seconds, and the
    // scene changes when it ends.
    for (const Ref<Node>& part : nodes(ChildCar, TowCar, TowRope)) part->run(moveBy(6, by(1500, 0)));
    scheduleOnce(&Self::Next_View, 6);
}

void Phase9_View1_CarMove::Next_View() {
    stopAllSounds();
    changeScene(Phase9_View2_GarageView::scene);
}
