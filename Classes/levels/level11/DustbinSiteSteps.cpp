// The child's steps on the building site of level 11: from cement truck to crane, and from crane to garbage truck.
#include "levels/level11/Phase11_Dustbin_View.h"

namespace {

constexpr int Dragged = 25;  // the z of a part in the hand
constexpr const char* BigPart = "big part put down.mp3";
constexpr const char* SmallPart = "small part put.mp3";

}  // namespace

// Brings back the panel that pick has hidden. Steps with an onTouchOn start from here as well, so
// an animation that ends in touchOn hands over to the next step by itself.
void Phase11_Dustbin_View::setTouchOn() {
    showPanel();
    StepSceneController::setTouchOn();
}

// Touch is off until then.
void Phase11_Dustbin_View::settouchon(float wait) {
    setTouchOff();
    touchOnAfter(wait);
}

// Steps 1 to 4: the four parts come off in any order. The gate is tested first, as its ring lies in the funnel's box.
void Phase11_Dustbin_View::addCementCarSteps() {
    // Each removal adds one to Step, so four taps in any order take it from 1 to 5, where the
    // crane building begins. The first two parts fly off in 1 second, the others in the default
    // 1.5.
    const Removal removals[] = {{BackGate, hint11_2, "GOOD JOB .mp3", {-100, 100}, {-400, 0}, 1},
                                {YellowPart, HintLayer, "DO IT CAREFULLY.mp3", {-100, 100}, {-400, 0}, 1},
                                {MainPart, hint11_3, "THAT'S NICE .mp3", {0, 150}, {900, 0}},
                                {FrontStand, hint11_4, "WELL DONE .mp3", {-50, 100}, {600, 0}, 1.5f, easeBackOut}};
    for (const Removal& removal : removals) {
        // Copies the table's entry, since the table is gone by the time the child taps.
        const auto remove = [this, removal] {
            ++Step;
            // The part is no longer Free, so the guard below turns down a second tap on it.
            removal.part->setOpacity(Done);
            takeOff(removal);
        };
        addStep({.handler = Began,
                 .guards = [part = removal.part] { return part->opacity() == Free; },
                 .hitTest = touches(removal.part),
                 .onHit = remove});
    }
}

// Steps 5 to 10: each part that is fitted brings the next into reach.
void Phase11_Dustbin_View::addCraneBuildSteps() {
    const auto begin = [this] {
        playSound("LET'S TRANFFORM IN TO A CRANE .mp3");
        offer(CraneParts[1], 0.5f);
    };
    addStep({.step = 5, .onTouchOn = begin, .nextStep = 6});

    // The six crane parts share steps 6 and 7: a fitted part leads back to 6 for the next one, and
    // only the part that is followed by the hook goes on to 8. The steps keep references to the
    // fittings, so these must be members and not locals.
    const auto addCranePart = [this](const Fitting& part, const char* noise, const Fitting& next) {
        addFittingSteps(part, 6, by(0, 50), &next == &HookPart1 ? 8 : 6,
                        [this, &part, noise, &next] { cranePartFitted(part, noise, next); });
    };
    // The last argument of each line is the first of the next. A break in this chain would leave a
    // part that is never offered.
    addCranePart(CraneParts[1], BigPart, CraneParts[2]);
    addCranePart(CraneParts[2], BigPart, CraneParts[3]);
    addCranePart(CraneParts[3], SmallPart, CraneParts[6]);
    addCranePart(CraneParts[6], SmallPart, CraneParts[4]);
    addCranePart(CraneParts[4], BigPart, CraneParts[5]);
    addCranePart(CraneParts[5], BigPart, HookPart1);
    // The hook hangs 50 below the finger, while the other parts ride 50 above it. No part follows
    // it, so cranePartFitted is not used.
    addFittingSteps(HookPart1, 8, by(0, -50), 10, [] { playSound(BigPart); });

    // The step is still 10 while the garbage is cleared up.
    addStep(
        {.step = 10, .guards = [this] { return CarPartsLayer->isShown(); }, .onTouchOn = [this] { craneIsReady(); }});
}

// Steps 11 to 21: the crane comes apart from the top down, and the garbage truck's body goes on.
void Phase11_Dustbin_View::addConversionSteps() {
    using Rings = std::vector<std::pair<Ref<HintAnimation>, Point>>;
    const auto part = [this](int number) { return CraneParts[number].sprite; };
    const auto addRemoval = [this](int step, const Removal& removal, const Rings& nextRings) {
        // takeOff hides the ring of the removal's own hint, which is often the hint that rings the
        // next part, so it has to run before the new rings are set. Their 2 seconds match the lift
        // of 0.5 and the flight of 1.5, after which touch is on again.
        const auto remove = [this, removal, nextRings] {
            takeOff(removal);
            for (const auto& [hint, point] : nextRings) hint->RoundHint(at(point), 2);
        };
        addStep(
            {.step = step, .handler = Began, .hitTest = touches(removal.part), .onHit = remove, .nextStep = step + 1});
    };

    addStep({.step = 11,
             .handler = Began,
             .hitTest = touches(HookPart1.sprite),
             .onHit = [this] { takeHookOff(); },
             .nextStep = 12});
    addRemoval(12, {part(4), HintLayer, "WOW .mp3", {0, 150}, {1200, 0}}, {{HintLayer, {467, 418}}});
    addRemoval(13, {part(5), HintLayer, "WELL DONE .mp3", {0, 150}, {-700, 0}}, {{HintLayer, {327, 393}}});
    // Two hints ring the two legs at once, and each leg below names its own, so taking one off
    // leaves the other's ring alone.
    addRemoval(14, {part(2), HintLayer, "DO IT GRADUALLY .mp3", {50, 150}, {-700, 0}},
               {{HintLayer, {185, 252}}, {hint11_2, {488, 252}}});
    for (const Removal& leg : {Removal{part(3), HintLayer, "VERY GOOD .mp3", {0, 250}, {-500, 0}},
                               Removal{part(6), hint11_2, "BE CAREFUL.mp3", {0, 250}, {700, 0}}}) {
        // There is no nextStep, as the legs come off in either order and takeLegOff moves Step on
        // when both are gone. The guard asks for Done, the state in which fit left them.
        addStep({.step = 15,
                 .handler = Began,
                 .guards = [leg] { return leg.part->opacity() == Done; },
                 .hitTest = touches(leg.part),
                 .onHit = [this, leg] { takeLegOff(leg); }});
    }
    addRemoval(16, {part(1), HintLayer, "LET'S SET UP THE GARBAGE TRUCK.mp3", {0, 250}, {1000, 0}}, {});

    // Needs no tap: touch coming back after the last removal offers the body.
    addStep({.step = 17,
             .onTouchOn =
                 [this] {
                     offer(GarbageTruckBody, 0.5f);
                     showsViewsIn(0, {SiteDustTruck});  // the truck that the body makes
                 },
             .nextStep = 18});
    // Takes up steps 18 and 19. When fit turns touch on again, step 20 begins.
    addFittingSteps(GarbageTruckBody, 18, {}, 20, [] {
        playSound(BigPart);
        playSound("YIPPIEE IT'S DONE .mp3");
    });
    addStep({.step = 20, .onTouchOn = [this] { dustTruckIsReady(); }, .nextStep = 21});
}

// ---- Taking parts off

void Phase11_Dustbin_View::beginRemoval(HintAnimation& hint, const char* line) {
    // Touch stays off until the caller's own sequence ends in touchOn, so a caller without one
    // would leave the level stuck.
    setTouchOff();
    // The burst takes its place from the ring, before the ring is hidden.
    burstAt(hint.RoundHintRing->position());
    hint.HideRoundHint();
    playSound("Tap button.mp3");
    playSound(line);
    run(after(0.8f, sound("body part remove.mp3", 1)));
}

// Both moves are relative to where the part stands. For BackGate they take 0.5 + 1 = 1.5 seconds,
// and only then is touch on again.
void Phase11_Dustbin_View::takeOff(const Removal& removal) {
    beginRemoval(*removal.hint, removal.line);
    removal.part->run(sequence(removal.easeLift(moveBy(0.5f, at(removal.lift))),
                               easeBackIn(moveBy(removal.secondsAway, at(removal.away))), touchOn()));
}

void Phase11_Dustbin_View::takeHookOff() {
    beginRemoval(*HintLayer, "DO IT GRADUALLY .mp3");
    // The swing of -25, +50 and -25 degrees ends where it began, after 0.8 seconds. The hook then
    // leaves in two moves of 0.5, so the next ring comes at 1.8.
    HookPart2->run(sequence(easeBackOut(rotateBy(0.2f, -25)), rotateBy(0.4f, 50), rotateBy(0.2f, -25)));
    HookPart1.sprite->run(after(0.8f, moveBy(0.5f, by(20, 50)), moveBy(0.5f, by(300, 0)), touchOn()));
    HintLayer->RoundHint(at(430, 484), 1.8f);
}

// After the first leg the other is still Done, so this returns with Step at 15. The second leg
// finds both TakenOff, rings the next part and sets 16 before touch comes back. The ring is set
// after takeOff, which hides the leg's own.
void Phase11_Dustbin_View::takeLegOff(const Removal& leg) {
    leg.part->setOpacity(TakenOff);
    takeOff(leg);
    if (CraneParts[3].sprite->opacity() != TakenOff || CraneParts[6].sprite->opacity() != TakenOff) return;
    HintLayer->RoundHint(at(440, 303), 1.5f);
    Step = 16;
}

// ---- Putting parts on

// The part is picked up at `step`, and dragged at the one after, `offset` from the finger.
void Phase11_Dustbin_View::addFittingSteps(const Fitting& part, int step, Point offset, int nextStep,
                                           WorkStep::Script onFitted) {
    const auto drop = [this, &part, onFitted] {
        fit(part);
        onFitted();
    };
    addStep({.step = step,
             .handler = Began,
             .guards = [&part] { return part.sprite->opacity() == Free; },
             .hitTest = touches(part.sprite),
             .onHit = [this, &part] { pick(part); },
             .nextStep = step + 1});
    // Several parts share this step number, so the guard lets only the picked one be carried. The
    // unseen probe moves with it, and the part counts as dropped in place once the probe is near
    // the ring that pick has put there.
    addStep({.step = step + 1,
             .handler = Moved,
             .guards = [this, &part] { return PickedCranePart == &part; },
             .carries = {{part.sprite, offset, Dragged}, {DropProbe, offset}},
             .hitTest = DropTest::ProbeNearRing(DropProbe, ring()),
             .onHit = drop,
             .nextStep = nextStep,
             .onRelease = [this, &part] { putBack(part); },
             .backStep = step});
}

// Serves both a new part and one that was let go, since the move is to a fixed point wherever the
// part is.
void Phase11_Dustbin_View::offer(const Fitting& part, float seconds) {
    HintLayer->BlinkHint(at(part.hand), seconds);
    HintAnimation::setScalingEffect(part.sprite);
    part.sprite->run(moveTo(seconds, at(part.waiting)));
}

// Undoes what offer started and rings the part's place, which is the target of the drop test. The
// panel stays hidden until touch is turned on again.
void Phase11_Dustbin_View::pick(const Fitting& part) {
    PickedCranePart = &part;
    playSound("Tap button.mp3");
    hidePanel();
    HintAnimation::StopScalingEffect(part.sprite);
    HintLayer->HideHint();
    HintLayer->RoundHint(at(part.place));
}

void Phase11_Dustbin_View::fit(const Fitting& part) {
    HintLayer->HideRoundHint();
    // Done takes the part out of the pick-up guard, and for the legs it is also what step 15 looks
    // for.
    part.sprite->setOpacity(Done);
    part.sprite->run(easeBounceOut(moveTo(0.5f, at(part.place))));
    settouchon(0.5f);
}

// The part is still Free, so it can be picked again once backStep has returned to the pick-up step
// and the slide of 0.2 seconds is over.
void Phase11_Dustbin_View::putBack(const Fitting& part) {
    HintLayer->HideRoundHint();
    offer(part, 0.2f);
    settouchon(0.2f);
}

void Phase11_Dustbin_View::cranePartFitted(const Fitting& part, const char* noise, const Fitting& next) {
    burstAt(at(part.place));
    playSound(oneOf({"WELL DONE .mp3", "THAT'S PERFECT .mp3", "GOOD JOB .mp3"}));
    playSound(noise);
    // Back from the z of the hand to the part's own layer on the truck.
    part.sprite->setZOrder(part.z);
    offer(next, 0.5f);
}
