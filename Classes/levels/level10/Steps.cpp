// The child's steps in level 10: 1 to 11 make the dumper, 13 to 28 the mixer, and 30 pours the cement.
#include "levels/level10/Phase10_Machine_Maker.h"

namespace {

// Above the parts on the truck, which lie between 4 and 6 for the dumper, so a part in the hand
// passes in front of them.
constexpr int CarriedZ = 25;
/// How far above its waiting spot a part stays until its turn comes.
constexpr float OutOfSight = 600;
constexpr const char* BigClunk = "big part put down.mp3";
constexpr const char* SmallClunk = "small part put.mp3";

}  // namespace

// pickUp() hides the panel for the length of a drag. Both ways out of the drag, letGo() and fit(),
// switch touch on again, and the panel returns here.
void Phase10_Machine_Maker::setTouchOn() {
    showPanel();
    StepSceneController::setTouchOn();
}

void Phase10_Machine_Maker::addDumperSteps() {
    addStep({.step = 1,
             .handler = Began,
             .hitTest = touches(GarbageTruckBody),
             .onHit = [this] { takeOffGarbageBody(); },
             .nextStep = 2});

    const std::vector<Fitting> parts = {
        {.part = TruckParts[0], .waitingSpot = {482, 669}, .hand = {482, 609}, .sounds = {"GOOD JOB .mp3", BigClunk}},
        {.part = TruckParts[1], .waitingSpot = {490, 625}, .hand = {490, 625}, .sounds = {"LOVELY .mp3", BigClunk}},
        {.part = TruckParts[2],
         .waitingSpot = {647, 654},
         .hand = {677, 654},
         .sounds = {SmallClunk, "IT HAS TRANFORMED IN TO A DUMPER .mp3"}},
    };
    // The three parts take steps 3 to 11: bed from 3, tub from 6, ram from 9. The bed is offered
    // at step 2, when the old body has flown off, and step 11 settles the ram and calls the
    // script.
    addAssemblySteps(3, parts, [this] { scheduleOnce(&Self::Show_Truck_View4, 1); });
}

void Phase10_Machine_Maker::addMixerSteps() {
    // The tap is tested against the hint ring, so whatever leads to such a step must have placed
    // the ring first. takeOffTub() places it for step 14 and takeOffRam() for step 15.
    const auto tapRing = [this](int step, WorkStep::Script script) {
        addStep({.step = step, .handler = Began, .hitTest = touchesRing(), .onHit = script, .nextStep = step + 1});
    };
    tapRing(13, [this] { takeOffTub(); });
    tapRing(14, [this] { takeOffRam(); });
    tapRing(15, [this] { takeOffBed(); });

    const std::vector<Fitting> parts = {
        {.part = FrontStand,
         .waitingSpot = {603, 595},
         .hand = {663, 595},
         .isTestedByProbe = true,
         .sounds = {SmallClunk}},
        {.part = BackGate,
         .waitingSpot = {211, 577},
         .hand = {271, 577},
         .isTestedByProbe = true,
         .sounds = {SmallClunk}},
        {.part = MainPart,
         .waitingSpot = {453, 613},
         .hand = {453, 613},
         .isTestedByProbe = true,
         .sounds = {BigClunk}},
        {.part = YellowPart,
         .waitingSpot = {140, 500},
         .hand = {170, 500},
         .handAfterRelease = Point{140, 500},
         .sounds = {"IT'S READY .mp3", BigClunk}},
    };
    addAssemblySteps(17, parts, [this] { mixerComesAlive(); });

    tapRing(30, [this] { pourCement(); });
}

// ---- Taking parts off

void Phase10_Machine_Maker::takeOff(const Ref<Sprite>& part, float sideways, std::optional<int> zInFlight) {
    setTouchOff();
    HintLayer->HideRoundHint();
    playSound("Tap button.mp3");
    run(after(0.8f, sound("body part remove.mp3", 1)));
    part->run(sequence(easeBackIn(moveBy(0.5f, by(0, 100))), easeBackIn(moveBy(1.5f, by(sideways, 0))), touchOn(),
                       place(Parked)));
    // Waits for the lift to end, so the part comes to the front just before it crosses the others.
    if (zInFlight) part->run(after(0.5f, changeZ(*zInFlight)));
}

void Phase10_Machine_Maker::takeOffGarbageBody() {
    takeOff(GarbageTruckBody, -700);
    playSound("AHA .mp3");
}

void Phase10_Machine_Maker::takeOffTub() {
    takeOff(TruckParts[1], -700);
    HintLayer->RoundHint(TruckParts[2]->position(), 2);
}

void Phase10_Machine_Maker::takeOffRam() {
    takeOff(TruckParts[2], 700, CarriedZ);
    HintLayer->RoundHint(TruckParts[0]->position(), 2);
}

void Phase10_Machine_Maker::takeOffBed() {
    takeOff(TruckParts[0], -700, CarriedZ);
    playSound("LET'S PUT ALL THE PARTS OF THE CEMENT MIXER .mp3");
}

// ---- Fitting parts

void Phase10_Machine_Maker::addAssemblySteps(int firstStep, const std::vector<Fitting>& fittings,
                                             const WorkStep::Script& onComplete) {
    int step = firstStep;
    // The step at which one part has settled is the one that offers the next.
    WorkStep::Script settle = [] {};
    // Copies the current settle script into the step, so each step restores the part before it
    // even though the variable is replaced in the loop. For the first part it is empty.
    const auto onceSettled = [&](const WorkStep::Script& next) {
        addStep({.step = step - 1, .onTouchOn = [settle, next] { settle(), next(); }, .nextStep = step});
    };

    for (const Fitting& fitting : fittings) {
        const Ref<Sprite>& part = fitting.part;
        // Must be read before the next line moves the part, since the ring and the final move both
        // aim at it.
        const Point home = part->position();
        part->setPosition(at(fitting.waitingSpot) + by(0, OutOfSight));

        onceSettled([this, fitting] { offer(fitting); });
        addStep({.step = step,
                 .handler = Began,
                 .hitTest = touches(part),
                 .onHit = [this, fitting, home] { pickUp(fitting, home); },
                 .nextStep = step + 1});
        // The probe rides at the same offset as the part, so it can stand in for it in the drop
        // test. A release away from the ring goes back to the picking step.
        addStep({.step = step + 1,
                 .handler = Moved,
                 .carries = {{part, by(0, 50), CarriedZ}, {DropProbe, by(0, 50)}},
                 .hitTest = DropTest::PartContainsRing(fitting.isTestedByProbe ? DropProbe : part, ring()),
                 .onHit = [this, fitting, home] { fit(fitting, home); },
                 .nextStep = step + 2,
                 .onRelease = [this, fitting] { letGo(fitting); },
                 .backStep = step});
        // The z order is noted now, before a drag raises it to CarriedZ, and put back when the
        // part has landed.
        settle = [part, z = part->zOrder()] { part->setZOrder(z); };
        step += 3;
    }
    onceSettled(onComplete);
}

void Phase10_Machine_Maker::offer(const Fitting& fitting) {
    HintLayer->BlinkHint(at(fitting.hand), 0.5f);
    HintAnimation::setScalingEffect(fitting.part);
    // A relative move that undoes the lift from addAssemblySteps(): the bed comes from 1269 down
    // to 669. It fits one call per part; letGo() uses an absolute move, as the part may have been
    // dropped anywhere.
    fitting.part->run(moveBy(0.5f, by(0, -OutOfSight)));
}

void Phase10_Machine_Maker::pickUp(const Fitting& fitting, Point home) {
    HintAnimation::StopScalingEffect(fitting.part);
    HintLayer->HideHint();
    hidePanel();
    playSound("Tap button.mp3");
    HintLayer->RoundHint(home);
}

void Phase10_Machine_Maker::letGo(const Fitting& fitting) {
    setTouchOff();
    // As long as the glide back, so the part cannot be caught on its way.
    touchOnAfter(0.2f);
    HintLayer->HideRoundHint();
    HintLayer->BlinkHint(at(fitting.handAfterRelease.value_or(fitting.hand)), 0.2f);
    HintAnimation::setScalingEffect(fitting.part);
    fitting.part->run(moveTo(0.2f, at(fitting.waitingSpot)));
}

void Phase10_Machine_Maker::fit(const Fitting& fitting, Point home) {
    // Comes before the ring is hidden, since the burst is placed by it.
    burstAtRing(0.2f);
    setTouchOff();
    HintLayer->HideRoundHint();
    for (const std::string& file : fitting.sounds) playSound(file);
    fitting.part->run(easeBounceOut(moveTo(0.5f, home)));
    // Matches the bounce. Touch coming on runs the next step's script, which restores this part's
    // z order and offers the next part, so a shorter wait would do that in mid-move.
    touchOnAfter(0.5f);
}

// ---- The cement

void Phase10_Machine_Maker::pourCement() {
    playSound("Tap button.mp3");
    run(sound("truck sound with cement pour mix.mp3", 7));
    HintLayer->HideRoundHint();
    CementTruckPicture->run(sequence(fadeIn(1), changeImage("ph10_view12_cement_truck2.png", 0), delay(5), hide()));
    CementPour->run(
        after(2, fadeIn(0.5f), animate(numbered("ph10_view12_cement_0%d.png", 1, 3), 1), delay(0.5f), hide()));
    // Starts half a second after the stream and has risen by 5.5 seconds. The truck picture goes
    // at 6 and the scene moves on at 7, so a longer pour needs all of these changed.
    BasketCement->run(after(2.5f, fadeIn(0.5f), moveBy(2.5f, by(0, 10))));
    scheduleOnce(&Self::CementCar_GoesAway, 7);
}
