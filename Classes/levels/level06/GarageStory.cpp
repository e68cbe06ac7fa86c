// What happens in the level 6 garage before and after the close-ups, and the three taps that belong to it.
#include "levels/level06/Phase6_View2_GarageView.h"

// Runs the garage around the close-ups: the truck brings the car, a tap lowers it, two more open
// and close the hood, and the girl drives away. CarLowered guards the first tap and HoodStep the
// other two, while action chains and scheduled calls drive what lies between. openHood leads into
// the close-ups through Zoom_Layer_Show, and trolleyLeaves leads back by setting HoodStep to
// HoodMayClose. CarSkeleton and CarPartsLayer are two forms of one car, and they are swapped at
// the same moment.
void Phase6_View2_GarageView::addHoodSteps() {
    addStep({.handler = Began,
             .guards = [this] { return !CarLowered; },
             .hitTest = touchesRing(),
             .onHit = [this] { lowerCar(); }});
    addStep(HoodStep, {.step = HoodMayOpen,
                       .handler = Began,
                       .hitTest = touchesRing(),
                       .onHit = [this] { openHood(); },
                       .nextStep = HoodOpen});
    addStep(HoodStep, {.step = HoodMayClose,
                       .handler = Began,
                       .hitTest = touchesRing(),
                       .onHit = [this] { closeHood(); },
                       .nextStep = HoodClosed});
}

// ---- The truck brings the car

void Phase6_View2_GarageView::truckArrives() {
    run(say("HEY HERE IS THE DR.OLVO'S GARAGE .mp3", 2.6f));
    GarageCommon->openShutter(1.5f, 3.5f);
    GarageCommon->BackdropLayer->run(after(4, moveTo(9.5f, at(-1202, 0))));
    // Truck and backdrop both stop at 13.5 seconds, 3.5 + 10 and 4 + 9.5, and the ring for the
    // first tap follows.
    TowTruckSkeleton->run(
        after(3.5f, call(this, &Self::Start_Car_Sound), moveBy(10, by(1600, 0)), call(this, &Self::Stop_Car_Sound)));
    CarSkeleton->run(after(3.5f, moveBy(10, by(1600, 0))));
}

// The loop's id is not kept; the engine is heard until Front_RepairMan_Walking stops all sounds.
void Phase6_View2_GarageView::Start_Car_Sound() { playLoop("Tow Truck come.mp3"); }

// The truck stands, but its engine runs on.
void Phase6_View2_GarageView::Stop_Car_Sound() {
    TowTruckSkeleton->setAnimation(MainTrack, "truck_ideal_EB", Loop);
    CarSkeleton->setAnimation(MainTrack, "Idle_Eb", Loop);
    HintLayer->RoundHint(at(602, 384));
}

void Phase6_View2_GarageView::lowerCar() {
    popRing();
    // Set at once, so that a second tap during the lowering cannot start it again.
    CarLowered = true;
    playSound("Tow Truck Car pull with rope.mp3");
    TowTruckSkeleton->setTimeScale(1);
    perform(*TowTruckSkeleton, {"truck_ideal_EB_Crane_Up_To_Down", "Down", "Crane_Up", "truck_ideal_EB"}, Loop);
    CarSkeleton->run(sequence(spawn(rotateTo(2, 0), moveTo(2, at(302, 151))), call(this, &Self::carLands)));
    // Counted from the tap: the car is down after 2 seconds, the truck leaves at 8 and the
    // mechanic sets out at 11.
    scheduleOnce(&Self::Truck_Goes_Away, 8);
    scheduleOnce(&Self::Front_RepairMan_Walking, 11);
}

void Phase6_View2_GarageView::carLands() {
    run(sound("truck car down on ramp.mp3", 0.4f));
    GarageCommon->Task_Animation(10);
    CarSkeleton->setSlotAlpha("shadow", 1);
    CarSkeleton->run(sequence(rotateTo(0.2f, -2), rotateTo(0.2f, 0)));
}

void Phase6_View2_GarageView::Truck_Goes_Away() {
    TowTruckSkeleton->setAnimation(MainTrack, "truck_start_EB", Loop);
    TowTruckSkeleton->run(moveBy(4, by(1000, 0)));
    // The car in loose parts takes over here, since its hood can be turned.
    CarSkeleton->setVisible(false);
    CarPartsLayer->setScale(0.9f);
    GirlSkeleton->setVisible(true);
    GirlSkeleton->setAnimation(MainTrack, "Walk", Loop);
    GirlSkeleton->run(moveTo(4, {at(-200, 0).x, GirlSkeleton->y()}));
}

// ---- The hood

// He walks to the front, and from there, seen from the side, to the car.
void Phase6_View2_GarageView::Front_RepairMan_Walking() {
    stopAllSounds();
    GarageCommon->IdleCycle->stop();
    GarageCommon->RepairManSkeleton->setAnimation(MainTrack, "idel_Walk_iblink", Loop);
    // He hides after 3 seconds, and the shift of 130 in no time happens unseen, so openHood shows
    // him further left.
    GarageCommon->RepairManSkeleton->run(sequence(moveBy(3, by(0, -150)), hide(), moveBy(0, by(-130, 0))));
    SideRepairManSkeleton->setAnimation(MainTrack, "walk_EB", Loop);
    // Waits out the 3 seconds of the front view's walk, then goes from 845 to 665 in 1.5. The
    // spoken line, the ring and the call therefore all come at 4.5 seconds.
    SideRepairManSkeleton->run(
        after(3, place(at(845, 136)), moveBy(1.5f, by(-180, 0)), call(this, &Self::Stop_Front_RepairMan_Walking)));
    run(after(4.5f, say("OPEN THE HOOD OF THE CAR .mp3", 1.9f)));
    pointAtHood(4.5f);
}

// Only now may the hood open: the rest of his walk would hide him for good.
void Phase6_View2_GarageView::Stop_Front_RepairMan_Walking() {
    perform(*SideRepairManSkeleton, {"ideal"}, Loop);
    HoodStep = HoodMayOpen;
}

// One spot serves three taps: opening the hood, going back to the battery and closing the hood.
// HoodStep and ZoomStep decide which it is, so no more than one of them may have a step waiting
// for the ring at a time.
void Phase6_View2_GarageView::pointAtHood(float wait) { HintLayer->RoundHint(at(527, 360), wait); }

// Turns to an angle and not by one, so 0 closes the hood from wherever it stands.
void Phase6_View2_GarageView::swingHood(float degrees) {
    popRing();
    playSound("open car front part.mp3");
    HoodSprite->run(rotateTo(0.2f, degrees));
}

void Phase6_View2_GarageView::openHood() {
    swingHood(-25);
    SideRepairManSkeleton->setVisible(false);
    GarageCommon->RepairManSkeleton->setVisible(true);
    GarageCommon->Task_Animation(5);
    // The same 3 seconds go to showsViewsIn below, so the two have to change together.
    scheduleOnce(&Self::Zoom_Layer_Show, 3);
    showsViewsIn(3, {BatteryZoomLayer});
}

void Phase6_View2_GarageView::closeHood() {
    playSound("HURRAY IT'S READY .mp3");
    swingHood(0);
    // All times count from the tap. The side view walks from 1.5 to 3 seconds and the back view
    // from 3 to 4.5, so each view gives way to the next as its walk ends. At 4.5 the front view
    // appears and the car starts to move.
    scheduleOnce(&Self::Girl_Entery, 1);
    scheduleOnce(&Self::Show_Side_RepairMan, 1.5f);
    scheduleOnce(&Self::Show_Back_RepairMan, 3);
    scheduleOnce(&Self::Show_Front_RepairMan, 4.5f);
    scheduleOnce(&Self::View_Comeplte, 10);
}

// ---- The girl drives away

void Phase6_View2_GarageView::Girl_Entery() {
    resize(*GirlSkeleton, 0.42f);  // she turns round, and so does the mechanic
    resize(*SideRepairManSkeleton, {-0.5f, 0.53f});
    GirlSkeleton->run(sequence(moveTo(4, at(328, 241)), hide()));
    run(after(3, say("ALWAYS CHECK YOUR BATTERY BEFORE THE DRIVE .mp3", 3)));
    // The girl's walk takes 4 seconds as well, so the whole car replaces the loose parts as she
    // vanishes.
    CarPartsLayer->run(after(4, scaleTo(0, 0)));
    CarSkeleton->run(after(4, show()));
}

void Phase6_View2_GarageView::Show_Side_RepairMan() {
    GarageCommon->RepairManSkeleton->setVisible(false);
    SideRepairManSkeleton->setVisible(true);
    SideRepairManSkeleton->setAnimation(MainTrack, "walk_EB", Loop);
    // Undoes the walk to the car, from 665 back to 845.
    SideRepairManSkeleton->run(moveBy(1.5f, by(180, 0)));
}

void Phase6_View2_GarageView::Show_Back_RepairMan() {
    SideRepairManSkeleton->setVisible(false);
    BackRepairManSkeleton->setPosition(SideRepairManSkeleton->position());
    BackRepairManSkeleton->setVisible(true);
    BackRepairManSkeleton->run(moveBy(1.5f, by(0, 150)));
    // He is moved while hidden, and Show_Front_RepairMan shows him there 1.5 seconds later.
    GarageCommon->RepairManSkeleton->setPosition(at(2030, 293));
}

void Phase6_View2_GarageView::Show_Front_RepairMan() {
    BackRepairManSkeleton->setVisible(false);
    GarageCommon->RepairManSkeleton->setVisible(true);
    GarageCommon->Task_Animation(7);

    run(sound("Car sound.mp3", 5));
    // lowerCar left the car at 302, so the drive of 1500 begins from 202.
    CarSkeleton->setPosition(CarSkeleton->position() - by(100, 0));
    CarSkeleton->setAnimation(MainTrack, "Car_Run_Eb", Loop);
    CarSkeleton->run(moveBy(6, by(1500, 0)));
    bigBurst(4.5f);
}

void Phase6_View2_GarageView::View_Comeplte() {
    stopAllSounds();
    SettingLayer->Next_Button_Highlight();
}
