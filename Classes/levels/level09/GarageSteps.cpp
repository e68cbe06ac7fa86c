// The child's steps at the car in the level 9 garage. Steps 0 and 13 wait for the lift switch, and steps 2 to 11 are
// the close-up.
#include "levels/level09/Phase9_View2_GarageView.h"

namespace {

constexpr Point Filler{215, 346};

}  // namespace

// Each ring here stays unseen until the work before it is over. A tap that came sooner would raise the tank through the
// body, open the lid in mid-air, or shut it while the fuel flows.
void Phase9_View2_GarageView::addRingStep(int step, WorkStep::Script onHit) {
    // Each ring step leads to the next number. A hit on step 1 gives step 2, for example, which
    // reaction 5 needs in order to open the close-up.
    addStep({.step = step,
             .handler = Began,
             .guards = [this] { return ring()->opacity() > 0; },
             .hitTest = touchesRing(),
             .onHit = std::move(onHit),
             .nextStep = step + 1});
}

// ---- The body and the tank

void Phase9_View2_GarageView::addTankSteps() {
    addRingStep(1, [this] { raiseTank(); });
    addRingStep(12, [this] { putTankBack(); });
}

// The panel may still have a move running or waiting from sendSwitchPanelAway, which would carry
// it off again, so its actions are stopped before it comes in. The hint follows one second after
// the panel starts: a wait of 2 puts it at 3 seconds.
void Phase9_View2_GarageView::offerDownSwitch(float wait) {
    GarageCommon->offerSwitch(LiftWay::Down);
    GarageCommon->SwitchPanelLayer->stopAllActions();
    GarageCommon->SwitchPanelLayer->run(after(wait, Garage_View_Common::switchPanelComesIn()));
    HintLayer->BlinkHint(GarageCommon->handOnSwitch(LiftWay::Down), wait + 1);
}

// Here the switch works the chains, and the lift stays where it is.
void Phase9_View2_GarageView::liftSwitched(LiftWay way) {
    // A Down switch at other steps just hides the hint. The two checks below cannot both pass in
    // one call, because liftBody leaves Step at 1.
    if (way == LiftWay::Up) return;
    HintLayer->HideHint();
    if (Step == 0) liftBody();
    if (Step == 13) lowerBody();
}

void Phase9_View2_GarageView::sendSwitchPanelAway(const char* noise) {
    GarageCommon->SwitchPanelLayer->run(after(2, spawn(sound(noise, 2), moveBy(2.5f, by(0, 500)))));
}

// Going down uses fixed heights and going up a fixed distance. The front chain starts at 161 +
// HoistHeight but ends its first trip at 157 + HoistHeight, so on the second trip both chains sink
// exactly HoistHeight, as the body does.
void Phase9_View2_GarageView::lowerChains(float secondsDown, float secondsUp) {
    const auto& [rear, front] = LiftChains;
    for (const auto& [chain, y] : {std::pair{rear, 161.f}, {front, 157.f}}) {
        chain->run(
            sequence(moveTo(secondsDown, {chain->x(), at(0, y).y}), delay(1), moveBy(secondsUp, by(0, HoistHeight))));
    }
}

void Phase9_View2_GarageView::liftBody() {
    // The switch is not one of the addStep steps, so Step is moved on by hand here and in
    // lowerBody.
    Step = 1;
    playSound("car pick hook.mp3");
    sendSwitchPanelAway("car drag up.mp3");
    lowerChains(1, 2.5f);
    // The chains take 1 second down and wait 1, so the body starts at 2 seconds and rises with
    // them, over the same distance and time. The ring comes at 4.5, when both have stopped.
    CarBody->run(after(2, reaction(8), moveBy(2.5f, by(0, HoistHeight))));
    HintLayer->RoundHint(at(241, 287), 4.5f);
}

void Phase9_View2_GarageView::raiseTank() {
    popRing();
    playSound("open tank window pop up.mp3");
    run(after(0.5f, say("THERE IS A CRACK IN THE FUEL TANK .mp3", 2.6f), say("LET'S FIX THE PROBLEM.mp3", 2)));
    FuelTank->stopAllActions();
    // The rise and the wobble run side by side, one on position and the other on rotation. The
    // wobble lasts 2 x 4 x 0.2 = 1.6 seconds, and then reaction 5 opens the close-up.
    FuelTank->run(easeBackOut(moveBy(1, by(0, 200))));
    FuelTank->run(
        sequence(repeat(2, sequence(rotateTo(0.2f, -10), rotateTo(0.2f, 0), rotateTo(0.2f, 10), rotateTo(0.2f, 0))),
                 reaction(5), rotateTo(0.2f, -10)));
}

void Phase9_View2_GarageView::putTankBack() {
    popRing();
    playSound("tank put.mp3");
    FuelTank->stopAllActions();
    // This undoes the 200 of raiseTank, and the turn back to 0 undoes its final tilt of -10;
    // change them together.
    FuelTank->run(easeBackOut(moveBy(1, by(0, -200))));
    FuelTank->run(sequence(rotateTo(0.2f, 0), rotateTo(0.2f, 10), rotateTo(0.2f, 0)));
    Task_Animation(9);
    run(sequence(say("VERY WELL DONE.mp3", 1.52f), say("BRING DOWN THE BODY OF THE CAR .mp3", 2.31f)));
    offerDownSwitch(2);
}

void Phase9_View2_GarageView::lowerBody() {
    Step = 14;
    playSound("remove car pick hook.mp3");
    sendSwitchPanelAway("Arrow panel Pop Up- UP.mp3");
    lowerChains(2.5f, 1);
    CarBody->run(moveBy(2.5f, by(0, -HoistHeight)));
    // Body and chains bounce for 1 second and end where they began. That fits the 1 second pause
    // in lowerChains, so the bounce is over when the chains go up at 3.5 seconds.
    for (const Ref<Sprite>& part : {CarBody, LiftChains[0], LiftChains[1]}) {
        part->run(after(2.5f, jumpBy(1, {}, by(0, 10).y, 2)));
    }
    Task_Animation(10);
    run(after(3, say("TIME TO FILL THE FUEL.mp3", 2.1f)));
    HintLayer->RoundHint(at(Filler), 4.5f);
}

// ---- The hammer, the torch and the nozzle are all handled alike

void Phase9_View2_GarageView::offerTool(const Ref<Sprite>& tool, Point hand) {
    HintLayer->BlinkHint(hand);
    HintAnimation::setScalingEffect(tool);
}

void Phase9_View2_GarageView::pickUpTool(const Ref<Sprite>& tool, Point target) {
    playSound("Tap button.mp3");
    HintLayer->HideHint();
    HintAnimation::StopScalingEffect(tool);
    HintLayer->RoundHint(target);
}

// Touches are off while the tool slides home, so it cannot be grabbed on the way. Turning them on
// again is what lets a step with onTouchOn offer the tool once more.
void Phase9_View2_GarageView::putBackTool(const Ref<Sprite>& tool, Point home) {
    HintLayer->HideRoundHint();
    setTouchOff();
    tool->run(sequence(moveTo(0.2f, at(home)), touchOn()));
}

// ---- The fuel

void Phase9_View2_GarageView::addFuelSteps() {
    addRingStep(14, [this] { openFuelLid(); });
    // Step 17 is here as well as 15 because of a missed drop: the nozzle goes home, touches come
    // on, and the child is back at step 16 to pick it up again.
    for (const int step : {15, 17}) addStep({.step = step, .onTouchOn = [this] { offerNozzle(); }, .nextStep = 16});
    addStep({.step = 16,
             .handler = Began,
             .hitTest = touches(FuelNozzle),
             .onHit = [this] { pickUpTool(FuelNozzle, at(Filler)); },
             .nextStep = 17});
    // A hit needs the probe over the ring that pickUpTool has put at the filler, so step 16 has to
    // come first.
    addStep({.step = 17,
             .handler = Moved,
             .onMove = [this] { carryNozzle(); },
             .hitTest = DropTest::ProbeOverlapsRing(DropProbe, ring()),
             .onHit = [this] { fillTank(); },
             .nextStep = 18,
             .onRelease = [this] { putBackTool(FuelNozzle, NozzleHome); }});
    addRingStep(18, [this] { closeFuelLid(); });
}

void Phase9_View2_GarageView::openFuelLid() {
    popRing();
    playSound("fuel lead open.mp3");
    FuelLid->setVisible(true);
    // Turning touches on at the end of the slide makes step 15 offer the nozzle, so the hint does
    // not come before the nozzle has arrived.
    FuelNozzle->run(sequence(moveTo(0.5f, at(NozzleHome)), touchOn()));
}

void Phase9_View2_GarageView::offerNozzle() { offerTool(FuelNozzle, at(137, 112)); }

// The hose is only so long.
void Phase9_View2_GarageView::carryNozzle() {
    // Past x 400 the nozzle keeps its last x and still follows the finger up and down. The probe
    // is placed from the nozzle and not from the finger, so it obeys the same limit.
    if (TouchPoint.x < at(400, 0).x) FuelNozzle->setX(TouchPoint.x);
    FuelNozzle->setY(TouchPoint.y);
    DropProbe->setPosition(FuelNozzle->position() + by(120, 60));
}

void Phase9_View2_GarageView::fillTank() {
    LoopSoundId = playLoop("Fuel fill.mp3");
    scheduleOnce(&Self::Stop_Petrol_Sound, 3);
    Task_Animation(12);
    // The burst takes its place from the ring, so it comes before the ring is hidden and asked for
    // again at the lid.
    burstAtRing(3);
    HintLayer->HideRoundHint();
    HintLayer->RoundHint(at(165, 346), 5);
    run(after(2, say("AW EVERYTHING IS DONE .mp3", 2.4f), say("CLOSE THE FUEL TANK .mp3", 1.85f)));

    FuelNozzle->setPosition(at(97, 284));
    FuelGlow->setPosition(at(103, 565));
    FuelCover->setPosition(at(103, 565));
    FuelBar->setPosition(at(105, 581));
    // The bar fills in 3 seconds, as long as the sound loops. The parts leave from 3.2 to 3.7
    // seconds, and the ring for the lid waits until 5.
    FuelBar->run(progressTo(3, 100));
    for (const Ref<Node>& part : nodes(FuelNozzle, FuelGlow, FuelBar, FuelCover)) {
        part->run(after(3.2f, moveBy(0.5f, by(-500, 0))));
    }
}

void Phase9_View2_GarageView::Stop_Petrol_Sound() { stopSound(LoopSoundId); }

void Phase9_View2_GarageView::closeFuelLid() {
    popRing();
    playSound("fuel lead close.mp3");
    FuelLid->setVisible(false);
    mechanicStepsAside();
}
