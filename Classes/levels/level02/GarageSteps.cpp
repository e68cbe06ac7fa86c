// The child's steps in the level 2 garage. Step 0 and the last step wait for the lift switch.
#include <utility>

#include "levels/level02/Phase2_View2_GarageView.h"

namespace {

constexpr int ChoosingStep = 4;
// The backdrop's x while the view shows the one or the other.
constexpr float CarView = -1102, RackView = -1650;

ActionPtr wiggle() { return sequence(rotateTo(0.2f, -60), rotateTo(0.2f, 0), rotateTo(0.2f, 60), rotateTo(0.2f, 0)); }

}  // namespace

// Step 2 has no target to hit: wherever the finger lifts, the old tyre is thrown away.
void Phase2_View2_GarageView::addSteps() {
    addStep({.step = 1,
             .handler = Began,
             .hitTest = touches(DamagedTyre),
             .onHit = [this] { takeTyreOff(); },
             .nextStep = 2});
    addStep({.step = 2, .handler = Moved, .carries = {{DamagedTyre}}});
    addStep({.step = 2, .handler = Ended, .onHit = [this] { throwTyreAway(); }, .nextStep = 3});
    for (int i = 0; i < 3; ++i) {
        for (Shelf* shelf : {&tyres_, &rims_}) addRackSteps(*shelf, shelf->pieces[i]);
    }
}

// The handlers hold references to the shelf and the piece, not copies, so both must outlive the
// steps. They do, as members of the view.
void Phase2_View2_GarageView::addRackSteps(Shelf& shelf, Piece& piece) {
    const HitTest isOnWheel = DropTest::FingerInRing(ring());
    addStep({.step = ChoosingStep,
             .handler = Began,
             .guards = [&] { return piece.onRack->isVisible() && !shelf.isFitted; },
             .hitTest = touches(piece.onRack),
             .onHit = [&] { pickUp(piece); },
             .nextStep = shelf.heldStep});
    // The three pieces of a shelf share one heldStep, so the picked_ guard lets only the piece in
    // hand react. Reaching the wheel counts only once isDropArmed_ is set, half a second after the
    // pick-up, when the view has panned back to the car.
    addStep({.step = shelf.heldStep,
             .handler = Moved,
             .guards = [&] { return picked_ == &piece; },
             .carries = {{piece.dragged}},
             .hitTest = [this, isOnWheel](const Finger& finger) { return isDropArmed_ && isOnWheel(finger); },
             .onHit = [&] { drop(shelf, piece); },
             .nextStep = shelf.droppedStep,
             .onRelease = [this] { letGo(); }});
}

// When both shelves are fitted, turning touch on also swaps the loose tyre and rim for the single
// whole wheel. Until then it does no more than the base class.
void Phase2_View2_GarageView::setTouchOn() {
    StepSceneController::setTouchOn();
    if (!isWheelWhole()) return;
    tyres_.fitted->setVisible(false);
    rims_.fitted->setVisible(false);
    WholeWheel->setVisible(true);
}

// ---- The old tyre

void Phase2_View2_GarageView::takeTyreOff() {
    playSound("Tap button.mp3");
    HintLayer->HideRoundHint();
    carry({DamagedTyre});
}

void Phase2_View2_GarageView::throwTyreAway() {
    run(after(0.5f, repeat(4, sound("Tyre fall down jump.mp3", 0.4f))));
    // The tyre falls straight down for 0.5 s, then bounces off to the left for 2 s while turning
    // once. The rack is shown after these 2.5 s.
    DamagedTyre->run(sequence(moveTo(0.5f, {DamagedTyre->x(), 0}),
                              spawn(jumpTo(2, at(-300, 0), 100, 5), rotateBy(2, -360)),
                              call(this, &Self::Move_To_Parts_FirstTime)));
}

// ---- The rack

void Phase2_View2_GarageView::Move_To_Parts_FirstTime() {
    GarageCommon->Task_Animation(15);
    panTo(RackView, 2);
    schedule(&Self::Tires_Wheels_Indication, 1, Forever, 2);
    // Step 3 has no handler, so nothing can be picked while the tyre rolls away. Choosing opens
    // here by hand, and touch returns after 2 s, when the pan is over.
    Step = ChoosingStep;
    setTouchOff();
    touchOnAfter(2);
}

// The car is not part of the backdrop, so it is moved along with it.
void Phase2_View2_GarageView::panTo(float backdropX, float seconds, float wait) {
    // The car layer's x is the backdrop's distance from CarView: 0 with the car in view, and -1650
    // + 1102 = -548 with the rack in view.
    for (const auto& [layer, place] : {std::pair{GarageCommon->BackdropLayer, at(backdropX, 0)},
                                       std::pair{CarLayer, at(backdropX - CarView, 150)}}) {
        // An earlier pan is stopped at once, even if the new one waits, so that two moves never
        // pull on one layer. This also drops everything else running on CarLayer, including a
        // pending Start_Intersection.
        layer->stopAllActions();
        layer->run(after(wait, moveTo(seconds, place)));
    }
}

void Phase2_View2_GarageView::Tires_Wheels_Indication() {
    for (const Shelf* shelf : {&tyres_, &rims_}) {
        // Each tick draws one piece at random from each shelf, so right and wrong pieces pulse
        // alike. A fitted shelf stays still.
        const Piece& piece = shelf->pieces[randomBelow(3)];
        if (shelf->isFitted) continue;
        piece.onRack->run(
            sequence(resizeTo(0.3f, shelf->rackScale - 0.1f), delay(0.01f), resizeTo(0.3f, shelf->rackScale)));
    }
}

void Phase2_View2_GarageView::pickUp(Piece& piece) {
    picked_ = &piece;
    unschedule(&Self::Tires_Wheels_Indication);
    playSound("Tap button.mp3");
    hidePanel();
    piece.onRack->setVisible(false);
    piece.dragged->setVisible(true);
    carry({piece.dragged});
    HintLayer->RoundHint(at(647, 231));
    GarageCommon->Task_Animation(3);
    panTo(CarView, 0.5f);
    // This must come after panTo, which clears CarLayer's actions. Running it on CarLayer also
    // means that a piece let go within the 0.5 s cancels the arming, because the pan back to the
    // rack stops it. On another node it would fire later and arm the drop with nothing in hand.
    CarLayer->run(after(0.5f, call(this, &Self::Start_Intersection)));
}

// The rack pulses again only when a piece is let go short of the wheel.
void Phase2_View2_GarageView::letGo() {
    schedule(&Self::Tires_Wheels_Indication, 1);
    showPanel();
    HintLayer->HideRoundHint();
    Move_BackFrom_WheelParts();
}

void Phase2_View2_GarageView::drop(Shelf& shelf, Piece& piece) {
    playSound(shelf.dropSound);
    showPanel();
    HintLayer->HideRoundHint();
    isDropArmed_ = false;
    setTouchOff();
    piece.dragged->setPosition(shelf.onWheel);
    // The dragged piece takes the fitted sprite's scale, so that nothing jumps when fit hides the
    // one and shows the other.
    piece.dragged->setScale(shelf.fitted->scaleX());
    &piece == &shelf.pieces.back() ? fit(shelf, piece) : refuse(piece);
}

void Phase2_View2_GarageView::refuse(Piece& piece) {
    GarageCommon->Task_Animation(4);
    playSound(oneOf({"OH  HO NOT THIS 1 .mp3", "NO.mp3", "A AW  THIS IS TOO BIG .mp3"}));
    piece.dragged->run(sequence(wiggle(), call(this, &Self::Move_BackFrom_WheelParts)));
}

void Phase2_View2_GarageView::fit(Shelf& shelf, Piece& piece) {
    shelf.isFitted = true;
    GarageCommon->jump_Animation();
    burstAt(shelf.onWheel);
    playSound(oneOf({"GOOD .mp3", "YES HERE IS THE CORRECT 1 .mp3", "YES THAT'S THE CORRECT 1 .mp3", "GOOD JOB.mp3"}));
    piece.dragged->run(sequence(wiggle(), hide()));
    // The wiggle is four turns of 0.2 s, so the fitted sprite appears at 0.8 s, just as the
    // dragged one hides.
    shelf.fitted->run(after(0.8f, show(), touchOn()));

    // isFitted was set above, so this is already true for the second of the two pieces, in
    // whichever order they are fitted. After the first, the child goes back to the rack, and the
    // pan waits 0.8 s for the wiggle to end.
    if (isWheelWhole()) {
        run(after(1, say("AW THE CAR IS READY AGAIN .mp3", 2.8f)));
        GarageCommon->offerSwitch(LiftWay::Down);
        GarageCommon->SwitchPanelLayer->run(after(2, Garage_View_Common::switchPanelComesIn()));
        HandLayer->BlinkHint(GarageCommon->handOnSwitch(LiftWay::Down), 5);
    } else {
        Step = ChoosingStep;
        touchOnAfter(1.2f);
        panTo(RackView, 0.5f, 0.8f);
    }
}

void Phase2_View2_GarageView::Move_BackFrom_WheelParts() {
    // Step must be read before it is reset below. A tyre let go arrives with step 5 and a refused
    // one with 7; a rim has 6 or 8. picked_ must be set on entry, since it is dereferenced and
    // then cleared.
    const bool isTyre = Step == tyres_.heldStep || Step == tyres_.droppedStep;
    const Piece& piece = *std::exchange(picked_, nullptr);
    GarageCommon->Task_Animation(2);
    resize(*piece.dragged, (isTyre ? tyres_ : rims_).rackScale);
    // The flight home, the pan and the wait before the rack sprite shows all last 0.5 s, so the
    // hand-over happens on the spot with the rack in place.
    piece.dragged->run(sequence(moveTo(0.5f, piece.home), hide()));
    piece.onRack->run(after(0.5f, show()));
    panTo(RackView, 0.5f);
    isDropArmed_ = false;
    Step = ChoosingStep;
    setTouchOff();
    touchOnAfter(0.5f);
}
