// The child's steps in the level 7 garage: their order, the air filter and the new tyre.
#include "levels/level07/Phase7_View2_GarageView.h"

namespace {

// FilterHome is where the large new filter waits, FilterHand where the hand points at it, and
// FilterBox where it has to go.
constexpr Point FilterHome{700, 600}, FilterHand{858, 455}, FilterBox{296, 584};
// One time serves the slide home, the pause in touch and the wait of the hand, so a part cannot be
// caught on its way back.
constexpr float ReturnSeconds = 0.2f;

}  // namespace

// Steps 1 to 6 are the oil, 7 to 10 the air filter, 11 to 17 the coolant, 18 to 24 the screen wash
// and 26 to 28 the tyre and bonnet. The numbers in here must fit the six rows each addFluidSteps
// call makes.
void Phase7_View2_GarageView::addSteps() {
    // Lowering the car counts in CarLowerState, not in Step, so its number 1 does not clash with
    // the first oil step.
    addStep(CarLowerState,
            {.step = 1, .handler = Began, .hitTest = touchesRing(), .onHit = [this] { lowerCar(); }, .nextStep = 2});
    addFluidSteps(oil());
    addAirFilterSteps();
    // These linking steps wait for no finger. They point out the next cap as soon as touch is
    // back.
    addStep(
        {.step = 11, .onTouchOn = [this] { offerNextTank(CoolantCap, at(731, 535), *CoolantBar); }, .nextStep = 12});
    addFluidSteps(coolant());
    addStep({.step = 18, .onTouchOn = [this] { offerNextTank(WaterCap, at(407, 240), *WaterBar); }, .nextStep = 19});
    addFluidSteps(screenWash());
    addTyreSteps();
}

// ---- What every drag shares

// The part pulses, which ends whatever else it was doing, and the hand points at it.
void Phase7_View2_GarageView::Set_Hand_Indication(const Ref<Sprite>& part, Point hand, float wait) {
    HintAnimation::setScalingEffect(part);
    HintLayer->BlinkHint(hand, wait);
}

// The ring is the goal of the drag that follows: the Moved rows test the part against it. It must
// therefore be set here, before the dragging begins.
void Phase7_View2_GarageView::pickUp(const Ref<Sprite>& part, Point ringPlace) {
    playSound("Tap button.mp3");
    HintAnimation::StopScalingEffect(part);
    HintLayer->HideHint();
    HintLayer->RoundHint(ringPlace);
}

void Phase7_View2_GarageView::endDrag(float touchOffSeconds) {
    HintLayer->HideRoundHint();
    setTouchOff();
    touchOnAfter(touchOffSeconds);
}

void Phase7_View2_GarageView::letGo(const Part& part) {
    endDrag(ReturnSeconds);
    // The pulse comes before the move, as it would stop a move already running.
    Set_Hand_Indication(part.sprite, at(part.hand), ReturnSeconds);
    part.sprite->run(moveTo(ReturnSeconds, at(part.home)));
}

// ---- The air filter. It is large while it is shown, and small in its box and in the child's hand.

void Phase7_View2_GarageView::addAirFilterSteps() {
    addStep({.step = 7, .onTouchOn = [this] { offerOldFilter(); }, .nextStep = 8});
    addStep({.step = 8,
             .handler = Began,
             .hitTest = touches(BadCoilSmall),
             .onHit = [this] { removeOldFilter(); },
             .nextStep = 9});
    addStep({.step = 9,
             .handler = Began,
             .hitTest = touches(GoodCoilBig),
             .onHit = [this] { pickUpNewFilter(); },
             .nextStep = 10});
    // The child touches the large filter in step 9 but carries the small one here. Letting go
    // outside the ring leads back to 9.
    addStep({.step = 10,
             .handler = Moved,
             .carries = {{GoodCoilSmall, by(0, 80), 100}},
             .hitTest = DropTest::PartContainsRing(GoodCoilSmall, ring()),
             .onHit = [this] { fitNewFilter(); },
             .nextStep = 11,
             .onRelease = [this] { letNewFilterGo(); },
             .backStep = 9});
}

void Phase7_View2_GarageView::offerOldFilter() {
    run(sequence(say("A AW THE AIR FILTER IS TOTALY CHOCKED .mp3", 3.5f), say("IT NEEDS TO BE CHANGED.mp3", 1.7f)));
    Set_Hand_Indication(BadCoilSmall, at(361, 518));
}

void Phase7_View2_GarageView::removeOldFilter() {
    playSound("Tap button.mp3");
    burstAt(BadCoilSmall->position());
    HintAnimation::StopScalingEffect(BadCoilSmall);
    BadCoilSmall->setVisible(false);
    BadCoilBig->setVisible(true);
    // The old filter grows for 1 s and drops out in 1.2 s. The new one starts at 2.2 s and arrives
    // at 3.4 s, just before touch and the hand return at 3.5 s.
    BadCoilBig->run(sequence(spawn(resizeTo(1, 1), moveTo(1, at(512, 400))), easeBackIn(moveTo(1.2f, at(512, -300)))));

    Set_Hand_Indication(GoodCoilBig, at(FilterHand), 3.5f);
    GoodCoilBig->run(after(2.2f, easeBackOut(moveTo(1.2f, at(FilterHome)))));
    run(after(2.2f, say("LET'S PUT A NEW AIR FILTER .mp3", 2.2f)));
    setTouchOff();
    touchOnAfter(3.5f);
}

void Phase7_View2_GarageView::pickUpNewFilter() {
    pickUp(GoodCoilBig, at(FilterBox));
    GoodCoilBig->setVisible(false);
    GoodCoilSmall->setVisible(true);
    // The small filter starts under the finger, not where the large one stood, so it does not have
    // to jump there.
    GoodCoilSmall->setPosition(TouchPoint);
}

void Phase7_View2_GarageView::letNewFilterGo() {
    // The large filter is still hidden here and gets its pulse and hand back. The small one slides
    // home in its stead, and they change places after 0.2 s.
    letGo({.sprite = GoodCoilBig, .home = FilterHome, .hand = FilterHand});
    GoodCoilSmall->run(sequence(moveTo(ReturnSeconds, at(FilterHome)), hide()));
    GoodCoilBig->run(after(ReturnSeconds, show()));
}

void Phase7_View2_GarageView::fitNewFilter() {
    burstAtRing(0.2f);
    endDrag(0.5f);
    playSound("parts put.mp3");
    // The filter was carried at z 100. It drops to 8 after it has landed, behind the bottles and
    // streams at 20.
    GoodCoilSmall->run(sequence(easeBackOut(moveTo(0.5f, at(FilterBox))), changeZ(8)));
}

// ---- The new tyre, and the bonnet

Phase7_View2_GarageView::Part Phase7_View2_GarageView::newTyre() const {
    // Here entry is taken away from home to find the start: 850 less -300 is 1150, from where the
    // tyre rolls left to 850.
    return {.sprite = NewTyre, .entry = {-300, 0}, .home = {850, 125}, .hand = {934, 67}, .ring = {656, 185}};
}

void Phase7_View2_GarageView::addTyreSteps() {
    addStep({.step = 26,
             .handler = Began,
             .hitTest = touches(NewTyre),
             .onHit = [this] { pickUp(NewTyre, at(newTyre().ring)); },
             .nextStep = 27});
    addStep({.step = 27,
             .handler = Moved,
             .carries = {{.node = NewTyre, .z = 25}},
             .hitTest = DropTest::PartContainsRing(NewTyre, ring()),
             .onHit = [this] { fitTyre(); },
             .nextStep = 28,
             .onRelease = [this] { letGo(newTyre()); },
             .backStep = 26});
    addStep(
        {.step = 28, .handler = Began, .hitTest = touchesRing(), .onHit = [this] { closeBonnet(); }, .nextStep = 29});
}

void Phase7_View2_GarageView::rollTyreIn() {
    const Part tyre = newTyre();
    run(say("LET'S PUT THE NEW TYRE .mp3", 3));
    Set_Hand_Indication(NewTyre, at(tyre.hand), 2);
    NewTyre->setVisible(true);
    NewTyre->setPosition(at(tyre.home - tyre.entry));
    NewTyre->run(spawn(rotateBy(1.5f, 360), moveBy(1, at(tyre.entry))));
    // Step is set by hand because the screen wash ends by leading to 25, which no row uses.
    // Nothing can be done until the tyre is here.
    Step = 26;
}

void Phase7_View2_GarageView::fitTyre() {
    playSound("new tyre joint.mp3");
    burstAtRing(0.1f);
    NewTyre->run(moveTo(0.2f, at(651, 227)));
    // Back from the 25 of the drag to the 7 it was built with, level with the other parts of the
    // car.
    NewTyre->setZOrder(7);
    run(sequence(say("THE CAR SEEMS TO BE ALRIGHT .mp3", 2.5f), say("YOU CAN TAKE YOUR CAR .mp3", 2),
                 say("DRIVE SAFE .mp3", 1.5f)));

    // The car comes level and rocks on its springs.
    CarLayer->run(sequence(rotateTo(1, 0), repeat(2, sequence(spawn(moveBy(0.5f, by(2, 0)), rotateTo(0.5f, 1)),
                                                              spawn(moveBy(0.2f, by(-2, 0)), rotateTo(0.5f, 0))))));
    HintLayer->HideRoundHint();
    // The ring now marks the bonnet for step 28. It waits 2.5 s, while the car settles.
    HintLayer->RoundHint(at(654, 367), 2.5f);
}

void Phase7_View2_GarageView::closeBonnet() {
    playSound("close car front & back part.mp3");
    popRing();
    Bonnet->run(rotateTo(0.2f, 0));
    GarageCommon->Task_Animation(9);
    scheduleOnce(&Self::Show_Back_Char, 2);
}
