// What happens in the level 7 garage between the child's steps.
#include "levels/level07/Phase7_View2_GarageView.h"

// ---- The truck brings the car

void Phase7_View2_GarageView::truckArrives() {
    run(sound("Shutter open.mp3", 3));
    GarageCommon->GarageShutter->run(after(0.5f, moveBy(3.5f, by(0, 1500))));
    scheduleOnce(&Self::Start_Car_Sound, 2.5f);
    // Truck and car have different parents to move in, so both get the same move. They arrive at
    // 8.5 s, when the backdrop starts to scroll for 5 s. The rear wheel still turns, so the car
    // seems to drive on until Stop_Car.
    for (const Ref<Node>& vehicle : nodes(TowTruckSkeleton, CarLayer))
        vehicle->run(after(2.5f, moveBy(6, by(2000, 0))));
    GarageCommon->BackdropLayer->run(after(8.5f, moveTo(5, at(-1062, 0)), call(this, &Self::Stop_Car)));
}

void Phase7_View2_GarageView::Start_Car_Sound() {
    playSound("AW HERE IS DR.OLVO GARAGE .mp3");
    // LoopSoundId is shared with the pouring sounds. Girl_Walk_Out stops this loop before the
    // first pour takes over the field.
    LoopSoundId = playLoop("Tow Truck come.mp3");
}

void Phase7_View2_GarageView::Stop_Car() {
    playSound("DR.OLVO NEEDS TO FIND OUT WHAT'S WRONG WITH THE CAR .mp3");
    RearWheel->stopAllActions();
    TowTruckSkeleton->clearTracks();
    TowTruckSkeleton->setAnimation(MainTrack, "truck_ideal_EB", Loop);
    for (const Ref<Sprite>& tackle : {TowRope, TowPulley}) tackle->setVisible(false);
    for (const Ref<Sprite>& tackle : {LowerRope, LowerPulley}) tackle->setVisible(true);
    // This arms the first step, and the ring below marks where to touch.
    CarLowerState = 1;
    HintLayer->RoundHint(at(748, 469));
}

// The car comes down in 2 s; then the hook lets go and rises.
void Phase7_View2_GarageView::lowerCar() {
    popRing();
    playSound("Tap button.mp3");
    RopePullSoundId = playSound("Tow Truck Car pull with rope.mp3");
    // The tilt goes from -20 to 5 and bounces back to 3. It stays there until fitTyre levels the
    // car.
    CarLayer->run(sequence(rotateBy(2, 25), easeBounceOut(rotateBy(1, -2))));
    // The shadow turns by -25 from 20 to -5, which cancels the car's 5 at the end of the 2 s.
    CarShadow->run(spawn(rotateBy(2, -25), resizeTo(2, 1), moveTo(2, at(445, 156))));
    LowerPulley->run(sequence(spawn(rotateBy(2, -35), moveBy(2, {12, 5})), changeZ(8),
                              spawn(moveBy(1, {-60, 150}), rotateBy(1, 5))));
    // The rope's actions carry the story on: Truck_Goes_Away is called when it has risen, after 3
    // s.
    LowerRope->run(sequence(spawn(rotateBy(2, -40), scaleTo(2, 0.8f, 1), moveTo(2, {620, 167})), changeZ(8),
                            spawn(moveBy(1, {-50, 150}), rotateBy(1, 10)), call(this, &Self::Truck_Goes_Away)));
}

void Phase7_View2_GarageView::Truck_Goes_Away() {
    GarageCommon->Task_Animation(18);
    stopSound(RopePullSoundId);
    CarFrontAngle->setVisible(false);
    TowTruckSkeleton->setAnimation(MainTrack, "truck_start_EB", Loop);
    // Rope and hook are children of the car body, not of the truck, so they need the same move to
    // leave with it.
    for (const Ref<Node>& leaving : nodes(TowTruckSkeleton, LowerPulley, LowerRope))
        leaving->run(moveBy(2, by(500, 0)));
    scheduleOnce(&Self::Girl_Walk_Out, 3);
}

// ---- The girl leaves, and the mechanic looks under the bonnet

void Phase7_View2_GarageView::Girl_Walk_Out() {
    stopSound(LoopSoundId);
    for (const Ref<Sprite>& seated : {GirlBody, GirlHandBack}) seated->setVisible(false);
    Girl->setVisible(true);
    Girl->setAnimation(MainTrack, "Walk", Loop);
    // The y is already a screen value and must not go through at() again. Just the x is converted.
    Girl->run(moveTo(4, {at(-200, 0).x, Girl->y()}));
    scheduleOnce(&Self::Front_Char_Walk, 3);
}

void Phase7_View2_GarageView::Front_Char_Walk() {
    GarageCommon->IdleCycle->stop();
    GarageCommon->RepairManSkeleton->setAnimation(MainTrack, "idel_Walk_iblink", Loop);
    // The walk down by 120 is undone in Show_Back_Char. Show_Side_Char is called before the
    // hiding, so there is no moment without a mechanic.
    GarageCommon->RepairManSkeleton->run(sequence(moveBy(3, by(0, -120)), call(this, &Self::Show_Side_Char), hide()));
    run(sequence(say("THERE IS NO OIL IN THE ENGINE .mp3", 3), say("LET'S FILL THE OIL IN THE ENGINE .mp3", 3)));
    // The 4 s are the 3 s of this walk and the 1 s of the side view's, after which the engine bay
    // opens.
    showsViewsIn(4, {ZoomLayer});
}

void Phase7_View2_GarageView::Show_Side_Char() {
    SideMechanic->setPosition(at(931, 181));
    SideMechanic->setAnimation(MainTrack, "walk_EB", Loop);
    SideMechanic->run(sequence(moveBy(1, by(-50, 0)), call(this, &Self::Stop_Side_Char_Walk)));
}

void Phase7_View2_GarageView::Stop_Side_Char_Walk() {
    SideMechanic->setAnimation(MainTrack, "ideal", Loop);
    Set_Hand_Indication(OilCap, at(390, 353));  // before the fade, which it would stop
    Layer_Show();
    // This starts the numbered steps with the oil.
    Step = 1;
}

void Phase7_View2_GarageView::Layer_Show() {
    // The layer was built at scale 0, so without this the fade would show nothing.
    ZoomLayer->setScale(1);
    fadeChildrenIn(*ZoomLayer, 1);
}

void Phase7_View2_GarageView::Layer_Hide() {
    fadeChildrenOut(*ZoomLayer, 1);
    SideMechanic->setVisible(false);
    GarageCommon->RepairManSkeleton->setVisible(true);
    // A move of no length in time shifts him at once.
    GarageCommon->RepairManSkeleton->run(moveBy(0, by(-20, 0)));
    GarageCommon->Task_Animation(16);
    rollTyreIn();
}

// ---- The girl drives away

void Phase7_View2_GarageView::Show_Back_Char() {
    run(say("BRING THE CAR FOR THE RAGULAR CHECK UP THIS WILL HELPS YOU .mp3", 4.5f));
    // He is put back up while hidden, and Show_Front_Char_InEnd shows him again when the back view
    // has walked the same 120.
    GarageCommon->RepairManSkeleton->run(sequence(hide(), moveBy(0, by(0, 120))));
    BackMechanic->setPosition(SideMechanic->position() + by(20, 0));
    BackMechanic->run(sequence(show(), moveBy(3, by(0, 120)), call(this, &Self::Show_Front_Char_InEnd), hide()));

    resize(*Girl, {-0.32f, 0.32f});  // she turns round
    Girl->setAnimation(MainTrack, "Walk", Loop);
    Girl->run(sequence(moveTo(4, at(480, 276)), hide()));

    // At 4 s, as the girl arrives and hides, the car of parts shrinks to nothing and the complete
    // car is shown.
    CarLayer->run(after(4, scaleTo(0, 0)));
    addParticles(CarSkeleton, "boatBubbles1.plist", {-200, 80}, {.z = -100, .scale = 3});
    CarSkeleton->setAnimation(MainTrack, "Car_Idel", Loop);
    CarSkeleton->setTimeScale(1.5f);
    // After 1.5 s more the car starts, so Car_Start_InEnd comes 5.5 s into this scene.
    CarSkeleton->run(after(4, show(), delay(1.5f), call(this, &Self::Car_Start_InEnd), moveBy(4, by(1200, 0))));
    run(after(4, sound("Car Start & go End.mp3", 5.5f)));
}

void Phase7_View2_GarageView::Show_Front_Char_InEnd() {
    GarageCommon->RepairManSkeleton->setVisible(true);
    GarageCommon->Task_Animation(17);
}

void Phase7_View2_GarageView::Car_Start_InEnd() {
    CarSkeleton->setTimeScale(0.5f);
    CarSkeleton->setAnimation(MainTrack, "Car_Run_Eb", Loop);
    bigBurst(5);
    // The drive takes 4 s, so the car has gone well before this.
    scheduleOnce(&Self::View_Comeplete, 8);
}

void Phase7_View2_GarageView::View_Comeplete() {
    stopAllSounds();
    SettingLayer->Next_Button_Highlight();
}
