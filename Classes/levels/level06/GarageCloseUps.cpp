// The close-ups of the level 6 garage: the battery is tested, and then charged.
#include "levels/level06/Phase6_View2_GarageView.h"

namespace {

/// Turns by each of the angles in turn, all at one speed.
ActionPtr quiver(float secondsPerDegree, std::initializer_list<float> turns) {
    ActionList steps;
    // At 0.02 seconds per degree, -5 takes 0.1 seconds and 10 takes 0.2. The turns are relative,
    // so a list whose sum is not 0 leaves the node turned.
    for (const float degrees : turns) steps.push_back(rotateBy(std::abs(degrees) * secondsPerDegree, degrees));
    return sequence(std::move(steps));
}

}  // namespace

// ZoomStep is the thread through both close-ups. Touches are registered for 1 to 6, 9 to 13, 15,
// 16, 18 and 19. At 7, 8, 14 and 17 no step listens, so a tap cannot disturb the test, the trolley
// or the charging, and the scripts move the counter past these gaps.
void Phase6_View2_GarageView::addZoomSteps() {
    addStep(ZoomStep, {.step = 1,
                       .handler = Began,
                       .hitTest = touches(TesterButton),
                       .onHit = [this] { switchTesterOn(); },
                       .nextStep = 2});
    // The icon grows until 1.3 + 0.5 = 1.8 seconds after the button is pressed. A tap before that
    // would start showMeter's shrinking while the growing still runs.
    addStep(ZoomStep, {.step = 2,
                       .handler = Began,
                       .guards = [this] { return !TesterBatteryIcon->isRunningActions(); },
                       .hitTest = touchesRing(),
                       .onHit = [this] { showMeter(); },
                       .nextStep = 3});
    addClampSteps(3);
    addRingTap(9, &Self::returnToBattery);
    addClampSteps(10);
    addRingTap(15, &Self::showCharger);
    addRingTap(16, &Self::charge);
    addRingTap(18, &Self::takeRedClampOff);
    addRingTap(19, &Self::takeBlueClampOff);
}

void Phase6_View2_GarageView::addRingTap(int step, void (Self::*script)()) {
    // The ring is popped before the script runs, because scripts such as showCharger set up the
    // next ring.
    const auto tapped = [this, script] {
        popRing();
        (this->*script)();
    };
    addStep(ZoomStep,
            {.step = step, .handler = Began, .hitTest = touchesRing(), .onHit = tapped, .nextStep = step + 1});
}

// Comes at three points of the story, told apart by ZoomStep: 0 offers the tester, 10 the
// charger's clamps, and 17 means that charging is done.
void Phase6_View2_GarageView::Zoom_Layer_Show() {
    BatteryZoomLayer->setScale(1);
    fadeChildrenIn(*BatteryZoomLayer, 1);
    fadeChildrenIn(*TesterSprite, 1);
    // The fade just started would light the screen too, so it is cancelled and the screen stays
    // dark until switchTesterOn.
    TesterScreen->stopAllActions();
    TesterScreen->setOpacity(0);

    switch (ZoomStep) {
        case 0: return offerTester();
        case 10: return clearTesterAway();
        case 17:
            ZoomStep = 18;
            fadeChildrenOut(*TrolleyZoomLayer, 0.5f);
            fadeChildrenOut(*TrolleyCloseUp, 0.5f);
            return HintLayer->RoundHint(at(765, 524), 1.2f);
    }
}

// Closes the battery's close-up after the test (7), after the charger's clamps are on (14) and
// after the blue clamp is off (20).
void Phase6_View2_GarageView::Zoom_Layer_Hide() {
    fadeChildrenOut(*BatteryZoomLayer, 1);
    fadeChildrenOut(*TesterSprite, 1);

    switch (ZoomStep) {
        case 7: return trolleyArrives();
        case 14:
            ZoomStep = 15;
            showCablesOnCar(true);
            // The ring is tapped for the charger's close-up.
            showsViewsIn(0, {TrolleyZoomLayer, TrolleyCloseUp});
            return HintLayer->RoundHint(at(892, 368), 1.2f);
        case 20: return trolleyLeaves();
    }
}

// ---- The tester

void Phase6_View2_GarageView::offerTester() {
    ZoomStep = 1;
    // The button is not a child of the tester, so both need the same move to stay together.
    for (const Ref<Sprite>& part : {TesterSprite, TesterButton}) {
        part->run(after(1, easeBackOut(moveBy(0.5f, by(500, 500)))));
    }
    run(after(1, say("THIS DEVICE WILL CHECK THE BATTERY .mp3", 2.52f)));
    HintLayer->RoundHint(at(256, 216), 1.5f);
}

void Phase6_View2_GarageView::switchTesterOn() {
    popRing();
    playSound("phone tap help button.mp3");
    TesterButton->run(sequence(resizeTo(0.3f, 0.8f), resizeTo(0.3f, 1)));
    TesterScreen->run(after(0.3f, fadeIn(1)));
    // The shift by (10, -47) takes the icon from {417, 537} to {427, 490}, the place where the
    // meter grows next.
    TesterBatteryIcon->run(after(1.3f, spawn(easeBackOut(scaleTo(0.5f, 1)), moveBy(0.5f, by(10, -47)))));
    HintLayer->RoundHint(at(223, 357), 1.8f);
}

void Phase6_View2_GarageView::showMeter() {
    playSound("phone on tap.mp3");
    popRing();
    TesterBatteryIcon->run(easeBackIn(scaleTo(0.5f, 0)));
    TesterMeter->run(after(0.5f, easeBackOut(scaleTo(0.5f, 1))));
    offerRedClamp();
}

// The needle never gets out of the red.
void Phase6_View2_GarageView::testBattery() {
    run(sequence(say("AAA THERE IS NO CHARGE IN THE BATTERY .mp3", 3.3f),
                 say("THE BATTERY HAS TO BE CHARGED .mp3", 2.2f)));
    // The needle goes to 55, and each quiver adds -5 + 10 - 5 + 10 - 5 + 10 - 5 = 10, so it ends
    // at 75. That takes 1 + 0.8 + 2 = 3.8 seconds, and then the close-up is hidden.
    TesterNeedle->run(after(1, rotateBy(0.8f, 55), repeat(2, quiver(0.02f, {-5, 10, -5, 10, -5, 10, -5})),
                            call(this, &Self::Zoom_Layer_Hide)));
}

// ---- The charger

void Phase6_View2_GarageView::trolleyArrives() {
    // No tap is registered for 8, so the hood's ring has no effect until Trolley_Action_Stop sets
    // 9.
    ZoomStep = 8;
    GarageCommon->Task_Animation(12);
    // The needle hangs under TesterMeter, a level below the children that Zoom_Layer_Hide fades,
    // so it gets its own fade.
    TesterNeedle->run(fadeOut(1));
    run(sound("battery charging trolly.mp3", 2));
    TrolleySprite->run(moveBy(2, by(-835, 0)));
    scheduleOnce(&Self::Trolley_Action_Stop, 2);
    pointAtHood(2);
}

void Phase6_View2_GarageView::Trolley_Action_Stop() {
    // The tyres spin forever on their own and would not stop with the trolley's move.
    for (const Ref<Sprite>& tyre : TrolleyTyres) tyre->stopAllActions();
    ZoomStep = 9;
}

void Phase6_View2_GarageView::returnToBattery() {
    playSound("Tap button.mp3");
    run(sequence(say("VERY GOOD .mp3", 1.4f), say("JOIN THE WIRES TO THE BATTRY .mp3", 2.2f)));
    // The tap has already moved ZoomStep to 10, which makes this call clearTesterAway.
    Zoom_Layer_Show();
}

// The same two clamps now stand for the charger's.
void Phase6_View2_GarageView::clearTesterAway() {
    // Red_Wire_Indication turns touches on again after 1 + 0.5 = 1.5 seconds, when the red wire
    // has arrived.
    setTouchOff();
    for (const Ref<Sprite>& part : {TesterSprite, TesterButton}) part->setPosition(Parked);
    BlueWire->setPosition(at(-436, -57));
    RedWire->setPosition(at(-178, -316));
    offerRedClamp();
}

void Phase6_View2_GarageView::showCablesOnCar(bool onCar) {
    for (const auto* cable : {&TrolleyRedWireParts, &TrolleyBlueWireParts}) {
        // The last part of each cable is the one that reaches the car. With true it alone is
        // visible; with false the other two are.
        for (const Ref<Sprite>& part : *cable) part->setVisible(part == cable->back() ? onCar : !onCar);
    }
}

void Phase6_View2_GarageView::showCharger() {
    playSound("Tap button.mp3");
    TrolleyZoomLayer->setScale(1);
    fadeChildrenIn(*TrolleyZoomLayer, 1);
    fadeChildrenIn(*TrolleyCloseUp, 1);
    run(after(1, say("SWITCH ON THE BATTERY CHARGER.mp3", 2.16f)));
    HintLayer->RoundHint(at(332, 580), 1.2f);
}

void Phase6_View2_GarageView::charge() {
    run(sequence(say("WAIT FOR THE WHILE .mp3", 1.66f), say("LOOK THE LIGHT IS GREEN NOW .mp3", 2.78f),
                 say("THIS SHOWS THE BETTERY OF THE CAR IS CHARGED .mp3", 3.2f)));
    playSound("SWITCH ON.mp3");
    run(sound("battery charging machine sound.mp3", 3.2f));
    ChargerSwitch->setImage("PH6_GV_Zoom_Trolley_On_Switch.png");
    // The quiver sums to 0 and takes 60 * 0.02 = 1.2 seconds. With the 2 second swing the needle
    // goes from -25 to 125 in 3.2 seconds, as long as the machine's sound.
    ChargerNeedle->run(sequence(quiver(0.02f, {15, -15, 15, -15}), rotateBy(2, 150)));
    // Blinking and pause take 2 * 0.6 + 0.1 = 1.3 seconds, the moment at which the green light
    // shows.
    ChargerRedLight->run(sequence(repeat(2, sequence(fadeOut(0.3f), fadeIn(0.3f))), delay(0.1f), hide()));
    ChargerGreenLight->run(after(1.3f, show()));
    scheduleOnce(&Self::Zoom_Layer_Show, 5);
    showsViewsIn(5, {BatteryZoomLayer});
}

void Phase6_View2_GarageView::takeRedClampOff() {
    playSound("Tap button.mp3");
    RedWire->run(moveTo(1, at(-400, -300)));
    HintLayer->RoundHint(at(675, 631), 1.2f);
}

void Phase6_View2_GarageView::takeBlueClampOff() {
    playSound("Tap button.mp3");
    BlueWire->run(sequence(moveTo(1, at(-530, -430)), call(this, &Self::Zoom_Layer_Hide)));
}

void Phase6_View2_GarageView::trolleyLeaves() {
    // No step carries this number, so the close-ups take no more taps and the hood's ring now
    // belongs to closeHood.
    ZoomStep = 1000;
    HoodStep = HoodMayClose;
    showCablesOnCar(false);
    run(after(1, sound("battery charging trolly.mp3", 1)));
    TrolleySprite->run(after(1, call([this] { GarageCommon->Task_Animation(9); }), moveBy(1, by(835, 0))));
    pointAtHood(2);
}
