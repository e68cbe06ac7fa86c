/*
 * Plays a film without any task: one car skeleton is sent along three paths, and its size, facing
 * and depth are changed between them. The whole path is queued at the start in driveUpTheHill,
 * while setcarOrder and setcarOrder1 run on timers of their own that must match its pauses. At the
 * end the sounds are stopped and the driving view takes over.
 */
#include "levels/level01/Phase1_View1_MountainRoad.h"

#include "kit/BirdLayer.h"
#include "levels/level01/Phase1_View1_CarMove.h"

Phase1_View1_MountainRoad::Phase1_View1_MountainRoad() : LevelScene(1) {
    buildLandscape();
    addPanel(10000);
    if (isIphone5) {
        setScaleX(1.23f);
        // The panel is narrowed to make up for the stretched view: 1.23 x 0.83 is about 1.02.
        SettingLayer->setScaleX(0.83f);
        setX(44);
    }

    playLoop("Car sound 01.mp3");
    playLoop("Car sound 02.mp3");
    playLoop("morning bird Ambiance.mp3");
    run(after(1, say("LOOK AT THE CAR GOING UP AND DOWN AT THE HILL.mp3", 5)));
    driveUpTheHill();
}

void Phase1_View1_MountainRoad::buildLandscape() {
    addSprite(this, "phase1_view1_Sky.png", at(512, 410));
    addParticles(this, "Cloud_Particle.plist", at(1200, 600));
    add(this, BirdLayer::create(), {}, {.z = 50, .scale = 0.7f});
    addScenery(this, {{"phase1_View1_Mountain.png", {511, 541}},
                      {"phase1_View1_Back_Grass.png", {426, 407}},
                      {"phase1_view1_Broken_Tree.png", {576, 502}},
                      {"phase1_view1_Tree_2.png", {288, 538}},
                      {"phase1_view1_Tree_3.png", {698, 498}},
                      {"phase1_View1_Back_Road.png", {297, 279}},
                      {"phase1_view1_House.png", {464, 512}},
                      {"phase1_view1_Tree_1.png", {161, 531}}});

    Car = addSkeleton(this, "Body", at(-61, 501), {.scale = 0.15f});
    Car->setTimeScale(0.9f);
    Car->setAnimation(MainTrack, "Car_Run", Loop);
    ExhaustParticles = addParticles(Car, "boatBubbles1.plist", {-100, 80}, {.z = -100, .scale = 7});

    addParticles(this, "Cloud_Particle1.plist", at(1200, 600));
    addScenery(this, {{"phase1_View1_Front_Road_2.png", {514, 133}, {.z = 1}},
                      {"phase1_View1_Front_Road_1.png", {513, 22}, {.z = 2}},
                      {"phase1_View1_Front_Items.png", {512, -120}, {.z = 3}},
                      {"phase1_view1_Bush_1.png", {33, 496}, {.z = 3}},
                      {"phase1_view1_Tree.png", {971, 293}}});
}

void Phase1_View1_MountainRoad::driveUpTheHill() {
    Car->run(bezierTo(6, at(71, 516), at(331, 436), at(571, 336)));
    // Counted from the start, the car jumps to the far road at 1 + 1 + 7 = 9 s, leaves it at 15 s
    // and enters the foreground at 18 s. The two setcarOrder calls fall at 9 and 18 s.
    Car->run(after(1, rotateTo(1, 15), delay(7),                                                  // behind the hill
                   place(at(1050, 483)), bezierTo(6, at(709, 443), at(349, 388), at(-150, 117)),  // the far road
                   place(at(-150, 177)), delay(3), bezierTo(6, at(214, 199), at(813, 181), at(1201, 135))));
    scheduleOnce(&Self::setcarOrder, 9);
}

// The car turns round onto the far road.
void Phase1_View1_MountainRoad::setcarOrder() {
    Car->setZOrder(1);
    // The negative x scale turns the car to face left. On the stretched view 0.21 x 1.23 is about
    // 0.26, so the car keeps its proportions.
    resize(*Car, {isIphone5 ? -0.21f : -0.25f, 0.25f});
    Car->setRotation(0);
    Car->run(rotateTo(4, -20));
    ExhaustParticles->setRotation(180);
    scheduleOnce(&Self::setcarOrder1, 9);
}

// The car comes to the foreground.
void Phase1_View1_MountainRoad::setcarOrder1() {
    ExhaustParticles->setRotation(0);
    // Depth 3 lifts the car over both front road pictures, at 1 and 2.
    Car->setZOrder(3);
    resize(*Car, 0.45f);
    Car->setRotation(-10);
    Car->run(rotateTo(4, 10));
    // This falls at 25 s, one second after the last path ends.
    scheduleOnce(&Self::ViewComplete, 7);
}

void Phase1_View1_MountainRoad::ViewComplete() {
    // The ids of the three loops were not kept, so they can only be stopped all together. Keep
    // this ahead of the scene change, since the next view starts a loop of its own.
    stopAllSounds();
    changeScene(Phase1_View1_CarMove::scene, 3);
}
