// The battery's two close-ups in the level 8 garage: changing the cells, and charging.
#include <algorithm>
#include <utility>

#include "levels/level08/Phase8_View2_GarageView.h"

namespace {

// These points are in design units and go through at() before use. Socket serves twice: as the
// ring to tap on the cap and as the ring the plug is dragged to.
constexpr Point Socket{509, 186};
constexpr Point PlugHome{735, 86};
constexpr Point HandOnPlug{765, 86};

// One list serves both ways: openChargerCap plays it forwards and closeChargerCap backwards.
std::vector<std::string> capFrames() { return numbered("phase8_garageview_cap_ani-0%d.png", 1, 7); }

}  // namespace

// ---- The cells: steps 25 to 28

void Phase8_View2_GarageView::addCellSteps() {
    addStep({.step = 25, .onTouchOn = [this] { openBatteryPanel(); }, .nextStep = 26});
    for (const int side : Sides) {
        // An entry in DamagedCells is emptied when its cell is taken out, so the same cell can't
        // be tapped twice. The scale test holds taps back until the panel has fully opened.
        addStep({.step = 26,
                 .handler = Began,
                 .guards = [this, side] { return DamagedCells[side] && BatteryPanelLayer->scaleY() == 1; },
                 .hitTest = touches(DamagedCells[side]),
                 .onHit = [this, side] { takeOutCell(side); }});
    }
    // Touch comes back after each cell, but the new ones are offered only when both old ones are
    // gone.
    addStep({.step = 26,
             .guards = [this] { return !DamagedCells[0] && !DamagedCells[1]; },
             .onTouchOn = [this] { offerNewCells(); },
             .nextStep = 27});

    // Either new cell fits either slot.
    addPickUpSteps(27, NewCells);
    // Each slot has its own entry for the same step, and the first empty one under the finger
    // takes the cell.
    for (const int slot : Sides) {
        addStep({.step = 28,
                 .handler = Moved,
                 .onMove =
                     [this] {
                         carry({NewCells.parts[*PickedIndex], {}, 50});
                     },
                 .hitTest = [this, slot](const Finger&) { return isInEmptySlot(slot); },
                 .onHit = [this, slot] { fitCell(slot); },
                 .nextStep = 27});
    }
    addStep({.step = 28, .handler = Ended, .onHit = [this] { letCellGo(); }, .nextStep = 27});
    // PickedIndex still has a value here only after a miss. fitCell empties it, so a cell that was
    // fitted is not offered again.
    addStep(
        {.step = 27, .guards = [this] { return PickedIndex.has_value(); }, .onTouchOn = [this] { offerCellAgain(); }});
}

void Phase8_View2_GarageView::openBatteryPanel() {
    playSound("LOOK THE 2 BATTERYS ARE NOT WORKING PROPERLY .mp3");
    BatteryPanelLayer->run(scaleTo(0.5f, 1));
    // The hands wait the half second the panel needs to open.
    for (const int side : Sides) hintFor(side)->BlinkHint(DamagedCells[side]->position(), 0.5f);
}

void Phase8_View2_GarageView::takeOutCell(int side) {
    // The local reference keeps the sprite at hand for the animation below, while the emptied
    // entry tells the guards that this cell is gone.
    const Ref<Sprite> cell = std::exchange(DamagedCells[side], nullptr);
    burstAt(cell->position());
    hintFor(side)->HideHint();
    playSound("parts put.mp3");
    setTouchOff();
    EmptySlotMarks[side]->setVisible(true);
    cell->setZOrder(100);
    // This ends the pulsing begun in buildBatteryPanel before the cell flies off.
    cell->stopAllActions();
    cell->run(sequence(easeBackOut(moveBy(0.5f, by(-50, -70))), moveBy(1, by(0, -700)), touchOn(), hide()));
}

void Phase8_View2_GarageView::offerNewCells() {
    playSound("LET'S REPLACE THEM WITH THE NEW BATTERIES .mp3");
    pointAtLooseParts(NewCells, 0.3f);
    for (const int side : Sides) {
        HintAnimation::setScalingEffect(NewCells.parts[side]);
        NewCells.parts[side]->run(easeBackOut(moveTo(0.3f, at(NewCells.waitsAt[side]))));
    }
}

// The mark doubles as the record of an empty slot: takeOutCell shows it and fitCell hides it. The
// box reaches 100 design units to each side of its middle and is tested against the finger, not
// the sprite.
bool Phase8_View2_GarageView::isInEmptySlot(int slot) const {
    const Sprite& mark = *EmptySlotMarks[slot];
    const Point size = by(200, 200);
    return mark.isVisible() && Rect::around(mark.position(), {size.x, size.y}).contains(TouchPoint);
}

// The cell and the slot are counted apart. If cell 1 is dropped in slot 0, mark 0 is hidden but
// isPlaced[1] is set.
void Phase8_View2_GarageView::fitCell(int slot) {
    const int side = *std::exchange(PickedIndex, std::nullopt);
    Sprite& mark = *EmptySlotMarks[slot];
    burstAt(mark.position(), 0.2f);
    playSound("parts put.mp3");
    setTouchOff();
    mark.run(after(0.2f, hide()));
    NewCells.parts[side]->run(sequence(moveTo(0.2f, mark.position()), touchOn()));
    NewCells.isPlaced[side] = true;
    if (!NewCells.areBothPlaced()) return pointAtLooseParts(NewCells, 0.2f);

    BatteryPanelLayer->run(after(2, scaleTo(0.5f, 0), touchOn()));
    // The panel waits 2 seconds and shrinks for 0.5, so the hand on the pack appears at 2.5, when
    // the pack can be seen.
    offerPack(2.5f);
    // The drag step's own nextStep is 27, which suits only the first cell. The second has to set
    // the step itself.
    Step = 30;
}

// PickedIndex is left set on purpose: offerCellAgain needs it when touch returns, and clears it
// after use.
void Phase8_View2_GarageView::letCellGo() {
    setTouchOff();
    NewCells.parts[*PickedIndex]->run(sequence(moveTo(0.2f, at(NewCells.waitsAt[*PickedIndex])), touchOn()));
}

void Phase8_View2_GarageView::offerCellAgain() {
    pointAtLooseParts(NewCells, 0.2f);
    HintAnimation::setScalingEffect(NewCells.parts[*PickedIndex]);
    PickedIndex.reset();
}

// ---- The charger: steps 41 to 52

void Phase8_View2_GarageView::addChargerSteps() {
    addTapOnRing(41, &Self::openChargerView);
    addTapOnRing(42, &Self::openChargerCap);
    addStep({.step = 43, .onTouchOn = [this] { offerPlug(); }, .nextStep = 44});
    addStep(
        {.step = 44, .handler = Began, .hitTest = touches(Plug), .onHit = [this] { pickUpPlug(); }, .nextStep = 45});
    // The test uses PlugFront, the pins, and not the plug's body. A miss goes back to step 44 and
    // skips the offer in 43, which is why letPlugGo puts up the hand and the pulsing itself.
    addStep({.step = 45,
             .handler = Moved,
             .onMove = [this] { movePlug(); },
             .hitTest = DropTest::PartContainsRing(PlugFront, ring()),
             .onHit = [this] { charge(); },
             .nextStep = 46,
             .onRelease = [this] { letPlugGo(); },
             .backStep = 44});
    addRingOffer(46, {514, 182});
    addTapOnRing(47, &Self::unplug);
    addRingOffer(48, {434, 182}, 0, "CLOSE THE CHARGER POINT .mp3");
    addTapOnRing(49, &Self::closeChargerCap);
    addStep({.step = 50, .onTouchOn = [this] { closeChargerView(); }, .nextStep = 51});
    addTapOnRing(51, &Self::closeBonnet);
    // This is the last step and has no nextStep, so it doesn't use addTapOnRing, which would add
    // one.
    addStep({.step = 52, .handler = Began, .hitTest = touchesRing(), .onHit = [this] { closeTrunk(); }});
}

void Phase8_View2_GarageView::openChargerView() {
    playSound("Tap button.mp3");
    playSound("OPEN THE BATTERY CHARGER POINT .mp3");
    setTouchOff();
    BackZoomLayer->run(sequence(easeBackOut(scaleTo(0.2f, 1)), touchOn()));
    HintLayer->RoundHint(at(Socket), 0.3f);
}

// The plug and its pins are two sprites that move side by side. Only the plug's sequence turns
// touch on, as both take one second.
void Phase8_View2_GarageView::openChargerCap() {
    playSound("charger lead open.mp3");
    playSound("JOIN THE WIRE .mp3");
    HintLayer->HideRoundHint();
    setTouchOff();
    ChargerCap->run(animate(capFrames(), 0.05f));
    Plug->run(sequence(show(), moveTo(1, at(PlugHome)), touchOn()));
    PlugFront->run(sequence(show(), moveTo(1, at(PlugHome) + by(0, PinsAbovePlug))));
}

void Phase8_View2_GarageView::offerPlug() {
    HintLayer->BlinkHint(at(HandOnPlug));
    for (const Ref<Sprite>& part : {PlugFront, Plug}) HintAnimation::setScalingEffect(part);
}

void Phase8_View2_GarageView::pickUpPlug() {
    playSound("Tap button.mp3");
    HintLayer->HideHint();
    HintLayer->RoundHint(at(Socket));
    hidePanel();
    for (const Ref<Sprite>& part : {PlugFront, Plug}) HintAnimation::StopScalingEffect(part);
    movePlug();
}

// Its cable is only so long.
void Phase8_View2_GarageView::movePlug() {
    // Sideways the plug follows the finger freely, but at a design height of 530 or more it keeps
    // its last height. If the finger goes from 500 to 560, the plug stays at 500 and still moves
    // left and right.
    Plug->setPosition({TouchPoint.x, TouchPoint.y < at(0, 530).y ? TouchPoint.y : Plug->y()});
    // The pins are placed from the plug's new position, so this line has to come second.
    PlugFront->setPosition(Plug->position() + by(0, PinsAbovePlug));
}

void Phase8_View2_GarageView::letPlugGo() {
    HintLayer->HideRoundHint();
    HintLayer->BlinkHint(at(HandOnPlug), 0.2f);
    setTouchOff();
    for (const Ref<Sprite>& part : {PlugFront, Plug}) HintAnimation::setScalingEffect(part);
    Plug->run(sequence(moveTo(0.2f, at(PlugHome)), touchOn()));
    PlugFront->run(moveTo(0.2f, at(PlugHome) + by(0, PinsAbovePlug)));
}

// The pins are hidden as they are now inside the socket. Touch stays off through the whole charge
// and returns once the charge view has shrunk away, which brings on the ring for unplugging.
void Phase8_View2_GarageView::charge() {
    popRing();
    setTouchOff();
    playSound("LET THE BATTERY CHARGE FULLY .mp3");
    PlugFront->setVisible(false);
    Plug->setPosition(at(516, 73));
    ChargeLayer->run(after(0.5f, easeBackOut(scaleTo(0.2f, 1)), delay(10), say("YES IT'S DONE .mp3", 2.2f),
                           scaleTo(0.2f, 0), touchOn(), say("REMOVE THE SOCKET .mp3", 3)));
    showsViewsIn(0.5f, {ChargeLayer});

    // Each strip blinks once and then stays; the first one turns from red to green as it does.
    const auto blink = [] { return sequence(show(), delay(0.5f), hide(), delay(0.2f)); };
    // The first strip blinks from 1.7 to 2.4 seconds, then changes its image and stays on.
    ChargeStrips[0]->run(after(1.7f, blink(), changeImage("phase8_garageview_Green_Strip.png", 0), show()));
    run(after(2.2f, sound("Charging time.mp3", 1)));
    // The loop starts at 1 because the first strip is handled above. Strip 1 begins at 2.9 seconds
    // and strip 5 at 6.9, so the last one is steady at 7.6, before the view closes.
    for (std::size_t strip = 1; strip < ChargeStrips.size(); ++strip) {
        const float wait = 1.9f + static_cast<float>(strip);
        ChargeStrips[strip]->run(after(wait, blink(), show()));
        run(after(wait, sound("Charging time.mp3", 1)));
    }
}

void Phase8_View2_GarageView::unplug() {
    playSound("parts put.mp3");
    HintLayer->HideRoundHint();
    setTouchOff();
    // The plug needs this second to drop out of the way, and only then does step 48 ask for the
    // cap to be closed.
    touchOnAfter(1);
    Plug->run(sequence(moveBy(1, by(0, -500)), hide()));
}

void Phase8_View2_GarageView::closeChargerCap() {
    popRing();
    playSound("charger lead close.mp3");
    setTouchOff();
    touchOnAfter(0.4f);
    std::vector<std::string> frames = capFrames();
    std::ranges::reverse(frames);
    ChargerCap->run(animate(std::move(frames), 0.05f));
}

void Phase8_View2_GarageView::closeChargerView() {
    playSound("CLOSE THE BONATE .mp3");
    BackZoomLayer->run(scaleTo(0.2f, 0));
    HintLayer->RoundHint(at(888, 383), 0.2f);
}
