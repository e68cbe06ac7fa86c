// What happens in level 11 between the child's steps.
#include "levels/level11/Phase11_Dustbin_View.h"

// The story goes on with `next`, `wait` seconds after the trip has ended, and shows `nextPictures` and `nextRigs` then.
void Phase11_Dustbin_View::addRoadTrip(int z, void (Self::*next)(), float wait, std::vector<std::string> nextPictures,
                                       std::vector<std::string> nextRigs) {
    // The road layer reads isNextLevel while it is constructed, so the trip must be chosen before
    // this call. The wait runs on the level, not on the road layer, which is still in place until
    // `next` removes it.
    RoadViewLayer = addChild(Phase11_View1_CarMove::create([this, next, wait, nextPictures, nextRigs] {
                                 if (!nextPictures.empty()) showsIn(wait, nextPictures, nextRigs);
                                 scheduleOnce(next, wait);
                             }),
                             z);
}

void Phase11_Dustbin_View::removeRoad() {
    // Must come before another addRoadTrip, which overwrites the only member that points to the
    // layer.
    RoadViewLayer->removeFromParent();
    RoadViewLayer = nullptr;
}

// The hints and the bursts take the site's points, so they stand where it does.
void Phase11_Dustbin_View::showSite(bool isShown) {
    // Views are hidden by a scale of 0 and shown by 1. With the site hidden the overlays go back
    // to the origin, so the garbage and street views can give their hints plain screen points.
    SiteLayer->setScale(isShown ? 1 : 0);
    for (const Ref<Node>& overlay : nodes(HintLayer, ParticleLayer)) {
        overlay->setPosition(isShown ? SiteLayer->position() : Point{});
    }
}

// ---- The cement truck comes to be rebuilt

void Phase11_Dustbin_View::Show_View2() {
    removeRoad();
    FarmLayer->setScale(1);
    placeMechanic(507, 39, 0.9f);
    perform(*Mechanic, {"idel_happy", "Clap2", "Clap2", "idel_EB"});
    run(after(1, say("11. happy with claping.mp3", 2)));
    scheduleOnce(&Self::Show_View3, 3.8f);
    showsViewsIn(3.8f, {SiteLayer});
}

// The site is put in place before its children fade in over the farm's, which need 1 second to go.
// The truck enters half a second after that.
void Phase11_Dustbin_View::Show_View3() {
    Mechanic->setPosition(Parked);
    showSite(true);
    fadeChildrenIn(*SiteLayer, 0.8f);
    fadeChildrenOut(*FarmLayer, 1);
    scheduleOnce(&Self::Entry_Cement_Car, 1.5f);
}

// Touch is off for the whole drive. The next method is scheduled at 5 seconds, just as the move
// ends, and turns touch on again.
void Phase11_Dustbin_View::Entry_Cement_Car() {
    setTouchOff();
    run(sequence(sound("truck sound.mp3", 5), say("REMOVE ALL THE PARTS .mp3", 5)));
    CementTruck->run(moveBy(5, by(1200, 0)));
    scheduleOnce(&Self::Zoom_Cement_View3_Stop_Car, 5);
    showsViewsIn(5, {CarPartsLayer});
}

void Phase11_Dustbin_View::Zoom_Cement_View3_Stop_Car() {
    CementTruck->setAnimation(MainTrack, "Cement_Truck_Idel_Eb", Loop);
    // The skeleton gives way to the loose sprites of CarPartsLayer, which are the ones that can be
    // taken apart.
    CementTruck->setVisible(false);
    CarPartsLayer->setScale(1);
    // Free is what the removal guards look for, so this arms the four parts.
    for (const Ref<Sprite>& part : {BackGate, MainPart, FrontStand, YellowPart}) part->setOpacity(Free);
    // Each hint rings the part that names it in addCementCarSteps: HintLayer the yellow part,
    // hint11_2 the gate, hint11_3 the main part and hint11_4 the front stand. A wrong pairing
    // would hide another part's ring when one is tapped.
    HintLayer->RoundHint(at(195, 437), 0.2f);
    hint11_2->RoundHint(at(226, 313), 0.2f);
    hint11_3->RoundHint(at(431, 426), 0.2f);
    hint11_4->RoundHint(at(600, 300), 0.2f);
    Step = 1;
    touchOnAfter(0.2f);
}

// ---- The crane goes to work

void Phase11_Dustbin_View::craneIsReady() {
    // The step that calls this is guarded by CarPartsLayer being shown, and Step stays at 10, so
    // hiding the layer is what keeps it from starting again.
    CarPartsLayer->setScale(0);
    Crane->setVisible(true);
    Crane->setTimeScale(1.5f);
    Crane->setAnimation(MainTrack, "truck_ideal_EB", Loop);
    run(sound("truck start & go.mp3", 5));
    playSound("HEY THE CRANE IS READY .mp3");
    scheduleOnce(&Self::Crane_Goes_Away, 1);
}

void Phase11_Dustbin_View::Crane_Goes_Away() {
    Crane->setAnimation(MainTrack, "truck_start_EB", Loop);
    Crane->setTimeScale(1);
    // The drive takes 4 seconds and the road view follows at 5, when the crane has left.
    Crane->run(moveBy(4, by(1200, 0)));
    showsIn(5, {"phase11_background.png", "Phase3_RoadFix_background.png", "phase5_view1_front-flower.png",
                "Phase2_view1_tree.png"});
    scheduleOnce(&Self::Call_RoadView_ForRepair, 5);
}

void Phase11_Dustbin_View::Call_RoadView_ForRepair() {
    showSite(false);
    // Set before addRoadTrip, as the new layer copies it and builds its road and vehicle from it.
    isNextLevel = Phase11_View1_CarMove::ToTheBrokenRoad;
    // The trip reports its end just as the crane starts a drive of 5 seconds, so a wait of 6 lets
    // it leave before the layer is removed.
    addRoadTrip(0, &Self::Show_RoadView_Second, 6, {"phase11_background.png", "Phase2_view1_tree.png"}, {"crean"});
}

// isNextLevel already stands at Onwards, set by the repair trip as it ended, so the second layer
// comes up as the drive that follows.
void Phase11_Dustbin_View::Show_RoadView_Second() {
    stopAllSounds();
    removeRoad();
    addRoadTrip(1000, &Self::Show_View7, 1);
}

// ---- Garbage, and a truck for it

void Phase11_Dustbin_View::Show_View7() {
    removeRoad();
    GarbageLayer->setScale(1);
    // The pieces are numbered from 1, so the loop runs up to and including GarbageCount.
    for (int piece = 1; piece <= GarbageCount; ++piece) GarbagePieces[piece]->run(fadeIn(0.5f));
    run(sequence(say("A AW SO MUCH GARBAGE .mp3", 3), say("PUT IT IN THE BIN .mp3", 1.3f)));
    run(say("7. eye up thinking.mp3", 3));
    placeMechanic(884, 176, 0.58f);
    perform(*Mechanic, {"Think", "idle_stand_looking_right_side_happy", "idel_EB"});
    schedule(&Self::Dust_Indication, 1);
}

void Phase11_Dustbin_View::Show_View8() {
    GarbageLayer->setScale(0);
    Mechanic->setPosition(Parked);
    showSite(true);
    scheduleOnce(&Self::Crane_Entry, 1);
}

void Phase11_Dustbin_View::Crane_Entry() {
    Crane->setAnimation(MainTrack, "truck_start_EB", Loop);
    // Starts 1200 to the left of the crane's place, so that the move of 1200 ends at 501.
    Crane->setPosition(at(501 - 1200, 164));
    Crane->run(sequence(moveBy(4, by(1200, 0)), hide()));
    run(sound("truck sound.mp3", 4));
    // The loose parts appear at 4 seconds, as the skeleton that drove in is hidden, and the hook's
    // ring comes at the same moment.
    CarPartsLayer->run(after(4, scaleTo(0, 1), say("TIME TO TRANSFORM A CRANE IN TO A GARBAGE TRUCK.mp3", 3),
                             say("REMOVE ALL THE PARTS CAREFULLY .mp3", 3)));
    HintLayer->RoundHint(at(983, 491), 4);
    // Step leaves 10 before CarPartsLayer is shown again. At 10, with that layer up, the next
    // touch-on would run craneIsReady once more.
    Step = 11;
}

// Mirrors craneIsReady: the loose parts go and the finished skeleton takes their place, then
// drives off after 1 second.
void Phase11_Dustbin_View::dustTruckIsReady() {
    CarPartsLayer->setScale(0);
    SiteDustTruck->setVisible(true);
    SiteDustTruck->setAnimation(MainTrack, "Dustbin_Car", Once);
    scheduleOnce(&Self::DustbinCar_Goes_Away, 1);
}

void Phase11_Dustbin_View::DustbinCar_Goes_Away() {
    SiteDustTruck->setAnimation(MainTrack, "Truck_start_idel_eb", Loop);
    SiteDustTruck->run(moveBy(4, by(1200, 0)));
    run(sound("truck sound.mp3", 4));
    // Half a second more than the drive, so the site is not swapped while the truck is moving.
    scheduleOnce(&Self::Show_View9, 4.5f);
}

// ---- The garbage truck empties the bin

void Phase11_Dustbin_View::Show_View9() {
    // Also moves the hints and bursts back to the origin, which the street's points count on.
    showSite(false);
    StreetLayer->setScale(1);
    CarriedBin.back->setVisible(true);
    playSound("TIME TO GO AND COLLECT THE GARBAGE .mp3");
    placeMechanic(683, 135, 0.58f);
    scheduleOnce(&Self::Show_CustomDusbin_Car, 0.2f);
}

void Phase11_Dustbin_View::Show_CustomDusbin_Car() {
    watchTruck();
    run(after(1, sound("truck sound.mp3", 5)));
    // The truck takes 6 seconds to arrive. It is then hidden, and DustbinCarLayer, with the parts
    // the child works, is shown in its place along with the first ring.
    StreetDustTruck->run(sequence(moveBy(6, by(-1500, 0)), hide()));
    DustbinCarLayer->run(after(6, scaleTo(0, 1)));
    HintLayer->RoundHint(at(408, 511), 6);
    StreetStep = 1;
}

void Phase11_Dustbin_View::View9_Dusbin_Car_Goes_Away() {
    watchTruck();
    StreetDustTruck->setAnimation(MainTrack, "Truck_start_idel_eb", Loop);
    // The finale is chained to the end of the move itself, so changing the 6 seconds here needs no
    // second change.
    StreetDustTruck->run(sequence(moveBy(6, by(1500, 0)), call(this, &Self::Show_View10)));
}

// ---- The finale

void Phase11_Dustbin_View::Show_View10() {
    StreetLayer->setScale(0);
    FinaleLayer->setScale(1);
    placeMechanic(600, 54, 1.04f);
    perform(*Mechanic, {"idel_EB", "jump", "jump", "jump", "idel_EB"});
    run(sequence(say("yippee.mp3", 2), say("yay.mp3", 2)));
    bigBurst(5);
    // Leaves time for the two cheers, which are given 2 seconds each.
    scheduleOnce(&Self::View_Complete, 6);
}

// There is no next level, so it is the way home that pulses.
void Phase11_Dustbin_View::View_Complete() {
    stopAllSounds();
    SettingLayer->OpenSettingPanel();
    // Swells to 1.1 or shrinks to 0.9, depending on the screen, then returns to 1, one second each
    // way without end.
    SettingLayer->HomeButton->run(forever(resizeTo(1, isIphone5 ? 1.1f : 0.9f), resizeTo(1, 1)));
}
