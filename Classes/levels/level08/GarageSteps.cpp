// Steps 1 to 24 of the level 8 garage: the search for the engine, and taking the car apart.
#include "levels/level08/Phase8_View2_GarageView.h"

namespace {

// What differs between the two chains, in design units: where the hand slides, where the ring
// sits, and the area in which letting the chain hook on counts.
struct ChainTask {
    float handX;
    Point ring;
    Rect dropZone;
};

// Indexed by side. The first zone spans x 340 to 540 and y 115 to 315, so its ring at (438, 289)
// lies inside.
constexpr ChainTask ChainTasks[] = {{439, {438, 289}, {340, 115, 200, 200}}, {839, {825, 295}, {740, 115, 250, 200}}};

}  // namespace

// The pick-up methods hide the panel for the length of a drag, and this brings it back whenever
// touch is turned on again.
void Phase8_View2_GarageView::setTouchOn() {
    showPanel();
    StepSceneController::setTouchOn();
}

void Phase8_View2_GarageView::addTapOnRing(int step, void (Self::*script)()) {
    addStep({.step = step,
             .handler = Began,
             .hitTest = touchesRing(),
             .onHit = std::bind_front(script, this),
             .nextStep = step + 1});
}

void Phase8_View2_GarageView::addRingOffer(int step, Point design, float wait, const char* line) {
    // The parameters are captured by value, because the step runs long after this call has
    // returned. The text of the line is not copied, so it has to be a string literal or live as
    // long.
    const auto offer = [=, this] {
        if (line) playSound(line);
        HintLayer->RoundHint(at(design), wait);
    };
    // The offer moves on by itself to the next number, where the matching addTapOnRing waits: 11
    // offers and 12 takes the tap.
    addStep({.step = step, .onTouchOn = offer, .nextStep = step + 1});
}

// Steps 2, 4 and 6 wait for the story.
void Phase8_View2_GarageView::addSearchSteps() {
    addTapOnRing(1, &Self::unhook);
    addTapOnRing(3, &Self::openBonnet);
    addTapOnRing(5, &Self::openTrunk);
}

// ---- The chains: steps 7 to 10

void Phase8_View2_GarageView::addChainSteps(int side) {
    // Side 0 uses steps 7 and 8, side 1 uses 9 and 10. A hooked chain goes on to step + 2, so side
    // 0 leads into 9 and side 1 into 11.
    const int step = 7 + 2 * side;
    const Rect zone = ChainTasks[side].dropZone;
    const auto followFinger = [this, side] {
        HintLayer->HideHint();
        // Only the height follows the finger; the chain keeps its own x and so runs straight up
        // and down.
        LiftChains[side]->setY(TouchPoint.y);
    };
    addStep({.step = step,
             .handler = Began,
             .hitTest = touches(LiftChains[side]),
             .onHit = [this, side] { pickUpChain(side); },
             .nextStep = step + 1});
    addStep({.step = step + 1,
             .handler = Moved,
             .onMove = followFinger,
             .hitTest = DropTest::PointInFixedRect(area(zone.x, zone.y, zone.width, zone.height)),
             .onHit = [this, side] { hookChain(side); },
             .nextStep = step + 2,
             .onRelease = [this, side] { letChainGo(side); },
             .backStep = step});
}

void Phase8_View2_GarageView::offerChain(int side, float wait) {
    const float x = ChainTasks[side].handX;
    HintLayer->OneWayHintAnimation(wait, at(x, 702), at(x, 274), -1, 1);
}

void Phase8_View2_GarageView::pickUpChain(int side) {
    playSound("Tap button.mp3");
    hidePanel();
    HintLayer->RoundHint(at(ChainTasks[side].ring));
    // A move that is still running would pull against the height set by the finger.
    LiftChains[side]->stopAllActions();
}

// The chain returns to ChainOfferY, the height at which it can be grabbed, and not to the height
// in ChainHomes. The hand is shown again here because steps 7 and 9 make no offer of their own.
void Phase8_View2_GarageView::letChainGo(int side) {
    HintLayer->HideRoundHint();
    offerChain(side, 0.2f);
    setTouchOff();
    LiftChains[side]->run(sequence(moveTo(0.2f, at(ChainHomes[side].x, ChainOfferY)), touchOn()));
}

void Phase8_View2_GarageView::hookChain(int side) {
    const Point hooked = at(ChainHomes[side].x, 163);
    playSound("car pick hook.mp3");
    burstAt(hooked, 0.2f);
    HintLayer->HideRoundHint();
    setTouchOff();
    LiftChains[side]->run(sequence(moveTo(0.2f, hooked), touchOn()));
    // The first chain leads to the second. After the second, step 11 offers the ring for lifting
    // the body when touch returns.
    if (side == 0) {
        offerChain(1, 0.2f);
    } else {
        run(say("LET'S REMOVE THE BODY OF THE CAR.mp3", 3));
    }
}

// ---- Body, wheels, springs and battery pack: steps 11 to 24

void Phase8_View2_GarageView::addTakeApartSteps() {
    addRingOffer(11, {628, 257}, 2);
    addTapOnRing(12, &Self::liftBody);

    // A wheel rolls away from wherever it is let go.
    for (const int side : Sides) {
        // Each wheel takes three steps: 13 to 15 for side 0 and 16 to 18 for side 1. The last one
        // leads to 19.
        const int step = 13 + 3 * side;
        addRingOffer(step, HubRings[side]);
        addTapOnRing(step + 1, &Self::takeHoldOfWheel);
        addStep({.step = step + 2, .handler = Moved, .carries = {{Wheels.parts[side], by(0, 50), 25}}});
        // The drag has no target and so no miss: lifting the finger anywhere ends it.
        addStep(
            {.step = step + 2, .handler = Ended, .onHit = [this, side] { throwWheel(side); }, .nextStep = step + 3});
    }

    addRingOffer(19, HubRings[0], 1, "A AW THE ENGINE IS NOT OVER HERE .mp3");
    addTapOnRing(20, &Self::pullRearSpring);
    addRingOffer(21, HubRings[1]);
    addTapOnRing(22, &Self::pullFrontSpring);
    addRingOffer(23, {635, 224});
    addTapOnRing(24, &Self::liftPack);
}

// The body, the arches and the chains move as one in one second. liftBody passes 320 and lowerBody
// -320; the two must stay equal and opposite, or the body won't come down to where it stood.
void Phase8_View2_GarageView::moveBody(float rise) {
    for (const Ref<Sprite>& part : {LiftChains[0], LiftChains[1], WheelBackParts[0], WheelBackParts[1], CarBody}) {
        part->run(moveBy(1, by(0, rise)));
    }
}

void Phase8_View2_GarageView::liftBody() {
    popRing();
    setTouchOff();
    // The body is up after one second, but touch waits for four so that the voices are not cut
    // into too early.
    touchOnAfter(4);
    run(sequence(say("THERE ARE JUST TYRES .mp3", 1.7f), say("THERE IS NO ENGINE OVER HERE .mp3", 2.2f),
                 say("REMOVE THE TYRES .mp3", 1.7f)));
    GarageCommon->Task_Animation(8);
    moveBody(320);
}

void Phase8_View2_GarageView::takeHoldOfWheel() {
    playSound("Tap button.mp3");
    HintLayer->HideRoundHint();
}

void Phase8_View2_GarageView::throwWheel(int side) {
    const bool isRear = side == 0;
    if (isRear) GarageCommon->jump_Animation();
    setTouchOff();
    Sprite& wheel = *Wheels.parts[side];
    // Two actions run in turn on one wheel: it first falls straight down for half a second, and
    // the second action waits that long before the wheel bounces away.
    wheel.run(moveTo(0.5f, {wheel.x(), at(0, 50).y}));
    wheel.run(after(0.5f,
                    spawn(jumpTo(1, at(isRear ? -400 : 1100, 0), 100, 2), sound("Tyre down jump.mp3", 1),
                          rotateBy(2, isRear ? -360 : 360)),
                    touchOn()));
}

void Phase8_View2_GarageView::pullRearSpring() {
    popRing();
    GarageCommon->Task_Animation(6);
    playSound("Tap button.mp3");
    setTouchOff();
    // The spring first pops out down and to the left, then slides away. It ends 600 units left and
    // 70 lower, and waits there until fitPack calls it back.
    Springs.parts[0]->run(sequence(easeBackOut(moveBy(0.5f, by(-50, -70))), moveBy(1, by(-550, 0)), touchOn()));
}

void Phase8_View2_GarageView::pullFrontSpring() {
    popRing();
    playSound("Tap button.mp3");
    playSound("A AW THE CAR IS AN ELECTRIC CAR .mp3");
    setTouchOff();
    // The extra half second holds back the ring for the pack, which step 23 shows as soon as touch
    // is on.
    Springs.parts[1]->run(
        sequence(easeBackOut(moveBy(0.5f, by(50, -70))), moveBy(0.8f, by(350, 0)), delay(0.5f), touchOn()));
}

void Phase8_View2_GarageView::liftPack() {
    popRing();
    playSound("Tap button.mp3");
    setTouchOff();
    // The touch-on at the end of the lift sets off step 25, which opens the panel with the cells.
    BatteryPack->run(sequence(easeBackOut(moveBy(0.5f, by(0, 100))), touchOn()));
    showsViewsIn(0.5f, {BatteryPanelLayer});
}
