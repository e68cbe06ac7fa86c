// Steps 30 to 40 of the level 8 garage: putting the car together again.
#include "levels/level08/Phase8_View2_GarageView.h"

namespace {

// The one-second wait matches the one-second moves in moveBody, so the hops start as the body
// touches down. The jump has no offset: two hops of 20 end where they began.
ActionPtr landing() { return after(1, jumpBy(1, {}, 20, 2)); }

/// An open lid flaps as the body lands.
ActionPtr flap(float low, float open) {
    // The last turn goes to the open angle, so the lid stays open afterwards. Two flaps of 0.6
    // seconds after the wait end 2.2 seconds from the start.
    return after(1, repeat(2, sequence(rotateTo(0.3f, low), rotateTo(0.3f, open))));
}

}  // namespace

// Steps 30 and 31 carry the battery pack, 32 to 34 the springs, 35 to 37 the wheels, and 38 to 40
// bring the body down and free the chains. The sprites, the rings and DropProbe must exist before
// this runs, because they are handed to the hit tests here.
void Phase8_View2_GarageView::addAssemblySteps() {
    addStep({.step = 30, .guards = [this] { return !FixAgainVoicePlayed; }, .onTouchOn = [this] { sayFixAgain(); }});
    // fitCell moves on to step 30 while the close-up of the cells is still open. The guard keeps
    // the pack from being picked up behind it.
    addStep({.step = 30,
             .handler = Began,
             .guards = [this] { return !BatteryPanelLayer->isShown(); },
             .hitTest = touches(BatteryPack),
             .onHit = [this] { pickUpPack(); },
             .nextStep = 31});
    addStep({.step = 31,
             .handler = Moved,
             .onMove = [this] { carryOverProbe(BatteryPack); },
             .hitTest = DropTest::ProbeOverlapsRing(DropProbe, ring()),
             .onHit = [this] { fitPack(); },
             .nextStep = 32,
             .onRelease = [this] { letPackGo(); }});
    // A pack that was let go lands here when touch comes back: it is offered again and the step
    // returns to 30 for a new pick-up.
    addStep({.step = 31, .onTouchOn = [this] { offerPack(0); }, .nextStep = 30});

    addHubSteps(32, Springs, &Self::fitSpring);
    addHubSteps(35, Wheels, &Self::fitWheel);

    addStep({.step = 38, .handler = Began, .onHit = [this] { lowerBody(); }, .nextStep = 39});
    addStep({.step = 39, .onTouchOn = [this] { offerChainRelease(); }, .nextStep = 40});
    // Both chains share step 40 and can be released in either order. Neither entry has a nextStep,
    // since releaseChain moves on itself once both are off.
    for (const int side : Sides) {
        addStep({.step = 40, .handler = Began, .hitTest = touches(hintFor(side)->RoundHintRing), .onHit = [this, side] {
                     releaseChain(side);
                 }});
    }
}

// ---- Parts that come in pairs

void Phase8_View2_GarageView::addPickUpSteps(int step, const PartPair& pair, const WorkStep::Script& then) {
    // The lambdas keep a reference to the pair, so it has to outlive the steps; Springs, Wheels
    // and NewCells are members for that reason. The optional script runs after pickUp because
    // startForHub reads PickedIndex.
    for (const int side : Sides) {
        const auto onHit = [this, &pair, side, then] {
            pickUp(pair, side);
            if (then) then();
        };
        addStep({.step = step,
                 .handler = Began,
                 .guards = [&pair, side] { return !pair.isPlaced[side]; },
                 .hitTest = touches(pair.parts[side]),
                 .onHit = onHit,
                 .nextStep = step + 1});
    }
}

// Both hands go away, since either part could have been taken, but only the part in hand stops
// pulsing. PickedIndex tells the later drag, drop and release code which part that is.
void Phase8_View2_GarageView::pickUp(const PartPair& pair, int side) {
    playSound("Tap button.mp3");
    hidePanel();
    HintLayer->HideHint();
    hint2->HideHint();
    HintAnimation::StopScalingEffect(pair.parts[side]);
    PickedIndex = side;
}

// A part that is already in place gets no hand, so after the first fit only the other one is
// pointed at.
void Phase8_View2_GarageView::pointAtLooseParts(const PartPair& pair, float wait) {
    for (const int side : Sides) {
        if (!pair.isPlaced[side]) hintFor(side)->BlinkHint(at(pair.handAt[side]), wait);
    }
}

// ---- The battery pack

void Phase8_View2_GarageView::sayFixAgain() {
    FixAgainVoicePlayed = true;
    playSound("LET'S FIX THE CAR PROPERLY AGAIN .mp3");
}

void Phase8_View2_GarageView::offerPack(float wait) {
    HintLayer->BlinkHint(at(673, 294), wait);
    HintAnimation::setScalingEffect(BatteryPack);
}

// The closing carryOverProbe brings the pack to the finger at once, without waiting for the first
// move.
void Phase8_View2_GarageView::pickUpPack() {
    playSound("Tap button.mp3");
    hidePanel();
    HintLayer->HideHint();
    HintLayer->RoundHint(at(624, 220));
    HintAnimation::StopScalingEffect(BatteryPack);
    carryOverProbe(BatteryPack);
}

// The part rides above the finger, where the child can see it.
void Phase8_View2_GarageView::carryOverProbe(const Ref<Sprite>& part) {
    // The drop test looks at the probe and not at the part, so the two have to move together. The
    // probe rides 20 units higher than the part.
    carry({part, by(0, 80), 50});
    carry({DropProbe, by(0, 100)});
}

// The pack goes back to its waiting place, not to PackHome. Touch stays off until it arrives, and
// the touch-on then makes step 31 offer it again.
void Phase8_View2_GarageView::letPackGo() {
    HintLayer->HideRoundHint();
    setTouchOff();
    BatteryPack->run(sequence(moveTo(0.2f, at(423, 324)), touchOn()));
}

void Phase8_View2_GarageView::fitPack() {
    burstAtRing(0.2f);
    HintLayer->HideRoundHint();
    playSound("parts put.mp3");
    playSound("WELLDONE .mp3");
    GarageCommon->Task_Animation(2);
    setTouchOff();
    // Half a second is also how long the springs take to slide in below, so they can't be touched
    // on the way.
    touchOnAfter(0.5f);
    BatteryPack->setZOrder(7);
    BatteryPack->setPosition(at(PackHome));
    for (const int side : Sides) {
        const Point inReach = at(Springs.waitsAt[side]);
        // pullRearSpring and pullFrontSpring left the springs 70 units lower. Setting the height
        // first makes them come in level.
        Springs.parts[side]->setY(inReach.y);
        Springs.parts[side]->run(easeBackOut(moveTo(0.5f, inReach)));
    }
}

// ---- Springs and wheels

// Three steps: the pair is offered, one of it is picked up, and that one is carried to its hub.
void Phase8_View2_GarageView::addHubSteps(int step, PartPair& pair, void (Self::*fit)()) {
    // For the springs, step 32 offers, 33 picks up and 34 drags; for the wheels it is 35, 36 and
    // 37.
    const int pickUpStep = step + 1, dragStep = step + 2;
    addStep({.step = step, .onTouchOn = [this, &pair] { offerParts(pair); }, .nextStep = pickUpStep});
    addPickUpSteps(pickUpStep, pair, [this, &pair] { startForHub(pair); });
    addStep({.step = dragStep,
             .handler = Moved,
             .onMove = [this, &pair] { carryOverProbe(pair.parts[*PickedIndex]); },
             .hitTest = DropTest::ProbeOverlapsRing(DropProbe, ring()),
             .onHit = std::bind_front(fit, this),
             .onRelease = [this, &pair] { letPartGo(pair); }});
    // When touch comes back during the drag step, whether after a miss or after the first fit, the
    // child returns to picking up. After the second fit the fit method has already set Step
    // further on, so this entry no longer applies.
    addStep({.step = dragStep, .nextStep = pickUpStep});
}

void Phase8_View2_GarageView::offerParts(const PartPair& pair) {
    pointAtLooseParts(pair);
    for (const Ref<Sprite>& part : pair.parts) HintAnimation::setScalingEffect(part);
}

// The ring goes to the hub on the picked part's own side, so a left part can't be fitted on the
// right. The cells in the battery panel are freer.
void Phase8_View2_GarageView::startForHub(const PartPair& pair) {
    carryOverProbe(pair.parts[*PickedIndex]);
    HintLayer->RoundHint(at(HubRings[*PickedIndex]));
}

void Phase8_View2_GarageView::letPartGo(const PartPair& pair) {
    const Ref<Sprite>& part = pair.parts[*PickedIndex];
    HintLayer->HideRoundHint();
    pointAtLooseParts(pair);
    setTouchOff();
    HintAnimation::setScalingEffect(part);
    part->run(sequence(moveTo(0.2f, at(pair.waitsAt[*PickedIndex])), touchOn()));
}

// The first part leads to a hand on the second and a short pause. After the second it returns
// early, and the caller decides on touch and the next step. The z values passed in are the ones
// buildCarParts used.
void Phase8_View2_GarageView::fitOnHub(PartPair& pair, const Both<Point>& homes, int z) {
    const int side = *PickedIndex;
    popRing();
    playSound("parts put.mp3");
    pair.parts[side]->setZOrder(z);
    pair.parts[side]->setPosition(at(homes[side]));
    // This has to be set before pointAtLooseParts, or the hand would point at the part just
    // fitted.
    pair.isPlaced[side] = true;
    if (pair.areBothPlaced()) return;

    pointAtLooseParts(pair);
    setTouchOff();
    touchOnAfter(0.3f);
}

void Phase8_View2_GarageView::fitSpring() {
    fitOnHub(Springs, SpringHomes, 8);
    // This goes by side and not by order: the voice comes with the spring of side 0, whether it is
    // fitted first or second.
    if (PickedIndex == 0) playSound("HM HM LOVELY .mp3");
    if (!Springs.areBothPlaced()) return;

    playSound("JOIN THE TYRES .mp3");
    setTouchOff();
    // The wheels slide for 0.5 seconds but turn for 0.8, so touch waits for the longer of the two.
    touchOnAfter(0.8f);
    for (const int side : Sides) {
        const Point inReach = at(Wheels.waitsAt[side]);
        Wheels.parts[side]->setY(inReach.y);
        Wheels.parts[side]->run(spawn(moveTo(0.5f, inReach), rotateBy(0.8f, side == 0 ? 180 : -180)));
    }
    // Without this the drag step would send the child back to step 33, where no spring is left to
    // pick up.
    Step = 35;
}

void Phase8_View2_GarageView::fitWheel() {
    fitOnHub(Wheels, WheelHomes, 9);
    if (!Wheels.areBothPlaced()) {
        playSound("1 MORE .mp3");
        return;
    }
    playSound("PLACE THE BODY OF THE CAR PROPERLY .mp3");
    HintLayer->RoundHint(at(622, 580), 0.2f);
    Step = 38;
}

// ---- The body

void Phase8_View2_GarageView::lowerBody() {
    popRing();
    playSound("car drag up.mp3");
    playSound("THAT'S DONE .mp3");
    setTouchOff();
    moveBody(-320);
    CarPartsLayer->run(sequence(landing(), touchOn()));
    for (const Ref<Sprite>& chain : LiftChains) chain->run(landing());
    FrontBonnet->run(flap(-10, -25));
    BackBonnet->run(flap(10, 25));
}

// Both rings are up at the same time, which takes two hint layers.
void Phase8_View2_GarageView::offerChainRelease() {
    playSound("REMOVE THE POOLEY .mp3");
    HintLayer->RoundHint(at(433, 264));
    hint2->RoundHint(at(812, 270));
}

void Phase8_View2_GarageView::releaseChain(int side) {
    burstAt(hintFor(side)->RoundHintRing->position());
    hintFor(side)->HideRoundHint();
    playSound("remove car pick hook.mp3");
    LiftChains[side]->run(moveTo(1.5f, at(ChainHomes[side])));
    ChainReleased[side] = true;
    // After the first chain touch stays on, so the second can be tapped while the first is still
    // travelling.
    if (!ChainReleased[0] || !ChainReleased[1]) return;

    GarageCommon->jump_Animation();
    setTouchOff();
    // The chains take 1.5 seconds to get home. Touch and the next ring wait just as long.
    touchOnAfter(1.5f);
    HintLayer->RoundHint(at(287, 375), 1.5f);
    showsViewsIn(0, {BackZoomLayer});  // for the ring's tap
    Step = 41;
}
