// The assembly line with its stations, and the lifts and cranes that bring the parts.
#include "levels/level04/Phase4_View2_Make_Car.h"

namespace {

/// The line's x at each place where something happens. It moves in steps that land on every one of them.
enum Station {
    TyreStation = -380,
    SeatStation = -800,
    AccessoryStation = -1100,
    MechanicsLookout = -1560,
    LaserStation = -1620,
    TrimStation = -1960,
    PaintStation = -2440,
};
// Design units for each call of move_Bg. Every station is a multiple of it; a step of 8, counted
// from 0, would go from -376 to -384 and miss TyreStation, because reachStation tests for
// equality.
constexpr float LineStep = 5;

// Cargo, trolley, wheels and sound all take this long, so they start and stop together.
constexpr float CraneSeconds = 2;
constexpr float SheetHeight = 620;

// Crane and cargo lie in different parents but stay together, because both get the same relative
// distance over the same time.
void carryBy(Node& node, float distance) { node.run(moveBy(CraneSeconds, by(distance, 0))); }

}  // namespace

// ---- The line

void Phase4_View2_Make_Car::schedule_Move_Bg() {
    // The painted car rolls off the line by itself; only the machines run then.
    if (PaintPhase != Painted) {
        showMechanicWalking(true);
        ConveyorLoopId = playLoop("Conveyor belt machine sound.mp3");
        schedule(&Self::move_Bg);
    }
    const auto runBelts = [](const Sprites& belts, const char* frames) {
        for (const Ref<Sprite>& belt : belts) belt->run(forever(animate(numbered(frames, 1, 2), 1)));
    };
    runBelts(Machine1Lines, "Ph4_V2_Machine1_Line%d.png");
    runBelts(Machine2Lines, "Ph4_V2_Machine2_Line%d.png");
    for (const Ref<Sprite>& roller : MachineWheels) roller->run(forever(rotateBy(1.5f, 360)));
}

// Leaves the mechanic alone. Swapping the walking figure for the standing one is up to the cases
// of reachStation.
void Phase4_View2_Make_Car::unSchedule_Move_Bg() {
    stopSound(ConveyorLoopId);
    unschedule(&Self::move_Bg);
    // These actions run forever, so without this stop the next schedule_Move_Bg would stack a
    // second set on top of them.
    for (const Sprites* moving : {&Machine1Lines, &Machine2Lines, &MachineWheels}) {
        for (const Ref<Sprite>& sprite : *moving) sprite->stopAllActions();
    }
}

void Phase4_View2_Make_Car::move_Bg() {
    // The strip runs to the left, so its x falls and the stations are met in descending order.
    AssemblyStrip->setPosition(AssemblyStrip->position() - by(LineStep, 0));
    if (!MechanicsHalted) {
        // He falls behind at first, which leaves the middle of the screen to the cranes.
        const Point stride = by(Step <= 3 ? 3.5f : LineStep, 0);
        for (const auto& mechanic : {FrontMechanic, WalkingMechanic})
            mechanic->setPosition(mechanic->position() + stride);
    }
    reachStation();
}

void Phase4_View2_Make_Car::reachStation() {
    // Dividing by the scale gives design units again, and rounding removes the float error that
    // many small steps build up. Without it a value like -380.0001 would match no case and the
    // line would run on.
    switch (std::lround(AssemblyStrip->x() / DesignScaleX())) {
        case TyreStation:
            PlayAnim(StopsWalking);
            putOnLift(FirstTyre, 440);
            putOnLift(SecondTyre, 440);
            raiseLift(1, FirstTyre, 1.2f);
            break;
        case SeatStation:
            PlayAnim(StopsWalking);
            crane_Come();
            break;
        case AccessoryStation:
            PlayAnim(StopsWalking);
            putOnLift(Accessories, 540);
            raiseLift(2, Accessories, 1.2f);
            break;
        // Returns instead of breaking: the line keeps moving while the mechanic stands still on
        // it. He is released 60 units later, which is 12 steps, at LaserStation.
        case MechanicsLookout:
            MechanicsHalted = true;
            PlayAnim(StopsWalking);
            return;
        case LaserStation:
            MechanicsHalted = false;
            crane_Come();
            break;
        // The mechanic walks on while the line stands. Both figures make the same move, the hidden
        // one too, so the swap after 5 seconds happens on one spot.
        case TrimStation:
            FrontMechanic->run(sequence(moveBy(5, by(700, 0)), show()));
            WalkingMechanic->run(sequence(moveBy(5, by(700, 0)), hide()));
            putOnLift(Bonnet, 500);
            raiseLift(3, Bonnet, 1.2f);
            break;
        // Nothing is brought here. StartColor was already scheduled by sendForNextPart when the
        // tail light went on.
        case PaintStation: PlayAnim(StopsWalking); break;
        default: return;
    }
    // Only a case that ends in break gets here and stops the line.
    unSchedule_Move_Bg();
}

// ---- The lifts

void Phase4_View2_Make_Car::putOnLift(int part, float x) {
    // Home is the top of the lift: the part starts at -50 and raiseLift adds 200, which makes 150.
    // A part that is dropped in the wrong place therefore returns to where the lift left it.
    PartHome[part] = at(x, 150);
    Part[part]->setPosition(at(x, -50));
    resize(*Part[part], 0.5f);
}

void Phase4_View2_Make_Car::raiseLift(int lift, int part, float promptAfter) {
    Part[part]->run(after(0.5f, spawn(moveBy(0.5f, by(0, 200)), resizeTo(0.2f, 1))));
    LiftFloor[lift]->run(repeat(3, animate(numbered("Ph4_V2_Front_machine_Floor%d.png", 1, 2), 0.2f)));
    scheduleOnce(&Self::ViewStart, promptAfter);

    stopSound(OneShotSoundId);  // after a very quick drop the last lift still hums, and nothing else would end that
    // Loops until SetSound stops it through OneShotSoundId a second later.
    OneShotSoundId = playLoop("Conveyor belt machine sound.mp3");
    scheduleOnce(&Self::SetSound, 1);
}

// ---- The cranes

void Phase4_View2_Make_Car::crane_Come() {
    PlayAnim(WatchesCrane);
    playCraneSound();
    // Wherever the line stands, the cranes start just left of the screen.
    for (int crane = 1; crane <= 3; ++crane) {
        // Subtracting the strip's x turns a screen position into one on the strip. Crane 1 starts
        // at -100 on the screen, crane 2 at -300 and crane 3 at -500; with the strip at -800 and a
        // scale of 1, crane 1 gets 700.
        const float x = at(100 - 200.0f * crane, 0).x - AssemblyStrip->x();
        CraneParts[crane].body->setX(x);
        CraneParts[crane].trolley->setX(x);
    }

    // Step has already been raised by install, so it names the part that is wanted next. From the
    // seats on, step and part share a number, which is why Step can serve as an index into Part.
    switch (Step) {
        case Seats: return bringPart(Seats, 400, 620);
        case Body:
            PartHome[Body] = at(510, SheetHeight);
            return bringSheets(BodySheets, BodyOutlines, 800, firstWaypoint(BodyStage));
        case WheelCovers:
            PartHome[WheelCovers] = at(500, SheetHeight);
            return bringSheets(WheelCoverSheets, WheelCoverOutlines, 780, firstWaypoint(WheelCoverStage));
        case FrontDoor:
        case RearDoor: return bringPart(Step, 400, 600);
        case Windows: return bringPart(Windows, 400, 550);
        case Engine: return bringPart(Engine, 600, 550);
    }
}

// Part and crane 1 both start at -100 on the screen and travel x + 100. For x = 400 that is 500
// units, and the part arrives at its home just as ViewStart prompts for it.
void Phase4_View2_Make_Car::bringPart(int part, float x, float y) {
    PartHome[part] = at(x, y);
    Part[part]->setPosition(at(-100, y));
    carryBy(*Part[part], x + 100);
    moveCrane(1, x + 100);
    scheduleOnce(&Self::ViewStart, CraneSeconds);
}

// The part that will be cut out comes along, still hidden.
void Phase4_View2_Make_Car::bringSheets(const Sprites& sheets, const Sprites& outlines, float partTravel,
                                        Point firstCut) {
    // The cranes end at 700, 500 and 300. The sheets go from -300 to 500, under the middle one.
    for (int crane = 1; crane <= 3; ++crane) moveCrane(crane, 800);
    Part[Step]->setVisible(false);
    Part[Step]->setPosition(at(-280, SheetHeight));
    carryBy(*Part[Step], partTravel);
    for (const Sprites* cargo : {&sheets, &outlines}) {
        for (const Ref<Sprite>& sprite : *cargo) {
            sprite->setPosition(at(-300, SheetHeight));
            carryBy(*sprite, 800);
        }
    }
    // The gun comes one second after the sheets have stopped.
    LaserGun->run(after(3, easeElasticOut(moveTo(1, firstCut), 1)));
    LaserGun->run(forever(resizeTo(0.5f, 1.05f), resizeTo(0.5f, 1)));
}

void Phase4_View2_Make_Car::crane_Go() {
    playCraneSound();
    switch (Step) {
        // The seats were fitted just before, and install has moved Step on to Accessories. So this
        // case sends away the crane that brought the seats.
        case Accessories:
            moveCrane(1, -500);
            playLoop("Factory ambiance.mp3");
            break;
        case Body:
            playSFX(7);
            takeScrapAway(BodySheets, BodyOutlines, -1000);
            scheduleOnce(&Self::CarPartScale, 2.2f);
            break;
        case WheelCovers:
            takeScrapAway(WheelCoverSheets, WheelCoverOutlines, -850);
            // Ends the endless pulse from bringSheets before the gun leaves.
            LaserGun->stopAllActions();
            LaserGun->run(after(0.1f, moveBy(2, by(1000, 0))));
            scheduleOnce(&Self::CarPartScale, 2);
            break;
    }
}

// The middle crane leaves with what is left of the sheet, while the other two hold the new part.
void Phase4_View2_Make_Car::takeScrapAway(const Sprites& sheets, const Sprites& outlines, float distance) {
    // The list needs at least two sheets; the second one is the scrap, and all other sheets and
    // outlines are hidden at once.
    const Ref<Sprite>& scrap = sheets[1];
    for (const Sprites* cargo : {&sheets, &outlines}) {
        for (const Ref<Sprite>& sprite : *cargo) sprite->setVisible(sprite == scrap);
    }
    moveCrane(2, distance);
    scrap->run(sequence(moveBy(CraneSeconds, by(distance, 0)), hide()));  // a wide phone would still show its edge
    scheduleOnce(&Self::viewEnabled, CraneSeconds);
}

void Phase4_View2_Make_Car::moveCrane(int crane, float distance) {
    const auto& [body, trolley, wheels] = CraneParts[crane];
    carryBy(*body, distance);
    carryBy(*trolley, distance);
    // The sign gives the direction of travel. The turning never ends by itself, so StopCrane has
    // to follow when the move is over.
    for (const Ref<Sprite>& wheel : wheels) wheel->run(forever(rotateBy(CraneSeconds, distance > 0 ? 600 : -600)));
    scheduleOnce(&Self::StopCrane, CraneSeconds);
}

void Phase4_View2_Make_Car::StopCrane() {
    for (const Crane& crane : CraneParts) {
        for (const Ref<Sprite>& wheel : crane.wheels) wheel->stopAllActions();
    }
}

void Phase4_View2_Make_Car::playCraneSound() {
    OneShotSoundId = playSound("Crane hub come & back.mp3");
    scheduleOnce(&Self::SetSound, CraneSeconds);
}

// Serves two timers: it ends the sound kept in OneShotSoundId, and it lets rubPaintOn play its
// next paint sound.
void Phase4_View2_Make_Car::SetSound() {
    stopSound(OneShotSoundId);
    PaintSoundBusy = false;
}
