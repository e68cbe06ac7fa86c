// The headlight's way from the car to the mechanic (steps 18 to 20) and back (21 to 23). The close-up lies between.
#include "levels/level05/Phase5_View2_GarageView.h"

// ---- What every drag has in common

void Phase5_View2_GarageView::setTouchOn() {
    // pickUp hides the panel for the drag, and it comes back here together with touch. A drop that
    // gives touch back late or not at all calls showPanel itself.
    showPanel();
    StepSceneController::setTouchOn();
}

void Phase5_View2_GarageView::pickUp(const Carried& part, Point target) {
    playSound("Tap button.mp3");
    hidePanel();
    HintLayer->HideHint();
    HintLayer->RoundHint(target);
    carry(part);
}

// The end of a successful drag, while letGo is for a failed one. Both switch touch off, so that
// the part cannot be grabbed while it glides to its place; the sequences that follow switch it on
// again.
void Phase5_View2_GarageView::drop() {
    playSound("parts put.mp3");
    popRing();
    setTouchOff();
}

void Phase5_View2_GarageView::letGo() {
    HintLayer->HideRoundHint();
    setTouchOff();
}

// ---- The headlight

void Phase5_View2_GarageView::addHeadlightSteps() {
    // The child touches DropProbe and not the lamp picture, and the probe is also what must reach
    // the ring. Both hang 80 above the finger and move as one. The 20 is the lamp's depth while
    // carried.
    const Carried headlight{Headlight, by(0, 80), 20}, probe{DropProbe, by(0, 80)};
    const HitTest reachesRing = DropTest::ProbeOverlapsRing(DropProbe, ring());

    addStep({.step = 18,
             .handler = Began,
             .hitTest = touches(DropProbe),
             .onHit = [this, headlight] { pickUp(headlight, at(842, 336)); },
             .nextStep = 19});
    addStep({.step = 19,
             .handler = Moved,
             .carries = {headlight, probe},
             .hitTest = reachesRing,
             .onHit = [this] { handHeadlightOver(); },
             .nextStep = 20,
             .onRelease = [this] { returnHeadlightToCar(); },
             .backStep = 18});

    // The way back uses the same lamp and probe, which offerHeadlightInHand has moved to the
    // mechanic's hand by then.
    addStep({.step = 21,
             .handler = Began,
             .hitTest = touches(DropProbe),
             .onHit = [this, headlight] { takeHeadlightBack(headlight); },
             .nextStep = 22});
    addStep({.step = 22,
             .handler = Moved,
             .carries = {headlight, probe},
             .hitTest = reachesRing,
             .onHit = [this] { fitHeadlight(); },
             .nextStep = 23,
             .onRelease = [this] { returnHeadlightToHand(); },
             .backStep = 21});
}

void Phase5_View2_GarageView::offerHeadlightOnCar() {
    DropProbe->setPosition(at(668, 318));
    HintLayer->BlinkHint(at(707, 274), 0);
}

void Phase5_View2_GarageView::offerHeadlightInHand() {
    DropProbe->setPosition(at(831, 356));
    HintLayer->BlinkHint(at(846, 304), 0);
}

void Phase5_View2_GarageView::returnHeadlightToCar() {
    letGo();
    // The probe was dragged along with the lamp, so it has to be put back as well, or the next
    // touch on the lamp would miss.
    offerHeadlightOnCar();
    Headlight->run(sequence(moveTo(0.2f, at(HeadlightOnCar)), changeZ(6), touchOn()));
}

void Phase5_View2_GarageView::handHeadlightOver() {
    drop();
    showPanel();
    // The dragged lamp is parked and the one in his hand shown in the same moment, which looks
    // like a handover.
    Headlight->setPosition(Parked);
    HeadlightInHand->setVisible(true);
    run(after(0.5f, say("LET'S REPAIR THEM .mp3", 1.8f)));
    SideView->setZOrder(10);
    // He waits 0.5 seconds, turns round by the negative width and walks off for 2. Touch returns
    // only then, at step 20, which opens the close-up.
    SideView->run(after(0.5f, call(this, &Self::Repair_Man_Side_Walk), resizeTo(0.1f, {-0.65f, 0.65f}),
                        moveBy(2, by(600, 0)), touchOn()));
}

// This walk draws a lamp of its own in his hands.
void Phase5_View2_GarageView::Repair_Man_Side_Walk() {
    HeadlightInHand->setVisible(false);
    SideView->setAnimation(MainTrack, "walk2", Loop);
}

void Phase5_View2_GarageView::Layer_FadeOut() {
    fadeChildrenOut(*CloseUpLayer, 1);
    fadeChildrenOut(*LampLayer, 1);
    Repair_Man_Side_Walk();
    SideView->stopAllActions();
    // He turns back and walks the 600 in reverse. The wait of 1.5 seconds outlasts the fade of the
    // close-up, so his return is seen.
    SideView->run(
        after(1.5f, resizeTo(0.1f, 0.65f), moveBy(2, by(-600, 20)), call(this, &Self::Repair_Man_Side_Walk_Stop)));
}

void Phase5_View2_GarageView::Repair_Man_Side_Walk_Stop() {
    playSound("LET'S FIX IT BACK .mp3");
    SideView->setAnimation(MainTrack, "ideal", Loop);
    HeadlightInHand->setVisible(true);
    offerHeadlightInHand();
    // No step leads here by its nextStep, so the number is set by hand, after the probe is in
    // place.
    Step = 21;
}

void Phase5_View2_GarageView::takeHeadlightBack(const Carried& headlight) {
    pickUp(headlight, at(662, 320));
    HeadlightInHand->setVisible(false);
    // returnHeadlightToHand hides the lamp after a failed try, so it must be shown again for the
    // next one.
    Headlight->setVisible(true);
}

void Phase5_View2_GarageView::returnHeadlightToHand() {
    letGo();
    offerHeadlightInHand();
    Headlight->run(sequence(moveTo(0.2f, at(848, 355)), touchOn(), hide()));
    // The lamp in the hand appears after the same 0.2 seconds that the dragged one needs to get
    // there and hide.
    HeadlightInHand->run(after(0.2f, show()));
}

void Phase5_View2_GarageView::fitHeadlight() {
    drop();
    showPanel();
    // The lamp snaps to its exact place, wherever within the ring it was dropped, and goes back
    // behind the bodywork.
    Headlight->setPosition(at(HeadlightOnCar));
    Headlight->setZOrder(6);
    Repair_Man_CalpJump_InEnd();
    girlGetsBackIn();
}
