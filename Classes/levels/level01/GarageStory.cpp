// What happens in the level 1 garage between the child's steps.
#include "kit/Motions.h"
#include "kit/Rope.h"
#include "levels/level01/Phase1_View2_GarageView.h"

// ---- The truck brings the car

void Phase1_View2_GarageView::truckArrives() {
    GarageCommon->openShutter(1.5f);
    GarageCommon->BackdropLayer->run(after(4.5f, moveBy(9.5f, by(-1900, 0))));
    // Truck and car leave at 4 s and stop at 14 s, as does the backdrop with 4.5 + 9.5. The first
    // sound call starts the engine loop and the second ends it.
    Truck->run(after(4, call(this, &Self::Truck_MOving_Sound), moveBy(10, by(1470, 0)),
                     call(this, &Self::Truck_MOving_Sound), call(this, &Self::Truck_Idle_Animation)));
    Car->run(after(4, moveBy(10, by(1470, 0))));
    // This endless shake runs beside the drive and goes on after it, until lowerCarFromTruck stops
    // all the car's actions.
    Car->run(forever(jumpBy(0.5f, {}, 2, 1)));
    schedule(&Self::Update);
    run(after(2, say("HE WILL REPAIR YOUR CAR .mp3", 2.16f), say("DR.OLVO IS AN EXPERT .mp3", 2.5f)));
}

// Keeps the rope taut between the truck's winch and the car.
void Phase1_View2_GarageView::Update() {
    const Point span = Pulley->worldPosition() - TowRope->worldPosition();
    // The rope is a child of Truck, so a length measured in the world has to be divided by the
    // truck's scale. At 1.7, a span of 340 becomes 200 in the truck's own units.
    stretchRope(*TowRope, span, 1 / Truck->scaleX());
    Pulley->setRotation(bearing(span) - (isIphone5 ? 260 : isIphone ? 270 : 265));
}

// Starts the truck's engine, and then ends each of the scene's three loops in turn.
void Phase1_View2_GarageView::Truck_MOving_Sound() {
    // The count decides what a call does, so an extra call would shift the later ones. The first
    // starts the truck's loop, and the others stop whichever loop loopId_ now holds: truck, air
    // pump, then the departing car.
    if (++movingSoundCalls_ == 1) {
        loopId_ = playLoop("Tow Truck come.mp3");
    } else {
        stopSound(loopId_);
    }
    if (movingSoundCalls_ == 3) Pump->stopAllActions();
}

void Phase1_View2_GarageView::Truck_Idle_Animation() {
    playSound("Tow Truck break.mp3");
    Truck->setTimeScale(1.5f);
    perform(*Truck, {"truck_break_EB", "truck_ideal_EB"}, Loop);
    scheduleOnce(&Self::Truck_Idle_TimeSCale_Change, 0.3f);
    HintLayer->RoundHint(at(167, 345), 0.2f);
    // Step 1 opens here, so the ladder does not answer before the truck has parked.
    Step = 1;
}

void Phase1_View2_GarageView::Truck_Idle_TimeSCale_Change() { Truck->setTimeScale(1); }

// ---- The car rolls down the ramp, and the truck leaves

void Phase1_View2_GarageView::lowerCarFromTruck() {
    popRing();
    setTouchOff();
    playSound("Tow Truck back part out & in.mp3");
    run(after(1, say(randomBelow(2) ? "HM HM .mp3" : "GOOD .mp3", 1)));

    Car->setTimeScale(0.5f);
    Car->addAnimation(MainTrack, "Tyre_Puncture_Reverse3", Loop);
    // The shake from truckArrives must end before the new moves begin, or it would go on all the
    // way down the ramp.
    Car->stopAllActions();
    Car->run(sequence(moveBy(3.8f, by(-150, 0)),  //
                      spawn(moveBy(2.5f, by(470, -10)), rotateTo(2.5f, -35)),
                      spawn(moveBy(1, by(50, -50)), rotateTo(1, -45)),
                      spawn(moveTo(1.5f, at(374, 171)), rotateTo(1.5f, 0)),  //
                      rotateTo(0.2f, -2), rotateTo(0.2f, 0), rotateTo(0.2f, -2), rotateTo(0.4f, 2)));
    Truck->run(after(3.5f, moveBy(3.5f, by(700, 0))));
    GarageCommon->BackdropLayer->run(after(3.5f, moveTo(3.5f, at(-1202, 0))));
    // A repeat count of 2 gives three runs, which stop_Car_Anim counts on.
    schedule(&Self::stop_Car_Anim, 1.5f, 2, 6);
    scheduleOnce(&Self::Rope_Scaling_Stop, 8);
}

void Phase1_View2_GarageView::stop_Car_Anim() {
    // The first two runs bring the car back from half speed to full speed. The third replaces the
    // reversing animation with the standing one.
    if (++stopCarRuns_ < 3) return Car->setTimeScale(1);
    Car->clearTracks();
    Car->setAnimation(MainTrack, "Tyre_Puncture_Car_Stand_With_Character", Once);
}

void Phase1_View2_GarageView::Rope_Scaling_Stop() {
    // Update has to stop before HookOut moves the pulley and rope apart, or it would go on
    // stretching the rope between them.
    unschedule(&Self::Update);
    HookOut();
}

void Phase1_View2_GarageView::HookOut() {
    for (const Ref<Sprite>& tackle : {Pulley, TowRope}) tackle->run(sequence(moveBy(0.2f, by(200, 0)), place(Parked)));
    Truck->clearTracks();
    Truck->setAnimation(MainTrack, "truck_start_EB", Loop);
    Truck->run(after(0.2f, moveBy(2, by(500, 0)), place(Parked)));
    // The truck needs 0.2 + 2 = 2.2 s to leave and be parked, so the girl appears on an empty
    // stage.
    scheduleOnce(&Self::Girl_Walk_Away, 2.5f);
}

void Phase1_View2_GarageView::Girl_Walk_Away() {
    GarageCommon->Task_Animation(1);
    Car->setVisible(false);
    // The skeleton car gives way to the layered one, whose tyre can be taken off. GirlInCar is
    // hidden in the same moment because Girl now walks away in her place.
    CarLayer->setScale(1);
    GirlInCar->setVisible(false);

    Girl->clearTracks();
    Girl->setVisible(true);
    Girl->setAnimation(MainTrack, "Walk_EB", Loop);
    Girl->run(moveTo(4, {at(-200, 0).x, Girl->y()}));

    GarageCommon->offerSwitch(LiftWay::Up);
    // Touch has been off since lowerCarFromTruck, and it comes back only once the switch panel has
    // come in.
    GarageCommon->SwitchPanelLayer->run(after(4.5f, Garage_View_Common::switchPanelComesIn(), set_touch_on()));
    HintLayer->BlinkHint(GarageCommon->handOnSwitch(LiftWay::Up), 5.5f);
}

// ---- The lift

void Phase1_View2_GarageView::liftSwitched(LiftWay way) {
    HintLayer->HideHint();
    // The direction alone tells the two lift rides apart: up leads to the tyre, down to the girl's
    // return.
    scheduleOnce(way == LiftWay::Up ? &Self::Tire_Indication : &Self::Girl_Seat_inCar, 2.1f);
}

void Phase1_View2_GarageView::Tire_Indication() {
    HintLayer->RoundHint(at(554, 373));
    Step = 4;
}

// ---- The girl drives away

void Phase1_View2_GarageView::Girl_Seat_inCar() {
    run(sequence(say("TIME TO GO .mp3", 1.4f), say("THANKS DR.OLVO YOU ARE WONDERFUL .mp3", 2.92f)));
    GarageCommon->Task_Animation(17);
    resize(*Girl, {-0.55f, 0.55f});  // she turns round
    Girl->setAnimation(MainTrack, "Walk_EB", Loop);
    Girl->run(sequence(moveTo(4, at(365, 268)), hide(), call(this, &Self::Car_GoesAway)));
    // She is shown in the seat after 4 s, just as the walking girl reaches the car and is hidden.
    GirlInCar->run(after(4, show()));
}

void Phase1_View2_GarageView::Car_GoesAway() {
    ExhaustParticles->restart();
    loopId_ = playLoop("Car Start & go End.mp3");
    CarLayer->run(sequence(engineJolt(CarLayer->position()), call(this, &Self::View_Complete)));
}

void Phase1_View2_GarageView::View_Complete() {
    bigBurst();
    CarLayer->run(moveBy(6, by(1500, 0)));
    // The wheels are children of CarLayer, so they travel with it and only need turning: 6 s at 2
    // s a turn is three turns.
    for (const Ref<Sprite>& wheel : {BackTyre, BackRim, FlatTyre, FlatRim}) wheel->run(forever(rotateBy(2, 360)));
    scheduleOnce(&Self::Next_Level, 6);
    // This call ends the loop that Car_GoesAway started.
    scheduleOnce(&Self::Truck_MOving_Sound, 6);
}

void Phase1_View2_GarageView::Next_Level() { SettingLayer->Next_Button_Highlight(); }
