// Level 3: the crumpled bonnet comes off, and the child finds the one of four that fits.
#include "kit/Motions.h"
#include "kit/NodeEffects.h"
#include "levels/level03/Phase3_View2_GarageView.h"

namespace {

constexpr Point BonnetOnScreen{218, 468};

}  // namespace

// The step goes from 1 (old bonnet) to 2 (choose), 3 (drag) and 4 (trying on). A part let go
// returns to 2, and so does a refused one, once touch is back on. fitPart leaves this loop by
// setting step 5.
void Phase3_View2_GarageView::addBonnetSteps() {
    addStep({.step = 1,
             .handler = Began,
             .guards = [this] { return !BusPartsLayer->isRunningActions(); },
             .hitTest = touchesRing(),
             .onHit = [this] { knockBonnetOff(); },
             .nextStep = 2});
    for (Part& part : parts_) {
        addStep({.step = 2,
                 .handler = Began,
                 .hitTest = touches(part.button),
                 .onHit = [&] { pickUpPart(part); },
                 .nextStep = 3});
        // All four parts share step 3, so the guard picks out the one in hand. The probe travels
        // with the button, 50 above the finger, and it is the probe that must reach the fixed
        // area.
        addStep({.step = 3,
                 .handler = Moved,
                 .guards = [&] { return pickedPart_ == &part; },
                 .carries = {{DropProbe, by(0, 50)}, {part.button, by(0, 50), 20}},
                 .hitTest = DropTest::ProbeOverlapsFixedRect(DropProbe, area(180, 450, 120, 120)),
                 .onHit = [&] { tryPartOn(part); },
                 .nextStep = 4,
                 .onRelease = [&] { letPartGo(part); },
                 .backStep = 2});
    }
    // These two entries have no handler and act only when touch comes back on. Step 2 shows the
    // panel that pickUpPart hid; step 4 restarts the cues after a refusal and reopens the choice.
    addStep({.step = 2, .onTouchOn = [this] { showPanel(); }});
    addStep({.step = 4, .onTouchOn = [this] { cueParts(CueRepeats, 4); }, .nextStep = 2});
}

void Phase3_View2_GarageView::knockBonnetOff() {
    burstAtRing(0.1f);
    HintLayer->HideRoundHint();
    playSound("parts put.mp3");
    GarageCommon->Task_Animation(2);
    DamagedBonnet->run(sequence(engineJolt(DamagedBonnet->position(), 0.03f), moveBy(0.5f, by(100, -100)),
                                moveBy(1.5f, by(1000, 0)), react(3)));
    for (const Ref<Layer>& layer : {GarageCommon->BackdropLayer, BusPartsLayer}) layer->run(moveBy(0.5f, by(-100, 0)));

    // The buttons were built 500 to the right of their homes. They slide in one after another, at
    // 2, 2.2, 2.4 and 2.6 s.
    for (float wait = 2; const Part& part : parts_) {
        part.button->run(after(wait, moveBy(0.5f, by(-500, 0))));
        wait += 0.2f;
    }
    cueParts(Forever, 4);
}

void Phase3_View2_GarageView::cueParts(unsigned repeats, float wait) {
    schedule(&Self::Bonate_Indication, 2.5f, repeats, wait);
}

void Phase3_View2_GarageView::Bonate_Indication() {
    // partCues_ is not reset here, so the spoken line comes with the very first cue only. The same
    // counter takes the parts in turn: cue 5 gives 5 % 4 = 1, the second button.
    if (partCues_ == 0) playSound("SELECT THE CORRECT BODY PART .mp3");
    NodeEffects::EntryAction(*parts_[partCues_++ % parts_.size()].button, 0.5f, ActionEffects::PulseUp);
}

void Phase3_View2_GarageView::pickUpPart(Part& part) {
    pickedPart_ = &part;
    // If it is still sliding in, the rest of the slide would add to its way home.
    HintAnimation::StopScalingEffect(part.button);
    unschedule(&Self::Bonate_Indication);
    playSound("Tap button.mp3");
    hidePanel();
    HintLayer->RoundHint(at(BonnetOnScreen));
    GarageCommon->Task_Animation(2);
}

void Phase3_View2_GarageView::letPartGo(Part& part) {
    HintLayer->HideRoundHint();
    setTouchOff();
    // Touch stays off until the button is home, so it cannot be caught in flight. The depth of 10
    // is the one it was built with.
    part.button->run(sequence(moveTo(0.3f, part.home), changeZ(10), touchOn()));
    cueParts(CueRepeats, 2);
}

void Phase3_View2_GarageView::tryPartOn(Part& part) {
    playSound("parts put.mp3");
    HintLayer->HideRoundHint();
    GarageCommon->Task_Animation(3);
    setTouchOff();
    showPanel();
    // The try-on lasts 0.3 + 4 x 0.2 = 1.1 s. refusePart keeps its button hidden for the same
    // span, and fitPart starts its next actions at 1.1 s, so a change here has to be made there as
    // well. RightPart counts from 1, hence the -1.
    part.inUse->run(
        after(0.3f, show(), rotateTo(0.2f, 10), rotateTo(0.2f, 0), rotateTo(0.2f, -10), rotateTo(0.2f, 0), hide()));
    &part == &parts_[RightPart - 1] ? fitPart(part) : refusePart(part);
}

void Phase3_View2_GarageView::refusePart(Part& part) {
    playSound("NO THAT'S A WRONG 1 .mp3");
    part.button->run(sequence(spawn(moveTo(0.3f, at(222, 435)), resizeTo(0.3f, 0.95f)), hide(), delay(0.8f), show(),
                              moveTo(0.3f, part.home), changeZ(10), touchOn()));
}

void Phase3_View2_GarageView::fitPart(Part& part) {
    // Passes over step 4, whose entry would send the child back to choosing.
    Step = 5;
    playSound("THAT'S RIGHT .mp3");
    burstAt(at(BonnetOnScreen), 0.1f);
    part.button->run(sequence(spawn(moveTo(0.3f, at(232, 435)), resizeTo(0.3f, 0.95f)), hide()));
    UnpaintedBonnet->run(after(1.1f, react(9), show()));
    for (const Ref<Sprite>& detail : BonnetDetails) detail->run(after(1.1f, show()));
    // The buttons slide out by the 500 they came in, and are then parked out of the way.
    for (const Part& each : parts_) each.button->run(after(1.1f, moveBy(0.5f, by(500, 0)), place(Parked)));

    GarageCommon->BackdropLayer->run(after(1.5f, moveTo(1, at(-1102, 0)), call(this, &Self::Bonat_Render_Create)));
    // Brings the parts layer back from the shift of -100 in knockBonnetOff, in step with the
    // backdrop.
    BusPartsLayer->run(after(1.5f, moveTo(1, {0, BusPartsLayer->y()})));
}
