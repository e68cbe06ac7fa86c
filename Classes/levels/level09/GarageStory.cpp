// What happens in the level 9 garage before and after the child's steps.
#include "levels/level09/Phase9_View2_GarageView.h"

// ---- The mechanic tows the car in

void Phase9_View2_GarageView::towArrives() {
    // The timings in this method depend on each other. The car drives in from 3.5 to 10 seconds,
    // the pan over lasts until 14, the tow car is gone by 16, and the pan back ends at 18.
    // BackdropLayer and ChildCar must keep the same pan lengths and pauses, or the car would slide
    // over the floor.
    GarageCommon->openShutter(1.5f, 3.5f);
    scheduleOnce(&Self::Start_Car_Sound, 4.5f);

    // The view follows the tow in, pans over to the tow car as it leaves, and comes back.
    const auto arrive = [] { return after(3.5f, moveBy(6.5f, by(2000, 0))); };
    const auto panOver = [] { return moveBy(4, by(-600, 0)); };
    const auto leave = [] { return sequence(moveBy(2, by(1000, 0)), hide()); };
    const auto panBack = [] { return moveBy(2, by(600, 0)); };
    GarageCommon->BackdropLayer->run(after(4, moveTo(6, at(-1002, 0)), panOver(), delay(2), panBack()));
    TowCar->run(sequence(arrive(), panOver(), leave()));
    TowRope->run(sequence(arrive(), panOver(), call(this, &Self::Start_RepairCar_Sound), leave()));
    // At 14 seconds the pan over ends and the tow car pulls away, so the hook swings up as the
    // rope leaves it.
    ChildCarHook->run(after(14, moveTo(1, {200, 78})));
    ChildCar->run(sequence(arrive(), call(this, &Self::Stop_Car_Sound), panOver(), delay(2),
                           call(this, &Self::Stop_RepairCar_Sound), panBack(), call(this, &Self::Girl_WalkAway)));
    showsViewsIn(3.5f + 6.5f + 4 + 2 + 2, {LiftLayer});  // when the girl walks away
}

// This runs for the arrival and again for the farewell, and the flag keeps the voice to the first
// time. CarSoundId holds one loop at a time, so a loop has to be stopped before the next one is
// started, or its id is lost.
void Phase9_View2_GarageView::Start_Car_Sound() {
    if (!SureVoicePlayed) run(say("I AM SURE HE CAN FIX THE PROBLEM .mp3", 3));
    SureVoicePlayed = true;
    CarSoundId = playLoop("Car sound.mp3");
}

void Phase9_View2_GarageView::Stop_Car_Sound() {
    stopSound(CarSoundId);
    playSound("car stop");
    ChildCar->setAnimation(MainTrack, "Break", Once);
    TowCar->setAnimation(MainTrack, "Car_Idel_Eb", Once);
}

void Phase9_View2_GarageView::Start_RepairCar_Sound() {
    TowCar->setAnimation(MainTrack, "Car_Run_Eb", Once);
    playSound("rope put to hooks.mp3");
    CarSoundId = playLoop("Car sound.mp3");
}

void Phase9_View2_GarageView::Stop_RepairCar_Sound() {
    ExhaustParticles->stop();
    stopSound(CarSoundId);
    // The tow also ends here, with Step still 0, so the burst is kept for the farewell.
    if (Step == LastStep) bigBurst();
}

void Phase9_View2_GarageView::Girl_WalkAway() {
    LiftLayer->setScale(1);
    ChildCar->setVisible(false);
    Girl->setVisible(true);
    Girl->setAnimation(MainTrack, "Walk_EB", Loop);
    Girl->run(sequence(moveTo(4, at(-200, 222)), call(this, &Self::RepairMain_Comes)));
}

void Phase9_View2_GarageView::RepairMain_Comes() {
    SideMechanic->setAnimation(MainTrack, "walk_EB", Loop);
    // The walk takes 2 seconds, as does the timer below, so he stands exactly on FrontMechanic's
    // spot when the two are swapped.
    SideMechanic->run(moveTo(2, FrontMechanic->position()));
    scheduleOnce(&Self::RepairMain_FrontShow, 2);
}

void Phase9_View2_GarageView::RepairMain_FrontShow() {
    SideMechanic->setVisible(false);
    FrontMechanic->setVisible(true);
    Task_Animation(1);
    run(sequence(say("TIME TO CHECK WHAT'S WRONG WITH THE CAR .mp3", 3),
                 say("LET'S REMOVE THE BODY OF THE CAR.mp3", 2.5f)));
    // The body has to be hooked from above first, so just the Down switch is left working.
    GarageCommon->UpSwitchMenu->setEnabled(false);
    offerDownSwitch(2.5f);
}

// ---- The girl drives away

void Phase9_View2_GarageView::mechanicStepsAside() {
    FrontMechanic->setVisible(false);
    SideMechanic->setVisible(true);
    SideMechanic->setPosition(FrontMechanic->position());
    resize(*SideMechanic, {-MechanicScale, MechanicScale});  // he turns round
    SideMechanic->run(sequence(moveBy(1, by(100, 0)), hide(), call(this, &Self::Show_Back_RepairMan)));
    // He walks 100 to the right while the garage slides 100 to the left. ChildCar is hidden and is
    // not in these layers, so Show_Front_RepairMan makes up its 100 later.
    for (const Ref<Layer>& layer : {GarageCommon->BackdropLayer, LiftLayer}) layer->run(moveBy(1, by(-100, 0)));
}

void Phase9_View2_GarageView::Show_Back_RepairMan() {
    BackMechanic->setPosition(SideMechanic->position());
    BackMechanic->run(sequence(moveBy(1, by(0, 250)), hide(), call(this, &Self::Show_Front_RepairMan)));
}

void Phase9_View2_GarageView::Show_Front_RepairMan() {
    // A z of 1 puts him behind LiftLayer and ChildCar, which have 2; until now he stood in front
    // of them at 60.
    FrontMechanic->setZOrder(1);
    FrontMechanic->setPosition(BackMechanic->position());
    FrontMechanic->setVisible(true);
    run(after(2, say("AHA SEE YOU LATER .mp3", 3), say("ENJOY YOUR DRIVE .mp3", 3)));

    resize(*Girl, GirlScale);  // she turns back to her car
    Girl->setAnimation(MainTrack, "Walk_EB", Loop);
    Girl->run(sequence(moveTo(4, at(369, 222)), hide()));

    // As she gets in, the skeleton takes the place of the loose parts.
    LiftLayer->run(after(4, scaleTo(0, 0)));
    // This brings the hidden car from 462 to 362, in line with the shifted parts. At 4 seconds the
    // girl hides, the parts shrink away and the skeleton shows, so the three delays must stay
    // equal.
    ChildCar->setPosition(ChildCar->position() + by(-100, 0));
    ChildCar->setAnimation(MainTrack, "Car_Idel_Eb", Loop);
    ChildCar->run(after(4, show(), reaction(11), delay(1.5f), call(this, &Self::Car_End_Goes)));
}

void Phase9_View2_GarageView::Car_End_Goes() {
    // Step is set before the sound is stopped at 2.5 seconds, because Stop_RepairCar_Sound reads
    // it to decide on the burst. That method also stops the exhaust during the tow, hence the
    // restart below.
    Step = LastStep;
    Start_Car_Sound();
    ExhaustParticles->restart();
    ChildCar->setAnimation(MainTrack, "Car_Run_Eb", Loop);
    ChildCar->run(moveBy(3, by(1200, 0)));

    // The view follows the car a little way, and then closes in on the mechanic.
    for (const Ref<Node>& part : nodes(GarageCommon->BackdropLayer, FrontMechanic)) {
        // The mechanic is not a child of the backdrop, so he needs the same moves to stay on his
        // spot. The zoom starts at 3 seconds, together with the move back, and both end at 4.
        part->run(sequence(moveBy(3, by(-750, 0)), moveBy(1, by(300, 0))));
    }
    GarageCommon->run(after(3, scaleTo(1, 1.2f)));
    scheduleOnce(&Self::Stop_RepairCar_Sound, 2.5f);
    scheduleOnce(&Self::View_Complete, 6.5f);
}

void Phase9_View2_GarageView::View_Complete() { SettingLayer->Next_Button_Highlight(); }
