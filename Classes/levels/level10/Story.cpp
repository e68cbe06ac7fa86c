// What happens in level 10 between the child's steps.
#include <utility>

#include "levels/level10/Phase10_Machine_Maker.h"
#include "levels/level10/Phase10_View1_CarMove.h"
#include "levels/level10/Phase10_View2_CementTruck.h"

namespace {

void showView(Layer& view) {
    view.setScale(1);
    fadeChildrenIn(view, 0.8f);
}

// Both fades start in the same call, 0.8 s in against 1 s out, so the two views overlap. The old
// layer's scale is left as it was, and a caller that wants it at 0 sets that itself, as
// Show_RepairMan_View2 does.
void crossFade(const Layer& from, Layer& to) {
    showView(to);
    fadeChildrenOut(from, 1);
}

ActionPtr engineSound(float seconds) { return sound("truck sound.mp3", seconds); }
ActionPtr applause() { return sound("11. happy with claping.mp3", 3); }

}  // namespace

// Puts a drive on top of the scene and goes on to the next method when it ends. The drive gets a
// callback that schedules leave one second later; leave takes the layer away and then calls next.
template <class DriveLayer>
void Phase10_Machine_Maker::startDrive(void (Self::*next)()) {
    const auto leave = [this, next] {
        // The member is cleared before next runs, because next may start another drive, as
        // Show_Road_View_6 does, and store a new layer here.
        std::exchange(RoadViewLayer, nullptr)->removeFromParent();
        (this->*next)();
    };
    // Scheduling leave instead of calling it keeps the drive from being removed while its own
    // callback is still running.
    RoadViewLayer = addChild(DriveLayer::create([this, leave] { scheduleOnce(leave, 1); }), 50);
}

// ---- The mechanic feeds his hens

void Phase10_Machine_Maker::Show_View2() {
    playSound("Chickens cheeping.mp3");
    crossFade(*View1Layer, *View2Layer);
    // A tick comes every 3.5 s and its moves get 3 s before HenIdle_Animation, so the hens are
    // idle again before the next one. Show_View3 ends this 0.5 + 6 = 6.5 s from here.
    schedule(&Self::Henrandom_Animation, 3.5f);
    FrontMechanic->run(fadeIn(0.8f));
    FrontMechanic->setAnimation(MainTrack, "idel_seeting_EB", Loop);
    FrontMechanic->setPosition(at(651, 245));
    resize(*FrontMechanic, 0.48f);
    scheduleOnce(&Self::Show_RepairMan_View2, 0.5f);
}

void Phase10_Machine_Maker::Show_RepairMan_View2() {
    View1Layer->setScale(0);
    perform(*FrontMechanic, {"idel_seeting_looking_left_side_happy", "idel_seeting_looking_right_side_happy",
                             "idel_seeting_clap", "idel_seeting_clap", "idel_seeting_laugh"});
    run(after(4, applause()));
    scheduleOnce(&Self::Show_View3, 6);
}

void Phase10_Machine_Maker::Henrandom_Animation() {
    // addAnimation queues the move behind the running clip instead of cutting it short.
    const auto queue = [](const Ref<SkeletonAnimation>& hen, const char* name) {
        hen->addAnimation(MainTrack, name, Once);
    };
    switch (++HenAnimationCount) {
        case 1: queue(FrontHen, "right"), queue(SideHen, "eating"); break;
        case 2: queue(SideHen2, "eating"), queue(FrontHen, "down"); break;
        case 3: queue(SideHen2, "down"), queue(SideHen, "right"); break;
        // The fourth tick leaves the count at 1, so the next increment gives 2: from then on the
        // moves go 2, 3, 4, 2, 3, 4.
        default: queue(SideHen, "right"), queue(FrontHen, "eating"), HenAnimationCount = 1;
    }
    scheduleOnce(&Self::HenIdle_Animation, 3);
}

void Phase10_Machine_Maker::HenIdle_Animation() {
    FrontHen->setAnimation(MainTrack, "idle", Loop);
    for (const auto& hen : {SideHen, SideHen2}) hen->setAnimation(MainTrack, "IDAL", Loop);
}

// ---- An unhappy garbage truck calls

void Phase10_Machine_Maker::Show_View3() {
    // This stops the repeating tick; a HenIdle_Animation already scheduled still runs.
    unschedule(&Self::Henrandom_Animation);
    crossFade(*View2Layer, *View3Layer);
    FrontMechanic->run(fadeOut(0.8f));
    FrontMechanic->clearTracks();
    FrontMechanic->setAnimation(MainTrack, "idel_EB", Loop);
    DustbinCar_View3->setAnimation(MainTrack, "Truck_start_idel_eb", Loop);
    // The move, the engine sound and the wait for Stop_Dustbin_Car all last 4 s; change them
    // together.
    DustbinCar_View3->run(moveBy(4, by(1200, 0)));
    run(sequence(say("A AA THERE IS A GARBAGE TRUCK .mp3", 3.01f), say("AW THE GARBAGE TRUCK IS BIT UPSET .mp3", 2.5f),
                 say("HE DOESN'T LIKE HIS JOB .mp3", 1.8f), delay(1), say("LET'S DO SOME TRANSFORMATION .mp3", 2.5f)));
    run(engineSound(4));
    scheduleOnce(&Self::Stop_Dustbin_Car, 4);
}

void Phase10_Machine_Maker::Stop_Dustbin_Car() {
    FrontMechanic->clearTracks();
    SideMechanic->setVisible(true);
    SideMechanic->setTimeScale(0.8f);
    SideMechanic->setAnimation(MainTrack, "walk_EB", Loop);
    SideMechanic->run(moveBy(4, by(350, 0)));
    DustbinCar_View3->setTimeScale(0.5f);
    perform(*DustbinCar_View3, {"Break", "Truck_idel_eb"}, Loop);
    run(engineSound(4));
    scheduleOnce(&Self::Show_View3_FrontChar, 4);
}

void Phase10_Machine_Maker::Show_View3_FrontChar() {
    SideMechanic->setVisible(false);
    // The 4 s walk has just ended, so the side skeleton's position is where the front one must
    // take over. Called sooner, this would put him partway along the walk.
    arrange(*FrontMechanic, SideMechanic->position(), {.scale = 0.3f});
    perform(*FrontMechanic, {"idel_EB", "idel_Walk", "idel_Walk_iblink", "idel_EB", "happy", "idel_EB"}, Loop);
    FrontMechanic->run(after(1, moveBy(2, by(0, -50))));
    run(engineSound(8));
    run(after(4, call([this] { DustbinCar_View3->setSlotAlpha("gloom", 0); }), sound("yay.mp3", 3)));
    scheduleOnce(&Self::Show_View4, 8.5f);
}

// ---- It becomes a dumper

void Phase10_Machine_Maker::Show_View4() {
    FrontMechanic->run(fadeOut(1));
    crossFade(*View3Layer, *View4Layer);
    DustbinCar_View3->removeAllChildren();  // its smoke would not fade
    DustbinCar_View4->setAnimation(MainTrack, "Truck_start_idel_eb", Loop);
    // The wait of 1.2 s lets the 1 s fade-out of the old view end first. The engine sound below
    // waits just as long, to start with the move.
    DustbinCar_View4->run(after(1.2f, moveBy(4, by(1200, 0)), call(this, &Self::Stop_Dustbin_Car_View4)));
    run(sequence(say("WE WILL CONVERTED IN TO A DUMPER .mp3", 2.67f), delay(1),
                 say("REMOVE THE BODY PARTS OF THE GARBAGE TRUCK .mp3", 2.9f)));
    run(after(1.2f, engineSound(4)));
}

void Phase10_Machine_Maker::Stop_Dustbin_Car_View4() {
    DustbinCar_View4->setTimeScale(0.5f);
    DustbinCar_View4->setAnimation(MainTrack, "Truck_idel_eb", Loop);
    scheduleOnce(&Self::Show_CustomDustbin_Car_View4, 1);
}

// The truck drawn as one skeleton gives way to the layer of loose parts. Setting Step then hands
// control to the child's steps; nothing here schedules what follows.
void Phase10_Machine_Maker::Show_CustomDustbin_Car_View4() {
    DustbinCar_View4->setScale(0);
    CarPartsLayer->setScale(1);
    HintLayer->RoundHint(at(382, 379));
    Step = 1;
}

void Phase10_Machine_Maker::Show_Truck_View4() {
    CarPartsLayer->setScale(0);
    Truck_View4->setVisible(true);
    Truck_View4->setAnimation(MainTrack, "Truck_Idel_Eb", Loop);
    // 5.5 s covers the 1.5 s of standing and the 4 s of driving that follow.
    run(engineSound(5.5f));
    scheduleOnce(&Self::Start_Truck_View4, 1.5f);
}

void Phase10_Machine_Maker::Start_Truck_View4() {
    Truck_View4->setTimeScale(1);
    Truck_View4->setAnimation(MainTrack, "Truck_Run_Eb", Loop);
    Truck_View4->run(moveBy(4, by(1200, 0)));
    showsIn(4, {"phase10_bg_ipad.png", "Phase2_view1_tree.png"});
    scheduleOnce(&Self::Show_Road_View_5, 4);
}

// ---- It goes to work, and comes back

void Phase10_Machine_Maker::Show_Road_View_5() { startDrive<Phase10_View1_CarMove>(&Self::Show_Road_View_6); }

void Phase10_Machine_Maker::Show_Road_View_6() {
    // Set before the drive is created: the same class runs twice, and this flag is what this side
    // changes between the two.
    isPhase10Next = 1;
    startDrive<Phase10_View1_CarMove>(&Self::Show_View9);
}

void Phase10_Machine_Maker::Show_View9() {
    crossFade(*View4Layer, *View9Layer);
    DustbinCar_View4->removeAllChildren();
    FrontMechanic->run(fadeIn(0.8f));
    FrontMechanic->setPosition(at(507, 39));
    resize(*FrontMechanic, 0.9f);
    perform(*FrontMechanic, {"idel_EB", "Clap2", "Clap2", "Clap2", "idel_EB"});
    run(after(0.5f, applause()));
    scheduleOnce(&Self::Show_View10, 6);
}

// ---- It becomes a cement mixer

void Phase10_Machine_Maker::Show_View10() {
    playSound("LET'S TRANSFORM YOU IN TO A CEMENT MIXER .mp3");
    crossFade(*View9Layer, *View4Layer);
    FrontMechanic->run(fadeOut(1));
    scheduleOnce(&Self::Start_View10, 4);
}

void Phase10_Machine_Maker::Start_View10() {
    Truck_View4_Smoke->restart();
    Truck_View4->setAnimation(MainTrack, "Truck_Run_Eb", Loop);
    // Starts 1000 to the left, so that the move by 1000 ends at x = 518. The position is set
    // afresh because Start_Truck_View4 has driven the truck away by 1200.
    Truck_View4->setPosition(at(518 - 1000, 170));
    Truck_View4->run(moveBy(4, by(1000, 0)));
    run(engineSound(4));
    scheduleOnce(&Self::Show_CarLayer_View10, 4);
}

void Phase10_Machine_Maker::Show_CarLayer_View10() {
    Truck_View4->removeAllChildren();
    Truck_View4->setVisible(false);
    CarPartsLayer->setScale(1);
    // The same parts layer serves the second conversion, whose steps start at 13 where the first
    // started at 1.
    HintLayer->RoundHint(TruckParts[1]->position());
    Step = 13;
}

void Phase10_Machine_Maker::mixerComesAlive() {
    // Both waits are 1 s, so the mixer appears as the loose parts vanish, without a gap. The drive
    // is chained behind the scaling, so it starts after the swap.
    CementCar_View10->run(after(1, show()));
    CarPartsLayer->run(after(1, scaleTo(0, 0), call(this, &Self::Start_CementCar_View10)));
}

void Phase10_Machine_Maker::Start_CementCar_View10() {
    CementCar_View10->setTimeScale(1);
    CementCar_View10->setAnimation(MainTrack, "Cement_Truck_Run_Eb", Loop);
    CementCar_View10->run(moveBy(4, by(1000, 0)));
    run(engineSound(4));
    scheduleOnce(&Self::Stop_CementCar_View10, 4);
    showsIn(4, {"Phase10_cementTruck_bg1.png"});
}

void Phase10_Machine_Maker::Stop_CementCar_View10() {
    playSound("TIME TO GO TO THE CONSTRUCTION SITE .mp3");
    CementCar_View10->removeAllChildren();
    startDrive<Phase10_View2_CementTruck>(&Self::Show_View12);
}

// ---- The building site

void Phase10_Machine_Maker::Show_View12() {
    showView(*View12Layer);
    // The callback comes before hide(): it shows the parts in view12Mixer_ while the truck is
    // still there, so the mixer does not blink out between the two.
    CementCar_View12->run(sequence(moveBy(4, by(-980, 0)), call(this, &Self::Show_CemnetView12_Car), hide()));
    HintLayer->RoundHint(at(317, 518), 4);
    run(engineSound(4));
}

void Phase10_Machine_Maker::Show_CemnetView12_Car() {
    playSound("YOU NEED TO MAKE THE CEMENT .mp3");
    for (const Ref<Node>& part : view12Mixer_) part->setVisible(true);
    Step = 30;
}

void Phase10_Machine_Maker::CementCar_GoesAway() {
    playSound("WOW YOUR CEMENT WILL HELP IN YOUR CONSTRUCTION .mp3");
    for (const Ref<Node>& part : view12Mixer_) part->setVisible(false);
    // The truck was hidden at the end of its arrival and stands where that move left it, so it
    // must be shown again before it drives off.
    CementCar_View12->setVisible(true);
    perform(*CementCar_View12, {"Cement_Truck_Idel", "Cement_Truck_Run_Eb"}, Loop);
    CementCar_View12->run(after(1, moveBy(4, by(1000, 0)), say("great work .mp3", 2), hide()));
    run(engineSound(5));
    bigBurst(5);
    scheduleOnce(&Self::View_Done, 6);
}

void Phase10_Machine_Maker::View_Done() {
    stopAllSounds();
    SettingLayer->Next_Button_Highlight();
}
