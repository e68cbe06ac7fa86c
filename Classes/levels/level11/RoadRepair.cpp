// The road repair of level 11: the child stands the crane on its legs, fetches the loose block and lays it in the gap.
#include "kit/Rope.h"
#include "levels/level11/Phase11_View1_CarMove.h"

namespace {

// The arm's rotation.
constexpr float Raised = 350, Level = 360;

// Where the arm's two sliding sections stand, in its own space.
constexpr float MiddleStowed = 594, MiddleOut = 830;
// On the way out both sections slide together until the middle one is out, then the tip goes on
// alone to TipOverBlock. On the way back the tip starts alone, and the middle one joins it from
// TipTakesMiddle.
constexpr float TipStowed = 717, TipOverGap = 794, TipTakesMiddle = 1000, TipOverBlock = 1080;

struct Stroke {
    Point from, to;
};

/// How the hand shows a drag, measured from the arm's tip or, for the last, from the hook's end.
struct DragHint {
    // Where no retry is given, it is the same stroke as the first.
    Stroke first;
    Stroke retry = first;
};

// Indexed by RepairStep - RaiseArm, so the rows must keep the order of the steps from RaiseArm to
// StowHook, one for each.
constexpr DragHint DragHints[] = {
    {{{-250, 0}, {-250, 100}}},                           // raise the arm
    {{{-250, 0}, {-150, 20}}, {{-350, 0}, {-150, 20}}},   // extend it
    {{{-350, 0}, {-350, -100}}},                          // lower it onto the block
    {{{-350, 0}, {-350, 100}}},                           // lift the block
    {{{-350, 0}, {-450, 20}}, {{-350, 0}, {-450, -20}}},  // retract the arm
    {{{-250, 0}, {-250, -100}}},                          // lower the block into the gap
    {{{-350, 100}, {-450, 100}}},                         // swing the hook back
};

Point ringAt(float x, float y) { return at(isIphone5 ? x + 16 : x, y); }

// One step is 5 design units, and a negative count slides the section back in.
void slide(Node& section, float steps) { section.setX(section.x() + by(5 * steps, 0).x); }

}  // namespace

// ---- Layout

void Phase11_View1_CarMove::buildRepairSet() {
    const Scale acrossTheScreen{isIphone5 ? 1.2f : 1, 1};
    // Everything here is built at scale 0 and stays out of sight until StartCarne.
    RepairLayer = addLayer(this, {}, {.scale = 0});
    addSprite(RepairLayer, "phase11_View2_background.png", at(512, 384), {.scale = acrossTheScreen});
    CutRoadSprite = addSprite(RepairLayer, "Phase11_cut_road.png", at(513, 300), {.scale = acrossTheScreen});
    RoadBlockSprite = addSprite(RepairLayer, "Phase11_un_fit_road.png", at(864, 301));
    addSprite(RoadBlockSprite, "Phase11_rope.png", RoadBlockSprite->localBox().centre());

    // Chassis and crane are separate layers, so whatever moves one has to move the other by the
    // same amount.
    ChassisLayer = addLayer(this, at(-410, 0), {.scale = 0});
    const Chassis chassis = addShadowedChassis(ChassisLayer, StreetShift);
    ChassisWheels = chassis.wheels;
    addSmoke(chassis.cab, {499, 227});
    buildCrane();
}

void Phase11_View1_CarMove::buildCrane() {
    CraneLayer = addLayer(this, at(-230, 40), {.scale = 0});
    addSprite(CraneLayer, cranePicture(1), at(417, 298), {.z = 3});
    addSprite(CraneLayer, cranePicture(2), at(315, 378), {.z = 5});
    addSprite(CraneLayer, cranePicture(31), at(189, 239), {.z = 7});
    LegSpriteA = addSprite(CraneLayer, cranePicture(61), at(485, 219), {.z = 7});
    LegSpriteB = addSprite(CraneLayer, cranePicture(61), at(189, 219), {.z = 7});
    addSprite(CraneLayer, cranePicture(31), at(485, 239), {.z = 7});

    // The anchor is the arm's pivot: the arm turns about a point a fifth of the way along it.
    ArmSprite =
        addSprite(CraneLayer, "ph11_crane_car_part_4_Changed.png", at(316, 472), {.z = 3, .anchor = Point{0.2f, 0.5f}});
    addSprite(ArmSprite, cranePicture(5), {320, 2}, {.z = 4});
    // Both sections are children of the arm, not of each other. They turn with it, but each has to
    // be slid on its own.
    ArmMiddleSprite = addSprite(ArmSprite, cranePicture(7), {MiddleStowed, 79}, {.z = -1});
    ArmTipSprite = addSprite(ArmSprite, cranePicture(8), {TipStowed, 63}, {.z = -2});

    const Hook hook = addHook(ArmTipSprite, {274, 36});
    HookHolderSprite = hook.holder;
    HookSprite = hook.cable;
    HookEndSprite = hook.end;
    // The block on the hook is a second sprite, hung from the cable so that it follows every move
    // of the arm. It is swapped with RoadBlockSprite when the arm reaches the block.
    CarriedBlockSprite = addSprite(HookSprite, "Phase11_un_fit_road.png", {20, -30}, {.z = -1, .scale = 1.5f});
    CarriedRopeSprite = addSprite(HookSprite, "Phase11_rope.png", {20, -18}, {.z = -1, .scale = 1.5f});
    CarriedRopeUpSprite = addSprite(HookSprite, "Phase11_rope_up.png", {20, -17}, {.z = 15, .scale = 1.5f});
    showCarriedBlock(false);
}

void Phase11_View1_CarMove::StartCarne() {
    run(sequence(say("AW THE ROAD IS BROKEN HERE .mp3", 2.5f), say("TIME TO REPAIR IT .mp3", 2.8f)));
    for (const Ref<Node>& gone : nodes(JoystickKnob, JoystickBase, VehicleSkeleton)) gone->setVisible(false);
    ChassisLayer->setScale(0.7f);
    CraneLayer->setScale(0.7f);
    RepairLayer->setScale(1);
    // Leaves NotStarted, which until now has kept all touches away from the repair.
    DragMode = NoDrag;
    ringLegs();
}

// ---- Touches

void Phase11_View1_CarMove::onTouchesBegan(const Touches& touches) {
    DriveJoystick::onTouchesBegan(touches);
    // Turns away touches before the repair has started, when the leg sprites may not even exist,
    // and a further finger during a drag.
    if (DragMode != NoDrag) return;

    const Point finger = touches.front().location;
    const bool isOnALeg = LegSpriteA->holds(finger) || LegSpriteB->holds(finger);
    if (RepairStep == LowerLegs && isOnALeg) {
        lowerLegs();
    } else if (RepairStep == FreeHook && area(530, 340, 200, 200).contains(TouchPoint)) {
        freeHook();
    } else if (canStartDrag()) {
        playSound("Tap button.mp3");
        HintLayer->HideHint();
        // RaiseArm is 2, so its drag is 3. The number matches only while that step lasts.
        DragMode = RepairStep + 1;
        DragStart = TouchPoint;
    } else if (RepairStep == RaiseLegs && isOnALeg) {
        raiseLegsAndLeave();
    }
}

void Phase11_View1_CarMove::onTouchesMoved(const Touches& touches) {
    DriveJoystick::onTouchesMoved(touches);
    // finishStep resets DragMode to 0, which RepairStep + 1 never equals, so the rest of a stroke
    // that has finished its step does nothing and the next one needs a new touch.
    if (DragMode != RepairStep + 1) return;

    const Point moved = TouchPoint - DragStart;
    // DragStart moves only with progress. If the finger rises from 200 to 210 and falls back to
    // 205, raising goes on only once it is above 210 again.
    const auto advances = [this](bool isTheRightWay) {
        if (isTheRightWay) DragStart = TouchPoint;
        return isTheRightWay;
    };
    switch (RepairStep) {
        case RaiseArm:
        case LiftBlock:
            if (advances(moved.y > 0)) raiseArm();
            break;
        case ReachBlock:
        case LayBlock:
            if (advances(moved.y < 0)) lowerArm();
            break;
        // The sliding drags are called even when the finger goes the wrong way: they play their
        // sound but do not move the arm.
        case ExtendArm: return extendArm(advances(moved.x > 0));
        case RetractArm: return retractArm(advances(moved.x < 0));
        case StowHook:
            if (advances(moved.x < 0)) stowHook();
    }
}

void Phase11_View1_CarMove::onTouchesEnded(const Touches& touches) {
    DriveJoystick::onTouchesEnded(touches);
    if (DragMode != RepairStep + 1) return;
    log("Check..%d", DragMode);
    // The finger was lifted before the step was done. The arm keeps what it has gained, and the
    // hand shows the drag again, with the retry stroke.
    DragMode = NoDrag;
    showDrag(0, true);
}

void Phase11_View1_CarMove::finishStep(int nextStep, Point burst) {
    RepairStep = nextStep;
    DragMode = NoDrag;
    burstAt(burst, 0.1f);
    // A second without touch lets the burst and the leg moves finish, and keeps a hasty tap from
    // counting for the next step.
    setTouchEnabled(false);
    scheduleOnce(&Self::ViewEnabled, 1);
}

// ---- The taps

void Phase11_View1_CarMove::ringLegs() {
    HintLayer->RoundHint(ringAt(260, 332), 0.1f);
    SecondHintLayer->RoundHint(ringAt(55, 332), 0.1f);
}

// The crane rises by as much as its legs drop.
void Phase11_View1_CarMove::shiftLegs(float drop, int nextStep) {
    playSound("Tap button.mp3");
    HintLayer->HideRoundHint();
    SecondHintLayer->HideRoundHint();
    // A negative drop reverses both moves: -30 draws the legs up and lets the crane down again.
    for (const Ref<Sprite>& leg : {LegSpriteA, LegSpriteB}) leg->run(moveBy(1, by(0, -drop)));
    for (const Ref<Layer>& half : {ChassisLayer, CraneLayer}) half->run(moveBy(1, by(0, drop)));
    finishStep(nextStep, TouchPoint);
}

void Phase11_View1_CarMove::lowerLegs() {
    shiftLegs(30, FreeHook);
    // Set after shiftLegs, which hides the rings on both hint layers.
    HintLayer->RoundHint(ringAt(580, 419), 1);
}

void Phase11_View1_CarMove::freeHook() {
    playSound("Tap button.mp3");
    HintLayer->HideRoundHint();
    HookSprite->run(easeBounceOut(rotateTo(2, 0)));
    // This step is a tap, but what follows is the first drag, so finishDrag is used to go on to
    // RaiseArm and show its stroke.
    finishDrag(250);
}

void Phase11_View1_CarMove::raiseLegsAndLeave() {
    shiftLegs(-30, Repaired);
    // The legs are up after 1 second. The crane leaves at 2, together with the call that ends the
    // trip.
    for (const Ref<Layer>& half : {ChassisLayer, CraneLayer}) half->run(after(2, moveBy(5, by(1200, 0))));
    scheduleOnce(&Self::ViewCompleted, 2);
}

// ---- The drags

Point Phase11_View1_CarMove::onCrane(const Node& space, Point point) const {
    // Goes by way of world points, which takes in the layer's offset and its scale of 0.7.
    return CraneLayer->toLocal(space.toWorld(point));
}

// In the crane's space. The offsets of the hand and the bursts allow for its being used in this layer's.
Point Phase11_View1_CarMove::armTip() const { return onCrane(*ArmSprite, ArmTipSprite->position()); }

bool Phase11_View1_CarMove::canStartDrag() const {
    const Point finger = onCrane(*this, TouchPoint);
    // The arm can be seized anywhere to raise it for the first time. For the later arm drags the
    // touch area is measured from the tip, and so follows it as the arm slides out and in.
    if (RepairStep == RaiseArm) return ArmSprite->box().contains(finger);
    if (RepairStep == StowHook) return area(530, 240, 250, 250).contains(TouchPoint - wideShift());
    return RepairStep > RaiseArm && RepairStep < StowHook && area(0, -200, 200, 300).contains(finger - armTip());
}

void Phase11_View1_CarMove::showDrag(float wait, bool isRetry) {
    const DragHint& hint = DragHints[RepairStep - RaiseArm];
    const auto [from, to] = isRetry ? hint.retry : hint.first;
    const Point origin = RepairStep == StowHook ? onCrane(*HookSprite, HookEndSprite->position()) : armTip();
    HintLayer->OneWayHintAnimation(wait, origin + at(from), origin + at(to), -1, 1);
}

// Goes on to the next drag.
void Phase11_View1_CarMove::finishDrag(float burstLeftOfTip) {
    // The burst's place is worked out and RepairStep moved on before showDrag picks the stroke, so
    // the hand shows the next drag. Not for use from StowHook, after which DragHints has no row.
    finishStep(RepairStep + 1, armTip() - by(burstLeftOfTip, 0));
    showDrag(1);
}

void Phase11_View1_CarMove::playDragSound(const std::string& file) {
    // Touch moves come in quick succession. While the flag is up they start no new sound, so it is
    // restarted at most once in 0.6 seconds.
    if (IsDragSoundArmed) return;
    IsDragSoundArmed = true;
    DragSoundId = playSound(file);
    scheduleOnce(&Self::SetSound, 0.6f);
}

void Phase11_View1_CarMove::SetSound() {
    stopSound(DragSoundId);
    IsDragSoundArmed = false;
}

// The rotation that the finger asks for: the arm is level while the finger is 10 degrees above the horizontal.
float Phase11_View1_CarMove::armAngle() const { return bearing(TouchPoint - ArmSprite->position()) + 280; }

void Phase11_View1_CarMove::turnArm(float degrees) {
    ArmSprite->setRotation(degrees);
    HookSprite->stopAllActions();  // it may still be swinging free
    // The cable hangs from the arm, so turning it back by the same angle keeps it upright.
    HookSprite->setRotation(-degrees);
}

void Phase11_View1_CarMove::raiseArm() {
    const float angle = armAngle();
    // Smaller angles are higher. A finger that asks for more than 360 is below the level arm and
    // does not move it.
    if (angle > Level) return;
    playDragSound("truck air cylinder body up.mp3");
    // Stops the arm at 350 however high the finger goes. At 355 the arm follows and the drag goes
    // on; at 348 it stands at 350 and the step is done.
    turnArm(std::max(angle, Raised));
    if (angle >= Raised) return;

    const bool isLoaded = RepairStep == LiftBlock;
    playSound(isLoaded ? "THAT'S PERFECT .mp3" : "BE CAREFUL.mp3");
    finishDrag(isLoaded ? 350 : 250);
}

void Phase11_View1_CarMove::lowerArm() {
    const float angle = armAngle();
    // The reverse of raiseArm: the arm waits until the finger has come down to 350, follows it to
    // 360, and beyond that the step is done.
    if (angle < Raised) return;
    playDragSound("truck air cylinder body up.mp3");
    if (angle <= Level) return turnArm(angle);

    // 0 is the same position as Level.
    turnArm(0);
    // The same movement serves twice. Over the loose block the hook takes it up; over the gap the
    // block disappears from the hook and the road picture becomes whole.
    if (RepairStep == ReachBlock) {
        showCarriedBlock(true);
        RoadBlockSprite->setVisible(false);
        playSound("PLACE THE BLOCK OF ROAD PROPERLY .mp3");
        finishDrag(350);
    } else {
        showCarriedBlock(false);
        CutRoadSprite->setImage("Phase11_full_road.png");
        finishDrag(250);
    }
}

void Phase11_View1_CarMove::extendArm(bool isOutwards) {
    playDragSound("Truck dumper part drag.mp3");
    if (isOutwards) {
        // From 594, the middle section stops after 48 steps of 5, at 834, since the test is made
        // before each step.
        if (ArmMiddleSprite->x() < MiddleOut) {
            slide(*ArmMiddleSprite, 1);
        } else {
            log("Ge pos %f", ArmTipSprite->x());
        }
        slide(*ArmTipSprite, 1);
    }
    if (ArmTipSprite->x() <= TipOverBlock) return;
    // Steps of 5 from 717 overshoot to 1082, so the tip is set back to exactly 1080.
    ArmTipSprite->setX(TipOverBlock);
    playSound("WELL DONE .mp3");
    finishDrag(350);
}

void Phase11_View1_CarMove::retractArm(bool isInwards) {
    playDragSound("Truck dumper part drag.mp3");
    if (isInwards) {
        // The first 16 steps from 1080 move the tip alone. At 1000 the middle section starts to
        // come in with it.
        if (ArmTipSprite->x() <= TipTakesMiddle) {
            slide(*ArmMiddleSprite, -1);
            log("Ge pos %f", ArmTipSprite->x());
        }
        slide(*ArmTipSprite, -1);
    }
    if (ArmTipSprite->x() >= TipOverGap) return;
    // Reached from 790, the first step below the mark. The arm is not fully in yet, as the block
    // has to hang over the gap; stowHook brings the sections home.
    ArmTipSprite->setX(TipOverGap);
    playSound("YOU GOING GOOD .mp3");
    finishDrag(250);
}

void Phase11_View1_CarMove::showCarriedBlock(bool isCarried) {
    for (const auto& load : {CarriedBlockSprite, CarriedRopeSprite, CarriedRopeUpSprite}) load->setVisible(isCarried);
}

// The finger must be no higher than the cable's top, on either side: a child takes the hook itself and pulls it left.
void Phase11_View1_CarMove::stowHook() {
    const Point span = onCrane(*this, TouchPoint) - onCrane(*HookHolderSprite, HookSprite->position());
    // The bearing counts from straight up: a finger level with the cable's top gives 90 and
    // passes, one at 45 is too high.
    if (std::abs(bearing(span)) < 80) return;
    ArmTipSprite->run(moveTo(0.5f, {TipStowed, ArmTipSprite->y()}));
    ArmMiddleSprite->run(moveTo(0.5f, {MiddleStowed, ArmMiddleSprite->y()}));
    HookSprite->setRotation(27);
    ringLegs();
    // Calls finishStep itself, since the numbers jump from StowHook to RaiseLegs and a tap on the
    // ringed legs comes next, not a drag.
    finishStep(RaiseLegs, at(528, 344));
}
