// What happens in the level 5 garage before and after the child's work.
#include "levels/level05/Phase5_View2_GarageView.h"

namespace {

// Plays the scripted parts of the garage scene as timed actions, where one method sets off the
// next by a call inside an action or by a timer. The arrival runs from carArrives through the
// mechanic's walk to the light checks, and Light_Hide_Show_Stop then leaves the story waiting at
// step 18. The ending begins with girlGetsBackIn and Repair_Man_CalpJump_InEnd and closes with the
// Next button. Actions on separate nodes meet because their delays add up to the same moment, so a
// changed time has to be changed in its partners too.
constexpr const char* LookLeft = "idle_stand_looking_left_side_happy";
constexpr const char* Clapping = "11. happy with claping.mp3";

/// How a light shows that it works.
ActionPtr blinkTwice() {
    // The lambda builds a new chain on each call, so the two blinks do not share one action. A
    // blink takes 0.5 + 0.5 = 1 second, which makes the pair 1 + 0.5 + 1 = 2.5 seconds and leaves
    // the light hidden.
    const auto blink = [] { return sequence(show(), sound("Parking light on.mp3", 0.5f), delay(0.5f), hide()); };
    return sequence(blink(), delay(0.5f), blink());
}

}  // namespace

// ---- The car drives in, and the view moves on to meet the mechanic

void Phase5_View2_GarageView::carArrives() {
    GarageCommon->GarageShutter->run(after(0.5f, moveBy(3.5f, by(0, 1500))));
    run(sequence(sound("Shutter open.mp3", 3), call(this, &Self::Start_Car_Sound)));

    // The car stops at 2.5 + 8 = 10.5 seconds and the backdrop at 5.5 + 5 = 10.5, so the engine
    // sound ends as both come to rest. They then pan with the same delay and distance, which keeps
    // the car on its spot of the floor.
    const auto panOn = [] { return after(2, moveBy(2.5f, by(-720, 0))); };
    Car->run(after(2.5f, moveTo(8, at(415, 130)), panOn()));
    GarageCommon->BackdropLayer->run(after(5.5f, moveTo(5, at(-1102, 0)), call(this, &Self::Stop_Car_Sound), panOn()));
}

// The id is kept because Stop_Car_Sound needs it to end the loop; a second start before that would
// overwrite it.
void Phase5_View2_GarageView::Start_Car_Sound() { carSoundId_ = playLoop("Car sound.mp3"); }

void Phase5_View2_GarageView::Stop_Car_Sound() {
    stopSound(carSoundId_);
    Car->setAnimation(MainTrack, "Stop_EB", Once);
    Car->setTimeScale(1);
    ExhaustParticles->stop();
    run(after(3, say("AW HERE IS THE DR OLVO'S .mp3", 2.3f)));
    ServiceCar->run(after(3, moveBy(3.5f, by(-800, 0)), call(this, &Self::Show_Custom_Car)));
}

void Phase5_View2_GarageView::Show_Custom_Car() {
    perform(*ServiceCar, {"Break", "press_button"});
    scheduleOnce(&Self::Show_Custom_MiniCar, 5);
}

// ---- He steps down and walks to the car

void Phase5_View2_GarageView::Show_Custom_MiniCar() {
    ServiceCar->setVisible(false);
    ServiceCarLayer->setScale(1);
    FrontView->run(after(1, hide()));
    Repair_Man_Side_Walk_Move();
    // The steps up to the last call take 1 + 2.5 + 0.2 + 0.1 + 0.2 + 1 = 5 seconds.
    // Repair_Man_Front_Walk shows the front view at the same point, at(241, 271), just before this
    // one hides, so the mechanic turns without a gap.
    SideView->run(after(1, show(), moveTo(2.5f, at(551, 338)),  //
                        call(this, &Self::Repair_Man_Side_DownWalk_Move), moveTo(0.2f, at(485, 320)), delay(0.1f),
                        moveTo(0.2f, at(442, 290)),  //
                        call(this, &Self::Repair_Man_Side_Walk_Move), moveTo(1, at(241, 271)),
                        call(this, &Self::Repair_Man_Front_Walk), hide()));
    // Takes back 640 of the 720 panned earlier, so the car ends 80 left of where it parked: 415 -
    // 720 + 640 = 335. Repair_Man_Front_Walk_Stop relies on this when it puts CarOnStand at(-80,
    // 0).
    for (const Ref<Node>& view : nodes(Car, GarageCommon->BackdropLayer)) view->run(after(1, moveBy(5, by(640, 0))));
}

void Phase5_View2_GarageView::Repair_Man_Side_DownWalk_Move() { SideView->setAnimation(MainTrack, "DownWalk", Once); }

void Phase5_View2_GarageView::Repair_Man_Side_Walk_Move() {
    SideView->setTimeScale(0.8f);
    SideView->setAnimation(MainTrack, "walk_EB", Loop);
}

void Phase5_View2_GarageView::Repair_Man_Front_Walk() {
    FrontView->setVisible(true);
    FrontView->setTimeScale(0.8f);
    FrontView->setPosition(at(241, 271));
    FrontView->setAnimation(MainTrack, "idel_Walk", Loop);
    FrontView->run(moveTo(1.2f, at(241, 207)));
    scheduleOnce(&Self::Repair_Man_Front_Walk_Stop, 1);
}

// ---- The lights are checked

void Phase5_View2_GarageView::Repair_Man_Front_Walk_Stop() {
    run(sequence(say(Clapping, 1), say("1. hi.mp3", 2), delay(4), say("7. eye up thinking.mp3", 2)));
    perform(*FrontView, {"Clap2", "hi", "idle_stand_looking_right_side_happy", LookLeft, "Think", "idel_EB"});

    constexpr float GirlGetsOut = 5.16f;
    CarOnStand->setPosition(at(-80, 0));
    // The car in loose parts appears at the instant the whole one hides. The first argument of
    // scaleTo is the time, so 0 makes it a jump.
    CarOnStand->run(after(GirlGetsOut, scaleTo(0, 1)));
    Car->run(after(GirlGetsOut, hide()));
    Girl->setAnimation(MainTrack, "Walk", Loop);
    Girl->run(after(GirlGetsOut, show(), moveTo(4, at(-200, 301))));

    run(after(7, say("LET'S GET THE LIGHTS CHECKED.mp3", 2.3f), say("SWITCH ON THE SIDE LIGHTS .mp3", 2.1f),
              say("THAT'S CORRCT .mp3", 2)));
    // This chain carries the story on. The blinking ends at 11 + 2.5 = 13.5 seconds, just after
    // the spoken lines at 7 + 2.3 + 2.1 + 2 = 13.4.
    SideLight->run(
        after(11, blinkTwice(), say("THEY ARE WORKING PROPERLY .mp3", 1.9f), call(this, &Self::Show_Repair_Man_Side)));
}

void Phase5_View2_GarageView::Show_Repair_Man_Side() {
    FrontView->setVisible(false);
    SideView->setPosition(at(241, 207));
    SideView->setAnimation(MainTrack, "ideal", Loop);
    SideView->setVisible(true);
    run(after(1.5f, say("AW THE REAR LIGHTS ARE WORKING VERY PROPERLY .mp3", 2.85f),
              say("TIME TO CHECK THE HEAD LIGHTS NOW .mp3", 2.4f), call(this, &Self::Light_Hide_Show_Stop)));
    // Blinks from 1.5 to 4 seconds, inside the spoken line that ends at 4.35. Here the speech, not
    // the light, leads on to the next method.
    BrakeLight->run(after(1.5f, blinkTwice()));
}

void Phase5_View2_GarageView::Light_Hide_Show_Stop() {
    run(say("LET'S REMOVE THEM .mp3", 1.56f));
    offerHeadlightOnCar();
    Step = 18;
}

// ---- The headlights work, and the girl drives away

void Phase5_View2_GarageView::girlGetsBackIn() {
    Girl->setScaleX(-Girl->scaleX());  // she turns round
    // Her walk ends at 0.5 + 4 = 4.5 seconds, the moment at which the whole car replaces the loose
    // parts.
    Girl->run(after(0.5f, moveTo(4, at(342, 301)), hide()));
    Car->run(after(4.5f, show()));
    CarOnStand->run(after(4.5f, scaleTo(0, 0)));
    showsViewsIn(4.5f, {Car});
}

void Phase5_View2_GarageView::Repair_Man_CalpJump_InEnd() {
    run(sequence(say(Clapping, 0.67f), say("yay.mp3", 1), say("2. talking 1.mp3", 2)));
    perform(*FrontView, {"Clap2", "jump", "talking", "show_left_side", "idel_EB"}, Loop);
    FrontView->setPosition(SideView->position() + by(-50, 0));
    FrontView->setVisible(true);
    SideView->setVisible(false);
    // The cheering takes 0.67 + 1 + 2 = 3.67 seconds, so this chain begins to speak as it ends.
    // The beam's actions go on while it is hidden, and the last of them starts the drive.
    HeadlightBeam->run(after(3.66f, say("KINDLY CHECK THE HEAD LIGHTS NOW .mp3", 2.3f), blinkTwice(),
                             say("AW THEY ARE WORKING .mp3", 1.9f), say("DR.OLVO YOU'RE SO CLEVER .mp3", 2.25f),
                             call(this, &Self::Start_Car_Sound_inEnd)));
}

void Phase5_View2_GarageView::Start_Car_Sound_inEnd() {
    Car->stopAllActions();
    Car->run(sequence(moveBy(4, by(1400, 0)), call(this, &Self::Stop_Car_Sound_inEnd)));
    Car->setTimeScale(0.5f);
    Car->setAnimation(MainTrack, "Run_EB", Loop);
    ExhaustParticles->restart();
    run(sequence(say("YOU DID A GREAT JOB .mp3", 1.7f), say("BYE BYE WE'LL VISIT YOU AGAIN .mp3", 2.32f)));
    // Runs beside the two lines above, which take 1.7 + 2.32 = 4.02 seconds, and not after them.
    run(say("18. by by & talking 5 when car go.mp3", 5));
    perform(*FrontView, {LookLeft, "jump", "jump", "idel_EB"}, Loop);
    // The id can be used again because Stop_Car_Sound has ended the arrival's loop. This loop is
    // stopped when the 4 second move is over.
    carSoundId_ = playLoop("Car Start & go End.mp3");
}

void Phase5_View2_GarageView::Stop_Car_Sound_inEnd() {
    stopSound(carSoundId_);
    Car->setAnimation(MainTrack, "Stop_EB", Once);
    SettingLayer->Next_Button_Highlight();
}
