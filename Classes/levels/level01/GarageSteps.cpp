// The child's steps in the level 1 garage. Steps 3 and 10 wait for the lift switch, and step 5 is the close-up.
#include "kit/Rope.h"
#include "levels/level01/Phase1_View2_GarageView.h"

namespace {

/// How the loose pipe would have to lie to reach the finger. Pipe and valve stand alike on every screen, so one rule
/// serves all.
struct Reach {
    // Bearing from the pipe's anchor to the finger. It is not yet a rotation for the picture:
    // bendPipe subtracts 275 first.
    float angle;
    // The x scale at which the pipe would just span the distance to the finger, where 1 is its
    // full usable length.
    float stretch;
};

Reach reachOf(const Node& pipe, Point finger) {
    const Point span = finger - pipe.position();
    // The last 30 units of the picture are left out of the usable length. With a picture 430 wide
    // and by(30, 0).x equal to 30, a finger 100 away gives 100 / 400 = 0.25.
    return {.angle = bearing(span), .stretch = distance({}, span) / (pipe.contentSize().width - by(30, 0).x)};
}

// Both ends count, so a bearing of exactly -65 still reaches the valve.
bool isWithin(float value, float least, float most) { return value >= least && value <= most; }

}  // namespace

// These steps do not start themselves. Truck_Idle_Animation sets Step to 1 when the truck has
// stopped, and Tire_Indication sets it to 4 after the lift has gone up.
void Phase1_View2_GarageView::addGarageSteps() {
    // Open the truck's ramp, and let the car down.
    addStep({.step = 1, .handler = Began, .hitTest = touches(Ladder), .onHit = [this] { openRamp(); }, .nextStep = 2});
    // The target is the hint ring itself, which openRamp has put up, so whatever leads into a ring
    // step must place the ring first.
    addStep({.step = 2,
             .handler = Began,
             .hitTest = touchesRing(),
             .onHit = [this] { lowerCarFromTruck(); },
             .nextStep = 3});

    // Take the flat tyre off, and put it back after the close-up.
    addStep({.step = 4, .handler = Began, .hitTest = touchesRing(), .onHit = [this] { takeTyreOff(); }, .nextStep = 5});
    addStep({.step = 6, .handler = Began, .hitTest = touchesRing(), .onHit = [this] { putTyreBack(); }, .nextStep = 7});
}

void Phase1_View2_GarageView::openRamp() {
    log("heerr intersect");
    popRing();
    setTouchOff();
    // Three pictures at 0.5 s each take 1.5 s. Touch stays off for the same time, so the car
    // cannot be sent down a ramp that is still opening.
    Ladder->run(animate(numbered("Ladder_%d.png", 1, 3), 0.5f));
    HintLayer->RoundHint(at(472, 522), 1.5f);
    run(after(1.5f, say("BRING THE CAR DOWN .mp3", 2)));
    touchOnAfter(1.5f);
}

void Phase1_View2_GarageView::takeTyreOff() {
    popRing();
    FlatTyre->run(sequence(easeBackOut(resizeTo(0.3f, 1.05f)), resizeTo(0.3f, 1),
                           changeImage("ph1_garage_car_Normal_Tyre.png", 0.1f),
                           spawn(easeBounceOut(moveBy(0.3f, by(0, -10))), easeBounceOut(resizeTo(0.3f, 1.4f)),
                                 sound("Tyre out Pop.mp3", 2))));
    run(say("TIME TO CHANGE THE TIRE .mp3", 1.8f));
    // The tyre's sequence lasts 0.3 + 0.3 + 0.1 + 0.3 = 1 s, and the close-up opens as it ends.
    // Change the two together.
    scheduleOnce(&Self::Tyre_Zoom_Layer_Open, 1);
    showsViewsIn(1, {CloseUpLayer});
}

void Phase1_View2_GarageView::putTyreBack() {
    popRing();
    setTouchOff();
    FlatTyre->stopAllActions();
    // The targets are absolute, so the 10 unit drop and the 1.4 scale from takeTyreOff are undone
    // wherever the tyre was left. Touch returns only at the end of the sequence, and that is what
    // sets off step 7.
    FlatTyre->run(sequence(changeImage("ph1_garage_car_Punchered_Tyre_1.png", 0.2f),
                           spawn(easeBounceOut(moveTo(0.3f, at(718, 248))), easeBounceOut(resizeTo(0.3f, 1)),
                                 sound("tyre put back.mp3", 1)),
                           set_touch_on()));
}

// ---- The air pump

void Phase1_View2_GarageView::addAirPumpSteps() {
    addStep({.step = 7, .onTouchOn = [this] { offerAirPump(); }, .nextStep = 8});
    // The guard refuses the pipe while it is still sliding in, since reachOf measures from its
    // position and needs it at rest.
    addStep({.step = 8,
             .handler = Began,
             .guards = [this] { return !LoosePipe->isRunningActions(); },
             .hitTest = touches(LoosePipe),
             .onHit = [this] { pickUpPipe(); },
             .nextStep = 9});
    // Letting go before the valve is reached falls back to step 8, so the child must pick the pipe
    // up again before it bends.
    addStep({.step = 9,
             .handler = Moved,
             .onMove = [this] { bendPipe(); },
             .hitTest = [this](const Finger&) { return pipeReachesValve(); },
             .onHit = [this] { pumpUpTyre(); },
             .nextStep = 10,
             .onRelease = [this] { letPipeGo(); },
             .backStep = 8});
}

void Phase1_View2_GarageView::offerAirPump() {
    playSound("FILL SOME AIR IN IT .mp3");
    HintAnimation::setScalingEffect(Pump);
    // Each part jumps 400 units to the right and slides back the same distance, so it comes to
    // rest at its layout position.
    for (const Ref<Sprite>& part : {LoosePipe, Pump}) {
        part->setVisible(true);
        part->setPosition(part->position() + by(400, 0));
        part->run(moveBy(1, by(-400, 0)));
    }
    HintLayer->BlinkHint(at(870, 209));
}

void Phase1_View2_GarageView::pickUpPipe() {
    hidePanel();
    playSound("Tap button.mp3");
    HintLayer->HideHint();
    HintLayer->RoundHint(at(581, 335));
    HintAnimation::StopScalingEffect(Pump);
}

void Phase1_View2_GarageView::letPipeGo() {
    showPanel();
    HintLayer->HideRoundHint();
    HintAnimation::setScalingEffect(Pump);
    // The pipe stays as it was left, so the fingertip goes to wherever its middle is now.
    HintLayer->BlinkHint(LoosePipe->box().centre() + by(28, -42));
}

void Phase1_View2_GarageView::bendPipe() {
    const auto [angle, stretch] = reachOf(*LoosePipe, TouchPoint);
    log("Rotation %f", angle);
    log("ScaleOfImage %f", stretch);
    // Angle and stretch are limited separately, so a finger outside one range can still change the
    // other. A bearing of -70 gives a rotation of -70 - 275 = -345, which looks the same as 15
    // degrees.
    if (isWithin(angle, -120, 15)) LoosePipe->setRotation(angle - 275);
    if (isWithin(stretch, 0.2f, 0.7f)) LoosePipe->setScaleX(stretch);
}

// This measures the finger afresh instead of reading the pipe's rotation and scale, so the answer
// does not depend on what bendPipe last accepted.
bool Phase1_View2_GarageView::pipeReachesValve() const {
    const auto [angle, stretch] = reachOf(*LoosePipe, TouchPoint);
    return isWithin(angle, -75, -65) && isWithin(stretch, 0.15f, 0.3f);
}

void Phase1_View2_GarageView::pumpUpTyre() {
    HintLayer->HideRoundHint();
    setTouchOff();
    showPanel();
    // The pipe that bends is swapped for the one joined to the valve, which carries the puff
    // animation.
    LoosePipe->setVisible(false);
    JoinedPipe->setVisible(true);
    playSound("air pipe joint.mp3");
    loopId_ = playLoop("air fill with machine.mp3");

    // Two puffs travel down the pipe; each leaves the tyre rounder and the car more level.
    const auto puff = [](float lift) {
        // Four pictures at 0.3 s and a 0.3 s lift make one puff 1.5 s long. Two puffs take 3 s,
        // and the delays below for the pump, tyre, rim and car are counted from that.
        return sequence(animate(numbered("Ph1_garage_Pipe_%d.png", 2, 5), 0.3f),
                        spawn(animate({"Ph1_garage_Pipe_1.png"}, 0.3f), moveBy(0.3f, by(0, lift))));
    };
    // Only the height changes: the part keeps its x and drops to 242, level with the back wheel.
    const auto settle = [](const Node& part, const char* picture) {
        return spawn(moveTo(0.3f, {part.x(), at(0, 242).y}), changeImage(picture, 0.3f));
    };
    JoinedPipe->run(sequence(puff(isPhone() ? 3 : 5), puff(isPhone() ? 5 : 7), moveBy(0.3f, by(600, 0)),
                             call(this, &Self::Truck_MOving_Sound)));
    Pump->run(after(3, moveBy(0.3f, by(600, 0))));
    // This bob has no end of its own. It stops when Truck_MOving_Sound, called at the end of the
    // pipe's sequence, clears the pump's actions on its third call.
    Pump->run(forever(easeBounceOut(moveBy(0.2f, by(0, 5))), moveBy(0.2f, by(0, -5))));
    FlatTyre->run(after(1.2f, changeImage("ph1_garage_car_Punchered_Tyre_2.png", 0.3f), delay(1.2f),
                        settle(*FlatTyre, "ph1_garage_car_Normal_Tyre.png")));
    FlatRim->run(after(3, settle(*FlatRim, "ph1_garage_car_Wheel_Rim.png")));
    CarLayer->run(after(1.2f, rotateTo(0.3f, 1), delay(1.2f), rotateTo(0.3f, 0), say("YIPPIE THE CAR IS READY .mp3", 3),
                        say("BRING IT DOWN .mp3", 1.5f)));
    burstAt(at(585, 337), 3);

    GarageCommon->jump_Animation();
    GarageCommon->offerSwitch(LiftWay::Down);
    GarageCommon->SwitchPanelLayer->run(after(3.3f, Garage_View_Common::switchPanelComesIn()));
    // The hand appears 1 s after the switch panel starts to come in at 3.3 s.
    HintLayer->BlinkHint(GarageCommon->handOnSwitch(LiftWay::Down), 4.3f);
}
