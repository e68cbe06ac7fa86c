// Picking the parts up and fitting them. Any part within reach can be taken, and it fits when it is let go on its ring.
#include <utility>

#include "levels/level04/Phase4_View2_Make_Car.h"

namespace {

/// The rings of parts 1 to 18.
constexpr Point Targets[] = {{412, 246}, {630, 260}, {423, 280}, {400, 280}, {390, 350}, {390, 350},
                             {466, 345}, {324, 345}, {456, 382}, {601, 324}, {628, 352}, {190, 391},
                             {538, 367}, {700, 284}, {166, 272}, {676, 341}, {185, 347}, {250, 260}};

// Parts count from 1 and the array from 0, so part 3 reads {423, 280}. NoPart must not be passed,
// as it would index before the array.
Point targetOf(int part) { return at(Targets[part - 1]); }

}  // namespace

// Registers the whole life of a part: taken, carried, and dropped on its target. PickedPart links
// the steps, so only one part is in hand at a time. The stored scripts capture part by value
// because they outlive this call.
void Phase4_View2_Make_Car::addPartSteps(int part) {
    const auto isHeld = [=, this] { return PickedPart == part; };
    const auto addDrop = [&](HitTest test, WorkStep::Script fit) {
        addStep({.handler = Ended, .guards = isHeld, .hitTest = std::move(test), .onHit = std::move(fit)});
    };
    const auto overlaps = [&](const Ref<Sprite>& marker) { return DropTest::PartOverlapsMarker(Part[part], marker); };
    // The finger is converted into CarLayer's coordinates, the ones the chassis box is compared
    // in.
    const HitTest touchesChassis = [this](const Finger& finger) {
        return Part[Chassis]->box().contains(CarLayer->toLocal(finger.onScreen));
    };

    addStep({.handler = Began,
             .guards = [this] { return PickedPart == NoPart; },
             .hitTest = part == Chassis ? touchesChassis : touches(Part[part]),
             .onHit = [=, this] { pickUp(part); }});
    // The part is carried 100 units above the finger, which keeps it in sight.
    addStep({.handler = Moved, .guards = isHeld, .carries = {{Part[part], by(0, 100)}}, .onRelease = [=, this] {
                 putBack(part);
             }});

    if (part == Chassis) {
        // The chassis is measured against the machine's shadow, not against a ring.
        addDrop(DropTest::PartOverlapsMarker(Part[part], Machine2Shadows[1], area(-100, 50, 200, 100)),
                [this] { fitChassis(); });
    } else if (part == FirstTyre || part == SecondTyre) {
        // Either tyre goes on either wheel.
        addDrop(overlaps(TargetMarker1), [=, this] { fitTyre(part, FirstTyre); });
        // The wheel comes from the ring and not from the tyre: the second tyre dropped on the
        // first ring makes the first wheel appear.
        addDrop(overlaps(TargetMarker2), [=, this] { fitTyre(part, SecondTyre); });
    } else {
        addDrop(overlaps(TargetMarker1), [=, this] { fitPart(part); });
    }
}

void Phase4_View2_Make_Car::onTouchesBegan(const Touches& touches) {
    const Point finger = touches.front().location;
    if (PaintPhase == Painting && !ToolGrabbed && ColourTool->holds(finger)) grabTool();
    // The bound is tested first because CutStage indexes CutStarted. A stage that has started
    // cannot be fired again.
    if (CutStage < StageCount && !CutStarted[CutStage] && LaserGun->holds(finger)) fireLaser();
    StepSceneController::onTouchesBegan(touches);
}

void Phase4_View2_Make_Car::onTouchesEnded(const Touches& touches) {
    showPanel();
    if (ToolGrabbed) letToolGo();
    StepSceneController::onTouchesEnded(touches);
}

void Phase4_View2_Make_Car::pickUp(int part) {
    hidePanel();
    playSound("Tap button.mp3");
    // exchange returns the old flag and sets it, so the mechanic looks only at the first touch of
    // each part.
    if (!std::exchange(PartTouched[part], true)) PlayAnim(LooksAtPart);
    const bool isStillInSheet =
        (part == Body && CutStage <= LampStage) || (part == WheelCovers && CutStage <= WheelCoverStage);
    // Returning before PickedPart is set keeps a part that is not cut out yet from being carried.
    if (isStillInSheet) return;

    HintAnimation::StopScalingEffect(Part[part]);
    PickedPart = part;
    if (part != FirstTyre && part != SecondTyre) return indication_Position(targetOf(part), 1);
    // Only wheels still missing get a ring, so a tyre cannot be dropped on a wheel that is already
    // on.
    if (!PartInstalled[FirstTyre]->isVisible()) indication_Position(targetOf(FirstTyre), 1);
    if (!PartInstalled[SecondTyre]->isVisible()) indication_Position(targetOf(SecondTyre), 2);
}

void Phase4_View2_Make_Car::putBack(int part) {
    if (part != Chassis) hide_Indication();
    // PartHome has to be set before a part can be taken; the lifts and cranes do that as they
    // bring it.
    Part[part]->setPosition(PartHome[part]);
    HintAnimation::setScalingEffect(Part[part]);
    PickedPart = NoPart;
}

// ---- A part fits

void Phase4_View2_Make_Car::install(int part, int place) {
    playSound("parts put.mp3");
    PlayAnim(Praises);
    Part[part]->setPosition(Parked);
    // Place differs from part only for tyres, where it is the wheel that was hit.
    PartInstalled[place]->setVisible(true);
    hide_Indication();
    PickedPart = NoPart;
    // Raised before sendForNextPart runs, since crane_Go and crane_Come choose by the new step.
    ++Step;
    // A quick child is ahead of the prompt. It would fall on the next part, and stop that on its way in.
    unschedule(&Self::ViewStart);
}

void Phase4_View2_Make_Car::fitChassis() {
    burstAt(Machine2Shadows[1]->position());
    install(Chassis, Chassis);
    scheduleOnce(&Self::schedule_Move_Bg, 2);
}

void Phase4_View2_Make_Car::fitTyre(int tyre, int wheel) {
    // The burst comes first because install moves the tyre to Parked.
    burstAt(Part[tyre]->position());
    install(tyre, wheel);
    setTouchOff();
    // The car stands higher on its wheels.
    PartInstalled[Chassis]->setY(at(0, 310).y);
    CarLayer->setY(0);
    // Asks for the tyre, not the wheel: the second tyre comes up once the first has been used, on
    // whichever wheel.
    if (tyre == FirstTyre) raiseLift(1, SecondTyre, 1.2f);
    if (PartInstalled[FirstTyre]->isVisible() && PartInstalled[SecondTyre]->isVisible())
        scheduleOnce(&Self::schedule_Move_Bg, 2);
}

void Phase4_View2_Make_Car::fitPart(int part) {
    // Has to precede install, which parks the ring whose position is read here.
    ParticleLayer->ResetParticle(part == TailLight, TargetMarker1->position(), 0);
    install(part, part);
    setTouchOff();
    if (part == Windows) PartInstalled[Seats]->setVisible(false);
    sendForNextPart(part);
}

// The order of the tests matters. Chassis and tyres never come here, so "below Engine" means the
// parts from the body to the windows, and the last branch is the tail light alone.
void Phase4_View2_Make_Car::sendForNextPart(int fitted) {
    const auto moveOnAfter = [this](float seconds) { scheduleOnce(&Self::schedule_Move_Bg, seconds); };
    const auto enableAfter = [this](float seconds) { scheduleOnce(&Self::viewEnabled, seconds); };

    if (fitted == Seats) {
        crane_Go();
        moveOnAfter(2);
    } else if (fitted == Accessories) {
        moveOnAfter(2);
        enableAfter(3);
    } else if (fitted < Engine) {
        moveCrane(1, -850);
        // Body and wheel covers hang from cranes 1 and 3, as crane 2 has already left with the
        // scrap.
        if (fitted <= WheelCovers) moveCrane(3, -850);
        if (fitted != Body) playCraneSound();
        scheduleOnce(&Self::crane_Come, 4);
        enableAfter(3);
    } else if (fitted == Engine) {
        moveCrane(1, -850);
        playCraneSound();
        moveOnAfter(2);
        enableAfter(2);
    } else if (fitted < TailLight) {
        // The next part is the next number, and all of these come up on lift 3.
        putOnLift(fitted + 1, 500);
        raiseLift(3, fitted + 1, 1);
        enableAfter(fitted == Bonnet ? 5 : 1);
    } else {
        moveOnAfter(0.5f);
        scheduleOnce(&Self::ViewStart, 1);
        // By then the praise, due after 1 second, has been heard and the line has had time to move
        // towards PaintStation.
        scheduleOnce(&Self::StartColor, 7);
    }
}

// ---- The rings

void Phase4_View2_Make_Car::indication_Position(Point point, int which) {
    Sprite& marker = which == 1 ? *TargetMarker1 : *TargetMarker2;
    marker.setVisible(true);
    marker.setPosition(point);
}

void Phase4_View2_Make_Car::hide_Indication() {
    for (const Ref<Sprite>& marker : {TargetMarker1, TargetMarker2}) {
        marker->setVisible(false);
        marker->setPosition(Parked);
    }
}
