#include "kit/DriveJoystick.h"

namespace {

constexpr Point KnobRest{961, 132};
constexpr float KnobFollows = 0.3f;
constexpr float StartLine = 950, UpLine = 140, DownLine = 120;
constexpr float SteeringTick = 0.01f;
constexpr float SecondsUntilHandReturns = 4;

}  // namespace

void DriveJoystick::addExhaust(const Ref<Node>& vehicle, Point position, Scale scale) {
    ExhaustParticles =
        addParticles(vehicle, "boatBubbles1.plist", position, {.z = -100, .scale = scale, .hidden = true});
}

void DriveJoystick::addJoystick(DriveSceneParams params, int z) {
    Drive = std::move(params);
    JoystickLayer = addLayer(this, at(-50, 0) + wideShift(), {.z = z});
    JoystickBase = addSprite(JoystickLayer, "joystick.png", at(958, 128));
    JoystickKnob = addSprite(JoystickLayer, "joystick-ball.png", at(KnobRest));
}

// Only now is it known where the scene has put itself on a wide phone.
void DriveJoystick::onEnter() {
    JoystickLayer->setPosition(JoystickLayer->position() + shiftOntoScreen(*JoystickBase));
    if (!Blocked) HintLayer->BlinkHint(handOnKnob());
}

Point DriveJoystick::handOnKnob() const {
    return HintLayer->toLocal(JoystickLayer->toWorld(at(KnobRest))) + by(25, -40);
}

void DriveJoystick::block() {
    Blocked = 1;
    fadeChildrenOut(*JoystickLayer, 0.5f);
}

bool DriveJoystick::isOnJoystick(const Touches& touches) const {
    return !Blocked && JoystickBase->holds(touches.front().location);
}

void DriveJoystick::onTouchesBegan(const Touches& touches) {
    if (!isOnJoystick(touches)) return;
    HintLayer->HideHint();
    playSound("Tap button.mp3");
}

void DriveJoystick::onTouchesMoved(const Touches& touches) {
    if (!isOnJoystick(touches)) return;
    const Point finger = JoystickLayer->toLocal(touches.front().location);
    const Point knob = at(KnobRest) + (finger - at(KnobRest)) * KnobFollows;
    JoystickKnob->setPosition(knob);
    log("Joy Stick: %f  , %f ", knob.x, knob.y);

    steer(&DriveJoystick::CarUp, knob.y >= UpLine * DesignScaleY());
    steer(&DriveJoystick::CarDown, knob.y <= DownLine * DesignScaleY());
    if (knob.x >= StartLine * DesignScaleX() && !IsDriving) start();
    if (knob.x <= StartLine * DesignScaleX() && IsDriving) {
        brake(Drive.clearTracksBeforeKnobBrake, Drive.hideExhaustOnKnobBrake);
    }
}

void DriveJoystick::onTouchesEnded(const Touches&) {
    if (Drive.showPanelOnRelease) showPanelButtons();
    if (Drive.stopLoopOnEveryRelease) stopSound(DriveSoundId);

    if (IsDriving && !Blocked) {
        pullUp();
    } else if (Drive.releaseMode == RecentreAlways) {
        IsDriving = false;
        stopDriveSound();
    }
    if (Drive.releaseMode != RecentreWhenDriving) recentreKnob();
    // A child who has only tapped the knob, or has stopped on the way, would have nothing to go by.
    if (!Blocked && !HintLayer->HintHand->isRunningActions())
        HintLayer->BlinkHint(handOnKnob(), SecondsUntilHandReturns);
    log("POSX*%0.0f,POSY*%0.0f", TouchPoint.x, TouchPoint.y);
}

void DriveJoystick::start() {
    IsDriving = true;
    // A finger that slid onto the joystick has not pressed it, and would drive on under the blinking hand.
    HintLayer->HideHint();
    if (Drive.clearTracksBeforeRun) Drive.vehicle->clearTracks();
    if (Drive.runTimeScale) Drive.vehicle->setTimeScale(*Drive.runTimeScale);
    Drive.vehicle->setAnimation(Drive.runTrack, Drive.runAnimation, Loop);
    startScrolling();
    if (ExhaustParticles && Drive.showExhaustOnStart) ExhaustParticles->setVisible(true);
    if (!IsDriveSoundPlaying) {
        IsDriveSoundPlaying = true;
        stopSound(DriveSoundId);
        DriveSoundId = playLoop(Drive.loopSound);
        if (Drive.startSound) playSound(*Drive.startSound);
    }
    onStart();
}

void DriveJoystick::brake(bool clearsTracks, bool hidesExhaust) {
    IsDriving = false;
    if (clearsTracks) Drive.vehicle->clearTracks();
    Drive.vehicle->setAnimation(Drive.runTrack, Drive.brakeAnimation, Once);
    stopScrolling();
    if (ExhaustParticles && hidesExhaust) ExhaustParticles->setVisible(false);
    stopDriveSound();
    onBrake();
}

void DriveJoystick::pullUp() {
    brake(Drive.clearTracksBeforeReleaseBrake, true);
    stopSteering();
    recentreKnob();
}

void DriveJoystick::stopDriveSound() {
    if (IsDriveSoundPlaying) stopSound(DriveSoundId);
    IsDriveSoundPlaying = false;
}

void DriveJoystick::steer(void (DriveJoystick::*tick)(), bool isPulled) {
    (isPulled && IsDriving) ? schedule(tick, SteeringTick) : unschedule(tick);
}

void DriveJoystick::recentreKnob() { JoystickKnob->setPosition(at(KnobRest)); }

void DriveJoystick::stopSteering() {
    unschedule(&DriveJoystick::CarUp);
    unschedule(&DriveJoystick::CarDown);
}

void DriveJoystick::CarUp() {
    const bool hasRoom = Drive.vehicle->y() < Drive.laneTop * DesignScaleY();
    if (hasRoom) Drive.vehicle->setY(Drive.vehicle->y() + 1);
    onSteerUp(hasRoom);
}

void DriveJoystick::CarDown() {
    if (Drive.vehicle->y() > Drive.laneBottom * DesignScaleY()) Drive.vehicle->setY(Drive.vehicle->y() - 1);
}

void DriveJoystick::CarRun() {
    for (const auto& [layer, step] : Drive.scrollLayers) layer->run(moveBy(ScrollTick, by(step, 0)));
    onScroll();
    for (const RoadEvent& event : Drive.roadEvents) {
        if (hasReached(event) && (event.guard ? event.guard() : !Blocked)) event.action();
    }
}

bool DriveJoystick::hasReached(const RoadEvent& event) const {
    const float mark =
        event.threshold * (event.scaled ? DesignScaleX() : 1) - (event.landmark ? event.landmark->x() : 0);
    const float road = Drive.roadLayer->x();
    return event.comparison == RoadEvent::Below ? road < mark : road <= mark;
}
