// The lamp close-up of level 5 (steps 1 to 17): glass off, two old bulbs out, two new ones in, glass on.
#include "levels/level05/Phase5_View2_GarageView.h"

namespace {

// New parts wait here, and old ones pass over it on their way down.
constexpr Point Tray{703, 417};
constexpr Point HandOnGlass{419, 368}, HandOnBulb1{465, 399}, HandOnBulb2{381, 389}, HandOnTray{798, 385};

// The part hangs 90 above the touch, where the finger does not cover it.
Carried aboveFinger(const Ref<Sprite>& part) { return {part, by(0, 90)}; }

}  // namespace

// A removal takes two step numbers and a fitting three, so each call starts where the one before
// ends: 1, 3, 5, then 7, 10, 13, 16. Bulb 2 sits in front of bulb 1 in the lamp, so it comes out
// first and goes back last. Step 17 only waits, until Repair_Man_Side_Walk_Stop sets 21.
void Phase5_View2_GarageView::addCloseUpSteps() {
    addStep({.step = 20, .onTouchOn = [this] { openCloseUp(); }, .nextStep = 1});

    addRemoval(1, Glass, HandOnGlass, HandOnBulb2);
    // Step 3 is added twice: this entry only speaks, and the removal below brings the touch.
    addStep({.step = 3, .onTouchOn = [] { playSound("AW NEED TO CHANGE THE BULBS .mp3"); }});
    addRemoval(3, Bulb2.large, HandOnBulb2, HandOnBulb1);
    // No next hand, because offerOnTray gives its own hint for the new bulb.
    addRemoval(5, Bulb1.large, HandOnBulb1, std::nullopt);

    addFitting(7, Bulb1.large, Bulb1.small->position());
    addFitting(10, Bulb2.large, Bulb2.small->position());
    addFitting(13, Glass, at(GlassOnLamp));

    addStep({.step = 16, .onTouchOn = [this] { closeLamp(); }, .nextStep = 17});
}

// Two steps: the part is taken from the lamp, and dragged away.
void Phase5_View2_GarageView::addRemoval(int step, const Ref<Sprite>& part, Point hand, std::optional<Point> nextHand) {
    const Bulb* bulb = bulbOf(part);
    // A bulb is two sprites, a small one that sits in the lamp and a large one that is dragged.
    // The touch is tested on the small one, the drop on the large one. The glass is one sprite for
    // both.
    const Ref<Sprite> inLamp = bulb ? bulb->small : part;
    const auto putBack = [this, part, hand] {
        letGo();
        HintLayer->BlinkHint(at(hand), 0.2f);
        putInLamp(part);
    };
    addStep({.step = step,
             .handler = Began,
             .guards = [inLamp] { return inLamp->isVisible(); },
             .hitTest = touches(inLamp),
             .onHit = [this, part] { takeOut(part); },
             .nextStep = step + 1});
    addStep({.step = step + 1,
             .handler = Moved,
             .carries = {aboveFinger(part)},
             .hitTest = DropTest::RingOverlapsPart(ring(), part),
             .onHit = [this, part, nextHand] { throwAway(part, nextHand); },
             .nextStep = step + 2,
             .onRelease = putBack,
             .backStep = step});
}

// Three steps: the part lands on the tray, is taken from there, and dragged to its place.
void Phase5_View2_GarageView::addFitting(int step, const Ref<Sprite>& part, Point place) {
    // The waiting part pulses on the tray, and that has to end before it is carried.
    const auto take = [this, part, place] {
        HintAnimation::StopScalingEffect(part);
        pickUp(aboveFinger(part), place);
    };
    const auto fit = [this, part] {
        drop();
        if (part == Bulb2.large) playSound("VERY GOOD .mp3");
        putInLamp(part);
    };
    addStep({.step = step, .onTouchOn = [this, part] { offerOnTray(part); }, .nextStep = step + 1});
    addStep({.step = step + 1, .handler = Began, .hitTest = touches(part), .onHit = take, .nextStep = step + 2});
    addStep({.step = step + 2,
             .handler = Moved,
             .carries = {aboveFinger(part)},
             .hitTest = DropTest::RingOverlapsPart(ring(), part),
             .onHit = fit,
             .nextStep = step + 3,
             .onRelease = [this, part] { returnToTray(part); },
             .backStep = step + 1});
}

// Null for the glass.
const Phase5_View2_GarageView::Bulb* Phase5_View2_GarageView::bulbOf(const Ref<Sprite>& part) const {
    return part == Bulb1.large ? &Bulb1 : part == Bulb2.large ? &Bulb2 : nullptr;
}

// The layer was built at scale 0 with its children faded out, so it needs both the scale and the
// fade. The lamp is a layer of its own inside it and is faded separately.
void Phase5_View2_GarageView::openCloseUp() {
    HintLayer->BlinkHint(at(HandOnGlass), 1.5f);
    run(after(0.5f, say("NEED TO OPEN IT FIRST .mp3", 1.8f)));
    CloseUpLayer->setScale(1);
    fadeChildrenIn(*CloseUpLayer, 1);
    fadeChildrenIn(*LampLayer, 1);
}

void Phase5_View2_GarageView::takeOut(const Ref<Sprite>& part) {
    pickUp(aboveFinger(part), at(703, 418));
    if (const Bulb* bulb = bulbOf(part)) {
        bulb->small->setVisible(false);
        // The picture travels with the bulb: from small to large here, from large to small in
        // putInLamp. The size of 1 below undoes the shrinking from an earlier return to the lamp.
        bulb->large->setImage(bulb->small->imageName());
        bulb->large->setVisible(true);
        resize(*bulb->large, 1);
    }
}

void Phase5_View2_GarageView::throwAway(const Ref<Sprite>& part, std::optional<Point> nextHand) {
    drop();
    // The fall alone would leave the top of the glass showing.
    part->run(sequence(moveTo(0.2f, at(Tray)), easeBackIn(moveBy(1, by(0, -500))), place(Parked), touchOn()));
    if (nextHand) HintLayer->BlinkHint(at(*nextHand), 1.3f);
}

// The large bulb shrinks onto its socket in 0.2 seconds and hides, and at that moment the small
// one appears with the same picture. This serves a dropped old bulb as well as a new one, whose
// picture reaches the lamp only this way.
void Phase5_View2_GarageView::putInLamp(const Ref<Sprite>& part) {
    const Bulb* bulb = bulbOf(part);
    if (!bulb) return part->run(sequence(moveTo(0.2f, at(GlassOnLamp)), touchOn()));
    part->run(
        sequence(spawn(moveTo(0.2f, bulb->small->position()), resizeTo(0.2f, SmallBulbScale)), hide(), touchOn()));
    bulb->small->run(after(0.2f, changeImage(part->imageName(), 0), show()));
}

void Phase5_View2_GarageView::offerOnTray(const Ref<Sprite>& part) {
    if (part == Bulb1.large) playSound("PUT NEW BULBS .mp3");
    // The sprite thrown away comes back as the new bulb; the glass keeps its picture. throwAway
    // left the part visible, so it needs no show() here.
    if (bulbOf(part)) part->setImage(NewBulb);
    HintAnimation::setScalingEffect(part);
    // It waits 1 second above the screen and drops for 1, which matches the hint's 2.
    part->run(sequence(place(at(Tray.x, 1100)), delay(1), easeBackOut(moveTo(1, at(Tray)))));
    HintLayer->BlinkHint(at(HandOnTray), 2);
}

void Phase5_View2_GarageView::returnToTray(const Ref<Sprite>& part) {
    letGo();
    HintLayer->BlinkHint(at(HandOnTray), 0.2f);
    HintAnimation::setScalingEffect(part);
    part->run(sequence(moveTo(0.2f, at(Tray)), touchOn()));
}

void Phase5_View2_GarageView::closeLamp() {
    LampLayer->run(sequence(easeBackOut(moveTo(0.5f, at(150, 0))), call(this, &Self::Layer_FadeOut)));
}
