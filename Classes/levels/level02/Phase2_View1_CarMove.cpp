/*
 * Runs the street drive, in which a joystick scrolls the road and the far scenery while two road
 * events watch for the sign and the speed breaker. The sign starts a timed chain of speech,
 * speedometer and engine sound; the breaker, which counts only after the sign, ends the ride. The
 * shared flag isCarDamage picks the branch: while it is true the scene leads to the garage, which
 * clears it and opens the drive again. The second run has no breaker event, so it finishes on a
 * timer and sets the flag back to true. The street and the car must be built before the joystick,
 * which is handed their layers, tiles and skeleton.
 */
#include "levels/level02/Phase2_View1_CarMove.h"

#include "kit/BirdLayer.h"
#include "kit/SkyLayer.h"
#include "levels/level02/Phase2_View2_GarageView.h"

namespace {

constexpr int CarTrack = 0;
// Places in the tile list of buildStreet: entry 4 is 8192 and entry 5 is 10240.
constexpr int SignTile = 4, BreakerTile = 5;

}  // namespace

Phase2_View1_CarMove::Phase2_View1_CarMove() : LevelScene(2, WithAdvertisement) {
    addHintLayer(100);
    buildStreet();
    buildCar();
    addStreetLights();
    addJoystick({.vehicle = Car,
                 .runAnimation = "Run_Car",
                 .runTrack = CarTrack,
                 .runTimeScale = 1.1f,
                 .brakeAnimation = "Break_Eb",
                 .clearTracksBeforeKnobBrake = true,
                 .laneBottom = 190,
                 .laneTop = 350,
                 .scrollLayers = {{RoadLayer, -40}, {FarLayer, -10}},
                 .roadLayer = RoadLayer,
                 .hideExhaustOnKnobBrake = true,
                 .releaseMode = RecentreAlways,
                 .roadEvents = {{.threshold = 1200,
                                 .landmark = RoadTiles[SignTile],
                                 .comparison = RoadEvent::Below,
                                 .action = [this] { signAhead(); }},
                                {.threshold = -3400,
                                 .landmark = RoadTiles[BreakerTile],
                                 .comparison = RoadEvent::Below,
                                 .guard = [this] { return isCarDamage && Blocked == AfterSign; },
                                 .action = [this] { hitBreaker(); }}}},
                6);
    addPanel(10000);
    SettingLayer->setPosition(wideShift());

    playLoop("morning bird Ambiance.mp3");
    run(after(1, say("AW LOOK AT THAT SPORT CAR.mp3", 3)));
}

// ---- Layout

void Phase2_View1_CarMove::buildStreet() {
    const std::initializer_list<float> tiles = {0, 2048, 4096, 6144, 8192, 10240, 12288, 14336};
    addChild(SkyLayer::create());
    add(this, BirdLayer::create(), by(0, 100), {.z = 100, .scale = 0.7f});
    FarLayer = addLayer(this);
    addStrip(FarLayer, "Phase2_bg02.png", tiles, 584);
    RoadLayer = addLayer(this);
    RoadTiles = addStrip(RoadLayer, "Phase2_view1_bg.png", tiles, 376);
    // An offset of 3948 is more than one tile width of 2048, so the breaker really stands on the
    // tile after BreakerTile.
    addSprite(RoadLayer, "Phase2_view1_bumper.png", Point{RoadTiles[BreakerTile]->x(), 0} + by(3948, 270),
              {.anchor = LeftMiddle});
    addSprite(RoadLayer, "phase2_View1_speed-board.png", Point{RoadTiles[SignTile]->x(), 0} + by(100, 525));
}

void Phase2_View1_CarMove::buildCar() {
    Car = addSkeleton(this, "Car", at(344, 220), {.scale = 0.8f});
    Car->setTimeScale(1.2f);
    Car->setAnimation(CarTrack, "Car_Idel", Loop);
    addExhaust(Car, {-290, 70}, 2);

    ZoomBubble = addSprite(Car, "phase2_view1_zoomAni_01.png", {400, 400}, {.z = -1, .hidden = true});
    Speedometer = addSprite(Car, "Pahse2_view1_meter_01.png", {400, 400}, {.z = -1, .hidden = true});
    // The needles hang by their top right corner, so a rotation swings them about that point
    // instead of about the middle.
    const Look needle{.anchor = Point{1, 1}};
    SpeedNeedle = addSprite(Speedometer, "Pahse2_view1_meter_middle-meter-stick-02.png", {310, 270}, needle);
    SpeedNeedle->setRotation(30);
    addSprite(Speedometer, "Pahse2_view1_meter_left-meter-stick-01.png", {223, 270}, needle);
    addSprite(Speedometer, "Pahse2_view1_meter_middle-smole-meter-stick-04.png", {306, 216}, needle);
    addSprite(Speedometer, "Pahse2_view1_meter_right-meter-stick-03.png", {422, 264}, needle);
}

void Phase2_View1_CarMove::addStreetLights() {
    for (int light = 0; light < 30; ++light) {
        addSprite(RoadLayer, "Phase2_view1_Light_front.png", at(153 + 400 * light, 537), {.hidden = light == 10});
    }
}

// ---- The story

void Phase2_View1_CarMove::onSteerUp(bool moves) {
    log("Check..1!");
    if (moves) log("Check..2!");
}

// The bubble shows for 4 s, then the dial appears from 5 s to 8 s with the needle turning
// throughout. From its 30 degrees the needle goes to 110 on the fast run and to -10 on the slow
// one.
void Phase2_View1_CarMove::signAhead() {
    block();
    DriveSoundId = playLoop("Car sound 02.mp3");
    run(after(1, say("AW THERE IS A SPEED LIMIT .mp3", 3)));
    ZoomBubble->run(sequence(show(), repeat(10, animate(numbered("phase2_view1_zoomAni_0%d.png", 1, 4), 0.2f))));
    ZoomBubble->run(after(4, hide()));
    Speedometer->run(after(5, show(), delay(3), hide()));
    SpeedNeedle->run(after(5, rotateBy(3, isCarDamage ? 80 : -40)));
    scheduleOnce(&Self::SpeedUp, 6);
    if (isCarDamage) {
        run(after(5, say("IT'S GOING SO FAST .mp3", 3)));
    } else {
        // No breaker stops the second run, so this timer is what ends it.
        scheduleOnce(&Self::ViewComplete, 21);
    }
}

void Phase2_View1_CarMove::SpeedUp() {
    // The new speeds apply to the fast run only: the road goes from 40 to 70, and the far layer
    // from 10 to 23.
    if (isCarDamage) Drive.scrollLayers = {{RoadLayer, -70}, {FarLayer, -23}};
    DriveSoundId = playLoop("Fast car run sound.mp3");
}

void Phase2_View1_CarMove::hitBreaker() {
    // The tile stays below its threshold from here on, so the guard has to turn false or the event
    // could fire again.
    Blocked = AfterBreaker;
    stopSound(DriveSoundId);
    playSound("A AW A SPEED BREAKER .mp3");
    playSound("jump on bump.mp3");
    playSound("crossing bump wheel damage.mp3");
    Car->clearTracks();
    Car->setAnimation(CarTrack, "Run_Car_idel_damage_EB", Once);
    // The road rolls on for 1.5 s, which carries the car over the bump before it stops. The scene
    // ends at 8 s, when the two spoken lines are over: 2 + 3 + 3.
    scheduleOnce(&Self::CarStop, 1.5f);
    run(after(2, say("THE TIRE IS TOTALY DAMAGED .mp3", 3), say("IT NEEDS REPAIRING .mp3", 3)));
    scheduleOnce(&Self::ViewComplete, 8);
}

void Phase2_View1_CarMove::ViewComplete() {
    stopAllSounds();
    if (isCarDamage) {
        changeScene(Phase2_View2_GarageView::scene);
        return;
    }
    addParticleLayer(100);
    bigBurst(0.1f);
    // Set again so that the next time the level is played it begins with the fast run.
    isCarDamage = true;
    SettingLayer->Next_Button_Highlight();
    pullUp();
}
