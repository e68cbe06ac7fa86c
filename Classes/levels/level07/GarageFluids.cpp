// Oil, coolant and screen wash, in the level 7 garage.
#include "levels/level07/Phase7_View2_GarageView.h"

// Oil takes steps 1 to 6. It has no line of speech here because Front_Char_Walk already talks
// about the oil. The cap flies from 321, 405 by -20, 700 and so ends at 301, 1105, which is
// capOutOfView: it comes back from where it went.
Phase7_View2_GarageView::Fluid Phase7_View2_GarageView::oil() {
    return {
        .firstStep = 1,
        .filler = {321, 405},
        .capFlight = {-20, 700},
        .capOutOfView = {301, 1105},
        .cap = {.sprite = OilCap, .entry = {-20, -550}, .home = {281, 556}, .hand = {354, 521}, .ring = {324, 406}},
        .bottle = {.sprite = OilBottle, .entry = {500, 0}, .home = {112, 500}, .hand = {202, 479}, .ring = {212, 434}},
        .tilt = 60,
        .bottleExit = {-500, 0},
        .stream = OilPour,
        .bar = OilBar,
        .barEntry = {-500, 0},
        .burstWhenFull = {319, 403},
        .burstWaitWhenClosed = 0.2f};
}

// Coolant takes steps 12 to 17. Its cap does not come back from where it flew to: the flight ends
// at 667, 1275, but capOutOfView is 864, 1078, from where the entry of -500 brings it down to its
// home at 864, 578.
Phase7_View2_GarageView::Fluid Phase7_View2_GarageView::coolant() {
    return {
        .firstStep = 12,
        .line = "TIME TO ADD THE COOLENT .mp3",
        .filler = {687, 575},
        .capFlight = {-20, 700},
        .capOutOfView = {864, 1078},
        .cap = {.sprite = CoolantCap, .entry = {0, -500}, .home = {864, 578}, .hand = {924, 537}, .ring = {687, 575}},
        .bottle =
            {.sprite = CoolantBottle, .entry = {-400, 0}, .home = {813, 371}, .hand = {928, 285}, .ring = {786, 606}},
        .tilt = -55,
        .bottleExit = {400, 0},
        .bottleExitSeconds = 0.8f,
        .stream = CoolantPour,
        .bar = CoolantBar,
        .barEntry = {500, 0},
        .burstWhenFull = {688, 577}};
}

// Screen wash takes steps 19 to 24. As the last tank it also sets the two hooks: one swaps the
// can's pictures while it pours, the other closes the engine bay 0.8 s after the cap is on.
Phase7_View2_GarageView::Fluid Phase7_View2_GarageView::screenWash() {
    return {
        .firstStep = 19,
        .line = "FILL THE WATER TO CLEAN THE SCREEN .mp3",
        .filler = {335, 295},
        .capFlight = {-20, -500},
        .capOutOfView = {498, -288},
        .cap = {.sprite = WaterCap, .entry = {0, 500}, .home = {498, 212}, .hand = {573, 175}, .ring = {335, 295}},
        .bottle = {.sprite = WaterCane, .entry = {-600, 0}, .home = {715, 281}, .hand = {785, 197}, .ring = {505, 482}},
        .tilt = -50,
        .bottleExit = {700, 0},
        .stream = WaterPour,
        .bar = WaterBar,
        .barEntry = {-500, 0},
        .burstWhenFull = {337, 292},
        .burstWaitWhenClosed = 0.1f,
        .whilePouring = [this] { drainWaterCane(); },
        .whenClosed = [this] { scheduleOnce(&Self::Layer_Hide, 0.8f); }};
}

// Turns one fluid into six rows with running numbers. For oil, row 1 opens the tank, 2 and 3 drag
// the bottle, 4 brings the cap back, 5 and 6 drag the cap, and row 6 leads on to 7. The scripts
// run long after this returns, so they hold copies of the fluid or part, not references.
void Phase7_View2_GarageView::addFluidSteps(const Fluid& fluid) {
    int step = fluid.firstStep;
    const auto addNext = [&](WorkStep row) {
        row.step = step;
        row.nextStep = ++step;
        addStep(std::move(row));
    };
    const auto addDrag = [&](const Part& part, float aboveFinger, std::optional<int> z, WorkStep::Script onDrop) {
        addNext({.handler = Began, .hitTest = touches(part.sprite), .onHit = [this, part] {
                     pickUp(part.sprite, at(part.ring));
                 }});
        // When backStep is worked out, step still holds this row's own number. For the oil bottle
        // that is 3, so letting go outside the ring leads back to 2, where the bottle can be
        // picked up again.
        addNext({.handler = Moved,
                 .carries = {{part.sprite, by(0, aboveFinger), z}},
                 .hitTest = DropTest::PartContainsRing(part.sprite, ring()),
                 .onHit = std::move(onDrop),
                 .onRelease = [this, part] { letGo(part); },
                 .backStep = step - 1});
    };

    addNext({.handler = Began, .hitTest = touches(fluid.cap.sprite), .onHit = [this, fluid] { openTank(fluid); }});
    addDrag(fluid.bottle, 50, std::nullopt, [this, fluid] { pour(fluid); });
    // This row has no hit test. It is taken when touch comes back, 4 s after pour() began, just as
    // the stream ends.
    addNext({.onTouchOn = [this, fluid] { offerCap(fluid); }});
    // The cap is carried at z 21, in front of the bottle and the stream, which are at 20.
    addDrag(fluid.cap, 80, 21, [this, fluid] { closeTank(fluid); });
}

void Phase7_View2_GarageView::offerNextTank(const Ref<Sprite>& cap, Point hand, const Node& bar) {
    Set_Hand_Indication(cap, hand);
    // The glow and cover go to the side where the next bar waits, keeping their offset from it.
    // For coolant, -395, 581 gives -397, 565, so all three can then slide in by the same barEntry.
    for (const Ref<Sprite>& frame : {BarGlow, BarCover}) frame->setPosition(bar.position() + by(-2, -16));
}

void Phase7_View2_GarageView::openTank(const Fluid& fluid) {
    playSound("lead open.mp3");
    if (fluid.line) playSound(fluid.line);
    burstAt(at(fluid.filler));
    HintAnimation::StopScalingEffect(fluid.cap.sprite);
    Set_Hand_Indication(fluid.bottle.sprite, at(fluid.bottle.hand), 1);
    // Both calls stop all actions, and under a quick finger one of those is the engine bay's fading in.
    for (const Ref<Sprite>& part : {fluid.cap.sprite, fluid.bottle.sprite}) part->setOpacity(255);
    // The moves start last, because the pulse and its stopping above would end them.
    fluid.cap.sprite->run(moveBy(1, at(fluid.capFlight)));
    fluid.bottle.sprite->run(moveBy(1, at(fluid.bottle.entry)));
}

// The bottle tips for a second, and pours for three while the bar fills.
void Phase7_View2_GarageView::pour(const Fluid& fluid) {
    // Touch stays off for the 1 s of tipping and the 3 s of pouring. The burst, the bar and the
    // stream below are timed to the same 4 s.
    endDrag(4);
    burstAt(at(fluid.burstWhenFull), 4);
    fluid.bottle.sprite->run(sequence(spawn(easeBackOut(moveTo(1, at(fluid.bottle.ring))), rotateTo(1, fluid.tilt)),
                                      delay(3), rotateTo(0.5f, 0),
                                      easeBackIn(moveBy(fluid.bottleExitSeconds, at(fluid.bottleExit)))));
    fluid.stream->run(
        after(1, call(this, &Self::Petrol_Pour_Sound), show(), delay(3), call(this, &Self::Petrol_Pour_Sound), hide()));
    for (const Ref<Node>& piece : nodes(BarGlow, fluid.bar, BarCover)) {
        // The bar slides in, waits 4 s and leaves by the opposite of barEntry, so it ends where it
        // started, and glow and cover with it.
        piece->run(sequence(moveBy(0.5f, at(fluid.barEntry)), delay(4), moveBy(0.5f, at(-fluid.barEntry))));
    }
    fluid.bar->run(after(1, progressTo(3, 100)));
    if (fluid.whilePouring) fluid.whilePouring();
}

// While the can is tipped another picture stands in for it, in which the water sinks.
void Phase7_View2_GarageView::drainWaterCane() {
    // This runs beside the tilt that pour() has just given the same can. The picture changes while
    // the can is hidden, so it is the empty can that reappears, turns upright and leaves.
    WaterCane->run(after(1, hide(), changeImage("phase7_garage_Zoom_Cane_Empty.png", 0), delay(3), show()));
    CaneInUse->run(after(1, show(), changeImage("phase7_garage_Zoom_Cane_in_Use_2.png", 1),
                         changeImage("phase7_garage_Zoom_Cane_in_Use_3.png", 1), delay(1), hide()));
}

// Called as each pour starts and as it ends. The first and the last are praised.
void Phase7_View2_GarageView::Petrol_Pour_Sound() {
    // Odd counts are starts and even ones ends: oil is 1 and 2, coolant 3 and 4, water 5 and 6.
    // Each pour must therefore call this exactly twice.
    if (++PourCount % 2 == 1) {
        LoopSoundId = playLoop(PourCount == 5 ? "liquid pour.mp3" : "oil & coolant pour.mp3");
        return;
    }
    if (PourCount != 4) playSound("VERY GOOD .mp3");
    stopSound(LoopSoundId);
}

void Phase7_View2_GarageView::offerCap(const Fluid& fluid) {
    Set_Hand_Indication(fluid.cap.sprite, at(fluid.cap.hand), 1);
    // The cap is placed out of view before it moves, since openTank may have sent it somewhere
    // else.
    fluid.cap.sprite->setPosition(at(fluid.capOutOfView));
    fluid.cap.sprite->run(moveBy(1, at(fluid.cap.entry)));
}

void Phase7_View2_GarageView::closeTank(const Fluid& fluid) {
    burstAtRing(fluid.burstWaitWhenClosed);
    // Touch is off for as long as the cap takes to settle on the filler.
    endDrag(0.2f);
    playSound("lead close.mp3");
    fluid.cap.sprite->run(easeBackOut(moveTo(0.2f, at(fluid.filler))));
    fluid.cap.sprite->setZOrder(10);
    if (fluid.whenClosed) fluid.whenClosed();
}
