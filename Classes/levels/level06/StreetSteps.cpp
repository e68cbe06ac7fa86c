// The child's tasks in the level 6 street. Each tap counts once, and only while its close-up is shown.
#include "levels/level06/Phase6_view1_SnowView.h"

// Registers the child's touches and carries out what they cause. The first four steps are guarded
// by what is on screen and by what has been pressed already; the last two follow HookState
// instead. A handler gives its feedback and then schedules the story method that goes on from
// there. While the hook is on offer, Update runs beside the steps and moves it, until hookCarOn
// ends both.
void Phase6_view1_SnowView::addSteps() {
    addStep({.handler = Began,
             .guards = [this] { return PoleZoomLayer->isVisible() && !PoleZoomButtonParts[1]->isVisible(); },
             .hitTest = touches(PoleZoomButtonParts[1]),
             .onHit = [this] { pressPoleButton(); }});
    // The first tap starts the fade of this very picture, so its opacity drops below 255 and
    // further taps are ignored without a flag of their own.
    addStep({.handler = Began,
             .guards = [this] { return SignalZoomLayer->isVisible() && SignalZoomTopParts[2]->opacity() == 255; },
             .hitTest = touches(SignalZoomLight),
             .onHit = [this] { changeTrafficLight(); }});
    addStep({.handler = Began,
             .guards = [this] { return PhoneBackdropLayer->isVisible() && !SwitchPressed; },
             .hitTest = touches(PhoneSwitch),
             .onHit = [this] { switchPhoneOn(); }});
    // The button grows from nothing when the phone is switched on; it takes no tap until that has
    // ended.
    addStep({.handler = Began,
             .guards = [this] { return SwitchPressed && !HelpPressed && !HelpButton->isRunningActions(); },
             .hitTest = touches(HelpButton),
             .onHit = [this] { callForHelp(); }});

    // `Update` carries the hook.
    addStep(HookState, {.step = HookAtRest,
                        .handler = Began,
                        .hitTest = touches(TowTruckSkeleton->PulleySprite),
                        .onHit = [this] { pickUpHook(); },
                        .nextStep = HookHeld});
    // Without a hit test, lifting the finger anywhere lets the hook go. After hookCarOn the state
    // is HookOnCar, so the same lift does nothing.
    addStep(HookState, {.step = HookHeld, .handler = Ended, .onHit = [this] { offerHook(); }});
}

// Handlers call this first: switchPhoneOn and pickUpHook put up a new hint afterwards, which would
// otherwise be hidden at once.
void Phase6_view1_SnowView::acceptTap() {
    playSound("Tap button.mp3");
    HintLayer->HideHint();
}

// ---- The lights

void Phase6_view1_SnowView::pressPoleButton() {
    acceptTap();
    PoleZoomButtonParts[1]->setVisible(true);
    PoleZoomRedParts[1]->setVisible(false);
    burstAt(PoleZoomRedParts[1]->position());
    scheduleOnce(&Self::BackToMainView, 1);
}

// From 0 to 1 second the top light fades out and the middle one in; from 1 to 2 the middle fades
// out and the bottom one in. The close-up goes at 2.5 and the traffic starts at 3.5, so a longer
// fade needs later times for both.
void Phase6_view1_SnowView::changeTrafficLight() {
    acceptTap();
    burstAt(TouchPoint);
    SignalZoomTopParts[2]->run(fadeOut(1));
    SignalZoomMiddleParts[2]->run(sequence(fadeIn(1), fadeOut(1)));
    SignalZoomBottomParts[1]->run(after(1, fadeIn(1)));
    SignalZoomLayer->run(after(2.5f, hide()));
    scheduleOnce(&Self::openTraffic, 3.5f);
}

// ---- The phone

void Phase6_view1_SnowView::switchPhoneOn() {
    acceptTap();
    SwitchPressed = true;
    burstAt(PhoneSwitch->position() + by(30, -30), 0.1f);
    PhoneSwitch->run(sequence(resizeTo(0.1f, 0.9f), resizeTo(0.1f, 1)));
    PhoneScreenOn->run(fadeIn(0.5f));
    for (const Ref<Sprite>& part : {HelpButton, HelpLabel}) part->run(easeElasticOut(resizeTo(0.2f, 1)));
    HintLayer->BlinkHint(HelpButton->position() + by(30, -30), 0.5f);
}

void Phase6_view1_SnowView::callForHelp() {
    acceptTap();
    HelpPressed = true;
    burstAt(HelpButton->position() + by(40, -100), 0.1f);
    HelpButton->run(sequence(resizeTo(0.2f, 0.6f), easeElasticOut(resizeTo(0.2f, 1), 0.2f)));
    run(after(1, say("2. talking 1.mp3", 2)));
    scheduleOnce(&Self::BackTocall, 1);
}

// ---- The hook

// Also when the hook has slipped from the finger: without the hand, nothing would show what to do.
void Phase6_view1_SnowView::offerHook() {
    HookState = HookAtRest;
    HintLayer->HideRoundHint();
    HintLayer->OneWayHintAnimation(0.1f, at(450, 480), at(462, 280), -1, 1);
}

void Phase6_view1_SnowView::pickUpHook() {
    acceptTap();
    HintLayer->RoundHint(at(432, 310), 0.1f);
}

void Phase6_view1_SnowView::Update() {
    // offerHook sets HookAtRest, so the next line returns the hook to its resting place in the
    // same call. The finger may still be down, but the pulley has to be touched again.
    if (HookState == HookHeld && !area(200, 250, 600, 600).contains(TouchPoint)) offerHook();
    if (HookState == HookAtRest) return TowTruckSkeleton->pullHookTo(at(448, 508) + wideShift());

    // Reached only while the hook is held, since the other states never occur while Update is
    // scheduled.
    TowTruckSkeleton->pullHookTo(TouchPoint + wideShift());
    if (ring()->box().contains(TouchPoint)) hookCarOn();
}

void Phase6_view1_SnowView::hookCarOn() {
    // Must stop here: with HookOnCar, Update would go on pulling the hook to the finger and could
    // hook the car on again.
    unschedule(&Self::Update);
    HookState = HookOnCar;
    HintLayer->HideRoundHint();
    burstAt(TouchPoint, 0.1f);
    playSound("Tow Truck Car pull with rope.mp3");

    // Setting the same depth again puts a node in front of its equals, so the order of the list
    // counts: the car now comes before the truck, the reverse of TruckStand, and the signal stays
    // in front of both.
    for (const Ref<Node>& node : nodes(TowTruckSkeleton, CarSkeleton, VehicleSignalLayer)) node->setZOrder(2);
    TowTruckSkeleton->showOwnHook();
    perform(*TowTruckSkeleton, {"Car_Up"});
    CarSkeleton->setSlotAlpha("shadow", 0);  // it would tilt with the car
    CarSkeleton->run(spawn(moveBy(1.2f, by(120, 40)), rotateBy(1.2f, -40)));
    scheduleOnce(&Self::TruckRun, 3);
}
