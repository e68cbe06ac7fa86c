/*
 * Runs the drive through the city, from the first street to the factory gate. The constructor
 * builds the layers from back to front and then hands the car and the layers to the joystick, so
 * the builders must run before it. While the car stands, a timer varies its idle animation. When
 * the road reaches the joystick's threshold, reachFactory stops sound, input and scrolling, and a
 * second later the scene changes to the assembly line.
 */
#include "levels/level04/Phase4_View1_CarMove.h"

#include "kit/BirdLayer.h"
#include "kit/SkyLayer.h"
#include "levels/level04/Phase4_View2_Make_Car.h"

Phase4_View1_CarMove::Phase4_View1_CarMove() : LevelScene(4, WithAdvertisement) {
    addHintLayer(111);
    buildStreet();
    buildCar();
    buildForeground();
    // Car and layers are read when this call is made. The buildings scroll at -10 and the road at
    // -36, so the buildings look farther away.
    addJoystick({.vehicle = Car,
                 .runAnimation = "Car_Run_Eb",
                 .runTimeScale = 1.1f,
                 .clearTracksBeforeRun = true,
                 .brakeAnimation = "Break_EB",
                 .clearTracksBeforeKnobBrake = true,
                 .clearTracksBeforeReleaseBrake = true,
                 .laneBottom = 60,
                 .laneTop = 160,
                 .scrollLayers = {{BuildingsLayer, -10}, {RoadLayer, -36}, {FrontLayer, -36}},
                 .roadLayer = RoadLayer,
                 .hideExhaustOnKnobBrake = true,
                 .releaseMode = RecentreAlways,
                 .roadEvents = {{.threshold = -850, .landmark = FactoryRoad, .action = [this] { reachFactory(); }}}},
                1);
    addPanel(1000);
    if (isIphone5) setX(44);

    schedule(&Self::IdelExpression, 3);
    playSound("DR.OLVO IS GOING TO VISIT THE CAR FACTORY.mp3");
    playLoop("city ambiance.mp3");
}

// ---- Layout

void Phase4_View1_CarMove::buildStreet() {
    addChild(SkyLayer::create());
    BuildingsLayer = addLayer(this);
    addStrip(BuildingsLayer, "Phase4_view1_Back_Buildings.png", {0, 2048, 4096}, 510);

    RoadLayer = addLayer(this);
    // Only the last piece, at -2048, is mirrored. The gap at 2048 is left for FactoryRoad, the
    // landmark of the road event.
    addStrip(RoadLayer, "Phase4_view1_Background.png", {0, 4096, -2048}, 235).back()->setFlipX(true);
    FactoryRoad = addStrip(RoadLayer, "Phase4_view1_Background1.png", {2048}, 235).front();
    addScenery(RoadLayer, {{"phase4_view1_Factory.png", {3096, 360}, {.anchor = LeftMiddle}},
                           {"Phase2_view1_tree.png", {1072, 418}, {.scale = 0.4f, .anchor = LeftMiddle}}});
}

void Phase4_View1_CarMove::buildCar() {
    Car = addSkeleton(this, "car01", at(254, 103));
    Car->setTimeScale(1.2f);
    Car->setAnimation(MainTrack, "Car_Idel_Eb", Loop);
    addExhaust(Car, {-200, 80}, 3);
    ExhaustParticles->setVisible(true);
}

void Phase4_View1_CarMove::buildForeground() {
    FrontLayer = addLayer(this);
    addStrip(FrontLayer, "Phase4_view1_Front_Items.png", {0, 2048, 4096, -2048}, 70).back()->setFlipX(true);
    addStrip(FrontLayer, "Phase2_view1_tree.png", {1448, 1770, -200}, 500);
    add(this, BirdLayer::create(), by(0, 100), {.z = 100, .scale = 0.7f});
}

// ---- The story

void Phase4_View1_CarMove::IdelExpression() {
    // While driving, the animation belongs to the joystick, and clearing the tracks would cut it
    // off.
    if (IsDriving) return;
    Car->clearTracks();
    Car->addAnimation(MainTrack, randomBelow(3) == 0 ? "Car_Idel_Eb" : "Car_Idel", Loop);
}

void Phase4_View1_CarMove::reachFactory() {
    stopAllSounds();
    playSound("HRE COMES THE CAR FACTORY .mp3");
    Blocked = 1;
    IsDriving = false;
    stopScrolling();
    Car->clearTracks();
    Car->setAnimation(MainTrack, "Break_EB", Once);
    log("Done");
    // Gives the brake animation a second to show before the scene changes.
    scheduleOnce(&Self::viewComplete, 1);
}

void Phase4_View1_CarMove::viewComplete() { changeScene(Phase4_View2_Make_Car::scene); }
