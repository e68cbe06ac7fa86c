// The child's steps with the garbage of level 11: into the bin, and from the bin into the truck.
#include <utility>

#include "kit/Rope.h"
#include "levels/level11/Phase11_Dustbin_View.h"

namespace {

constexpr const char* OpenLid = "phase11_view9_open.png";
constexpr const char* ClosedLid = "phase11_view9_close.png";
constexpr const char* Glance = "idle_stand_looking_right_side_happy";

}  // namespace

// ---- Into the bin, in any order

void Phase11_Dustbin_View::addGarbageSteps() {
    // Pieces count from 1, because PickedGarbagePiece uses 0 for an empty hand.
    for (int number = 1; number <= GarbageCount; ++number) {
        const Ref<Sprite> piece = GarbagePieces[number];
        // A piece can be taken when no other is held and its opacity is Free. binGarbage sets the
        // opacity to Done, so a binned piece cannot be taken twice.
        addStep({.handler = Began,
                 .guards = [this, piece] { return PickedGarbagePiece == 0 && piece->opacity() == Free; },
                 .hitTest = touches(piece),
                 .onHit = [this, number] { pickGarbage(number); }});
        // Answers just to the piece that pickGarbage recorded. Its home is read here, while the
        // scene is being built and the piece has not yet moved.
        addStep({.handler = Moved,
                 .guards = [this, number] { return PickedGarbagePiece == number; },
                 .carries = {{piece, by(0, 100), 25}},
                 .onMove = [this] { openBin(); },
                 .hitTest = DropTest::PartContainsRing(piece, ring()),
                 .onHit = [this, piece] { binGarbage(*piece); },
                 .onRelease = [this, piece, home = piece->position()] { putGarbageBack(*piece, home); }});
    }
}

// Two different pieces wiggle, and come to rest as they lay.
void Phase11_Dustbin_View::Dust_Indication() {
    const int first = randomBelow(GarbageCount);
    // The step from first to second lies between 1 and GarbageCount - 1, so it cannot come round
    // to the same piece. With 7 pieces, first 5 and a draw of 3 give (5 + 1 + 3) % 7 = 2.
    const int second = (first + 1 + randomBelow(GarbageCount - 1)) % GarbageCount;
    for (const int index : {first, second}) {
        GarbagePieces[index + 1]->run(sequence(rotateBy(0.2f, -10), rotateBy(0.4f, 20), rotateBy(0.2f, -10)));
    }
}

void Phase11_Dustbin_View::pickGarbage(int piece) {
    PickedGarbagePiece = piece;
    // Reset for this drag, so that openBin plays its sound once more.
    BinLidOpen = false;
    unschedule(&Self::Dust_Indication);
    playSound("Tap button.mp3");
    hidePanel();
    HintLayer->RoundHint(at(110, 363));
    perform(*Mechanic, {Glance, "idel_EB"});
}

void Phase11_Dustbin_View::openBin() {
    BinLid->setImage(OpenLid);
    // Moves keep calling this; exchange returns the old value, so the sound plays on the first
    // call of a drag alone.
    if (!std::exchange(BinLidOpen, true)) playSound("dust bin open.mp3");
}

void Phase11_Dustbin_View::binGarbage(Sprite& piece) {
    PickedGarbagePiece = 0;
    piece.setOpacity(Done);
    popRing();
    settouchon(1);
    showPanel();
    playSound("in dust bin.mp3");

    const auto tumble = [](float scale) {
        return spawn(jumpTo(0.5f, at(112, 356), 50, 1), resizeTo(0.5f, scale), rotateBy(0.5f, 360));
    };
    // Two tumbles of 0.5 s make 1 s, the figure also used for touch, for the closing lid and for
    // the bin's shake. Then the piece leaves for Parked.
    piece.run(sequence(tumble(0.5f), tumble(0.3f), place(Parked)));
    BinLid->run(changeImage(ClosedLid, 1));
    BinBack->run(after(1, rotateTo(0.1f, -2), rotateTo(0.1f, 0), rotateTo(0.1f, 2), rotateTo(0.1f, 0)));

    // With 7 pieces the seventh ends the task, and the early return leaves Dust_Indication off, as
    // pickGarbage unscheduled it. Of the others, the 2nd, 4th and 6th bring a Task_Animation, the
    // 1st, 3rd and 5th a spoken word.
    if (++BinnedGarbageCount == GarbageCount) {
        Task_Animation();
        IdleCycle->stop();
        showsViewsIn(3, {SiteLayer});
        return scheduleOnce(&Self::Show_View8, 3);
    }
    schedule(&Self::Dust_Indication, 1.5f);
    if (BinnedGarbageCount % 2 == 0) return Task_Animation();
    playSound(oneOf({"VERY NICE .mp3", "YOU GOING GOOD .mp3", "GOOD JOB .mp3", "WOW .mp3"}));
}

void Phase11_Dustbin_View::putGarbageBack(Sprite& piece, Point home) {
    PickedGarbagePiece = 0;
    HintLayer->HideRoundHint();
    settouchon(0.2f);
    showPanel();
    // Back to the z that buildGarbageView gave it. The opacity is untouched, so the piece can be
    // picked up again.
    piece.run(sequence(moveTo(0.2f, home), changeZ(20)));
    BinLid->setImage(ClosedLid);
    playSound("dust bin close.mp3");
    schedule(&Self::Dust_Indication, 1.5f);
}

// ---- Into the truck

void Phase11_Dustbin_View::addStreetSteps() {
    // These rows follow StreetStep. There is no row for step 2 or 8: while the tailgate moves they
    // take no touch, and unscale_jumppart carries on when it stops.
    const auto add = [this](WorkStep row) { addStep(StreetStep, std::move(row)); };
    const HitTest onTailgate = touches(DustbinCarPart3);

    add({.step = 1, .handler = Began, .hitTest = onTailgate, .onHit = [this] { moveLift(true); }, .nextStep = 2});
    add({.step = 3, .handler = Began, .hitTest = touchesRing(), .onHit = [this] { openStreetBin(); }, .nextStep = 4});
    add({.step = 4, .onTouchOn = [this] { HintAnimation::setScalingEffect(CarriedBin.back); }, .nextStep = 5});
    add({.step = 5,
         .handler = Began,
         .hitTest = touches(CarriedBin.back),
         .onHit = [this] { pickBin(); },
         .nextStep = 6});
    // Both bins are carried with the same offset, the visible one and its hidden twin in the
    // street, so emptyBin can swap them at one spot.
    add({.step = 6,
         .handler = Moved,
         .carries = {{CarriedBin.back, by(0, 50)}, {StreetBin.back, by(0, 50)}},
         .hitTest = DropTest::PartContainsRing(StreetBin.back, ring()),
         .onHit = [this] { emptyBin(); },
         .nextStep = 7,
         .onRelease = [this] { putBinBack(); }});
    // A bin let go too early ends here: the touchOn() in putBinBack triggers this row, which
    // repeats the hint and returns to step 5.
    add({.step = 6, .onTouchOn = [this] { showBinDrag(0.2f); }, .nextStep = 5});
    add({.step = 7,
         .handler = Began,
         .guards = [this] { return !StreetBin.back->isRunningActions(); },  // it would shut on the bin
         .hitTest = onTailgate,
         .onHit = [this] { moveLift(false); },
         .nextStep = 8});
}

void Phase11_Dustbin_View::moveLift(bool isUp) {
    popRing();
    playSound("truck air cylinder body up.mp3");
    if (isUp) {
        perform(*Mechanic, {Glance, "idel_EB"});
        LiftBackPart->setVisible(true);
        DustbinCarPart3->run(spawn(moveTo(2, at(531, 552)), rotateTo(2, 55)));
        LiftPart2->run(rotateTo(2, 30));
        LiftCylinder->run(moveTo(2, {15, 56}));
        LiftPart4->run(spawn(moveTo(2, {83, 126}), rotateTo(2, -35)));
    } else {
        perform(*Mechanic, {Glance});
        LiftBackPart->run(after(2, hide()));
        // The lowered positions are those the parts are given in buildDustbinCar; change both
        // places together.
        DustbinCarPart3->run(spawn(moveTo(2, at(522, 561)), rotateTo(2, 0)));
        LiftPart2->run(rotateTo(2, 0));
        LiftCylinder->run(moveTo(2, {11, 59}));
        LiftPart4->run(spawn(moveTo(2, {86, 120}), rotateTo(2, 0)));
    }
    schedule(&Self::scale_jumppart);
    scheduleOnce(&Self::unscale_jumppart, 2);
}

// Keeps the ram's rod joined to the tailgate.
void Phase11_Dustbin_View::scale_jumppart() {
    // The far end hangs from the tailgate and the rod from LiftPart2, so the point goes through
    // world space into LiftPart2's space before the rod's own position is taken off.
    stretchRope(*LiftCylinder, LiftPart2->toLocal(LiftPart4->worldPosition()) - LiftCylinder->position());
}

void Phase11_Dustbin_View::unscale_jumppart() {
    unschedule(&Self::scale_jumppart);
    // Step 2 means the tailgate has gone up; otherwise it has come down, and the skeleton truck
    // replaces the parts to drive off.
    if (StreetStep == 2) {
        StreetStep = 3;
        return HintLayer->RoundHint(at(110, 360));
    }
    DustbinCarLayer->setScale(0);
    StreetDustTruck->setVisible(true);
    StreetDustTruck->setAnimation(MainTrack, "Truck_idel_eb", Loop);
    run(sound("truck sound.mp3", 6));
    scheduleOnce(&Self::View9_Dusbin_Car_Goes_Away, 1);
}

void Phase11_Dustbin_View::openStreetBin() {
    popRing();
    settouchon(1);
    playSound("dust bin open.mp3");
    for (const Ref<Sprite>& lid : {CarriedBin.lid, StreetBin.lid}) lid->setImage(OpenLid);
    showBinDrag(1);
}

// From the bin's side, under its rim, to the tailgate.
void Phase11_Dustbin_View::showBinDrag(float wait) {
    HintLayer->OneWayHintAnimation(wait, at(90, 258), at(405, 454), -1, 1);
}

void Phase11_Dustbin_View::pickBin() {
    playSound("Tap button.mp3");
    hidePanel();
    HintAnimation::StopScalingEffect(CarriedBin.back);
    HintLayer->HideHint();
    HintLayer->RoundHint(at(331, 419));
    perform(*Mechanic, {Glance});
}

void Phase11_Dustbin_View::putBinBack() {
    setTouchOff();
    HintLayer->HideRoundHint();
    HintAnimation::setScalingEffect(CarriedBin.back);
    CarriedBin.back->run(sequence(moveTo(0.2f, at(BinHome)), touchOn()));
}

void Phase11_Dustbin_View::emptyBin() {
    popRing();
    showPanel();
    run(say("wow you done all your job very nicely .mp3", 4));
    run(sequence(say("yay.mp3", 2), say("11. happy with claping.mp3", 0.68f)));
    perform(*Mechanic, {"jump", "jump", "Clap2", "idel_EB"});

    CarriedBin.back->setVisible(false);
    StreetBin.back->setVisible(true);
    // 1 s up and tipped, 1 s held while the contents fall, 1 s back and upright. The guard on step
    // 7 stays shut for these 3 s, and the hint below waits as long.
    StreetBin.back->run(sequence(spawn(easeBackOut(moveTo(1, at(331, 459))), rotateTo(1, 105)), delay(1),
                                 spawn(easeBackIn(moveTo(1, at(BinHome))), rotateTo(1, 0))));
    StreetBin.dust->run(after(1, spawn(moveTo(1, {130, 150}), sound("garbage put truck.mp3", 1)), scaleTo(0, 0)));
    StreetBin.lid->run(after(2, changeImage(ClosedLid, 0.5f)));
    HintLayer->RoundHint(at(428, 618), 3);
}
