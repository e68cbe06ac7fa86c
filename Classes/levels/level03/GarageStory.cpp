// What happens in the level 3 garage before and after the child's steps.
#include "levels/level03/Phase3_View2_GarageView.h"
#include "levels/level03/Phase3_View_CarMove.h"

namespace {

/// The driver stands in the bus's door, and steps down from it onto the floor in front of the bus.
constexpr Point InTheDoor{552, 250}, BelowTheDoor{520, 110};
// An x left of the screen, where the driver walks off and from where he later returns.
constexpr float Offstage = -200;

}  // namespace

// ---- The bus arrives

void Phase3_View2_GarageView::busArrives() {
    // Four timelines run side by side and must be changed together. The shutter starts at 1.5
    // seconds; the engine follows the 3 seconds given to its sound, at 4.5, just as the bus starts
    // to move.
    GarageCommon->GarageShutter->run(after(1.5f, moveBy(3.5f, by(0, 1500))));
    run(after(1.5f, sound("Shutter open.mp3", 3), call(this, &Self::Start_Car_Sound)));
    // Car_Break() comes at 4.5 + 3 + 2 + 3 = 12.5 seconds, when the backdrop also ends its move,
    // 7.5 + 5.
    Bus->run(after(4.5f, moveTo(3, at(448, 146)), say("TIME TO REPEAIR THE BUS .mp3", 2), delay(3),
                   call(this, &Self::Car_Break)));
    GarageCommon->BackdropLayer->run(after(7.5f, moveTo(5, at(-1102, 0))));
}

// The loop plays until it is stopped by this id, so a start needs its stop: Car_Break() on
// arrival, Stop_Move_Bus() on leaving.
void Phase3_View2_GarageView::Start_Car_Sound() { busSoundId_ = playLoop("Bus Sound.mp3"); }

void Phase3_View2_GarageView::Car_Break() {
    playSound("bus break.mp3");
    stopSound(busSoundId_);
    Bus->setAnimation(MainTrack, "Bus_Idel_Eb", Loop);
    BusSmoke->stop();
    scheduleOnce(&Self::Stop_Car_Entry, 1);
}

// Swaps the bus skeleton for BusPartsLayer, the load that the lift carries and on which the
// bonnets are tried. Show_Skeleton_BUs() swaps them back.
void Phase3_View2_GarageView::Stop_Car_Entry() {
    GarageCommon->Task_Animation(1);
    playSound("Car door open.mp3");
    Bus->setVisible(false);
    BusPartsLayer->setScale(1);
    Handle->setVisible(true);
    DriverSeat->setVisible(false);
    Helper->setVisible(true);
    Helper->setAnimation(MainTrack, "Walk_EB", Loop);
    Helper->run(after(0.5f, moveTo(0.5f, at(BelowTheDoor)), moveTo(3.5f, at(Offstage, BelowTheDoor.y))));

    // The mechanic pictures what must have happened.
    run(after(9.3f, sound("Dr. Zopple memory pop up window.mp3", 1)));
    // Ends at about 9.3 + 0.2 + 15 * 0.31 + 0.2 = 14.4 seconds, before the switch panel comes in
    // at 15.3 and the hint blinks at 16.3.
    HelperPopup->run(after(9.3f, react(5), resizeTo(0.2f, 0.7f),
                           animate(numbered("ph3_garage_char_popup%d.png", 1, 15), 0.31f), scaleTo(0.2f, 0)));

    GarageCommon->offerSwitch(LiftWay::Up);
    GarageCommon->SwitchPanelLayer->run(after(15.3f, Garage_View_Common::switchPanelComesIn()));
    HintLayer->BlinkHint(GarageCommon->handOnSwitch(LiftWay::Up), 16.3f);
}

// ---- The lift

void Phase3_View2_GarageView::liftSwitched(LiftWay way) {
    // The switch works twice in this scene: up opens the bonnet steps, down, offered once the
    // painting is finished, starts the farewell. Both wait a little over 2 seconds before the
    // story goes on.
    HintLayer->HideHint();
    if (way == LiftWay::Up) {
        scheduleOnce(&Self::Remove_Bonate_Indication, 2.5f);
    } else {
        scheduleOnce(&Self::Show_Skeleton_BUs, 2.1f);
    }
}

void Phase3_View2_GarageView::Remove_Bonate_Indication() {
    // Both layers move by the same distance, so the parts keep their place against the garage.
    // Step 1 then lets the child begin.
    for (const Ref<Layer>& layer : {GarageCommon->BackdropLayer, BusPartsLayer}) layer->run(moveBy(1, by(-400, 0)));
    HintLayer->RoundHint(at(330, 455), 1);
    Step = 1;
}

// ---- The bus leaves

void Phase3_View2_GarageView::Show_Skeleton_BUs() {
    // The driver walks back from off the screen, and thanks the mechanic once he can be seen.
    run(after(1.5f, call([] { playSound("THANKS FOR ALL YOUR HELP .mp3"); })));
    resize(*Helper, {-0.45f, 0.45f});  // he turns round
    Helper->setAnimation(MainTrack, "Walk_EB", Loop);
    // The walk takes 3.4 + 0.6 = 4 seconds. The seat, the parts layer and the skeleton below all
    // change at 4, so the driver vanishes in the door just as he appears in the seat and the whole
    // bus replaces its parts.
    Helper->run(sequence(moveTo(3.4f, at(BelowTheDoor)), moveTo(0.6f, at(InTheDoor)), hide()));
    DriverSeat->run(after(4, show()));
    BusPartsLayer->run(after(4, scaleTo(0, 0)));

    Bus->clearTracks();
    Bus->setAnimation(MainTrack, "Bus_Run_Eb", Loop);
    Bus->setPosition(at(448, 143));
    // The slot of the crumpled bonnet, which a repaired bus must not show.
    Bus->setSlotAlpha("part01", 0);
    Bus->run(after(4, show(), delay(1), call(this, &Self::Move_Bus_OutofGarage)));
}

void Phase3_View2_GarageView::Move_Bus_OutofGarage() {
    setTouchOff();
    Start_Car_Sound();
    Bus->clearTracks();
    Bus->setTimeScale(1.5f);
    Bus->setAnimation(MainTrack, "Bus_Run_Eb", Loop);
    // The bus rolls off at 3.5 seconds, when the backdrop has ended its own move, 1.5 + 2. Until
    // then the sliding backdrop alone makes it seem to drive.
    Bus->run(after(3.5f, call(this, &Self::Character_Anim_WhenCarGoes), moveBy(2.5f, by(1100, 0))));
    GarageCommon->BackdropLayer->run(after(1.5f, call(this, &Self::Bus_StartEnd), moveBy(2, by(-800, 0))));
    bigBurst(1.5f);
}

void Phase3_View2_GarageView::Bus_StartEnd() {
    Bus->setTimeScale(1);
    Bus->setAnimation(MainTrack, "Bus_Run_Eb", Loop);
    // Falls at 1.5 + 4.3 = 5.8 seconds of the departure, just before the bus ends its move at 6.
    scheduleOnce(&Self::Stop_Move_Bus, 4.3f);
}

void Phase3_View2_GarageView::Stop_Move_Bus() { stopSound(busSoundId_); }

void Phase3_View2_GarageView::Character_Anim_WhenCarGoes() {
    // The idle cycle would otherwise go on setting animations over the ones performed here.
    GarageCommon->IdleCycle->stop();
    run(say("18. by by & talking 5 when car go.mp3", 5));
    perform(*GarageCommon->RepairManSkeleton, {"idle_stand_looking_left_side_happy", "jump", "jump", "jump"});
    scheduleOnce(&Self::View_Complete, 5);
}

// Back to the drive, which set isComplete on its way to the garage and so now plays its second
// pass.
void Phase3_View2_GarageView::View_Complete() { changeScene(Phase3_View_CarMove::scene); }
