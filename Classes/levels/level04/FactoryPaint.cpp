// Painting the car, and its way out of the factory.
#include "levels/level04/Phase4_View2_Make_Car.h"

namespace {

constexpr Point ToolHome{226, 120};
/// The car is done at the first stroke that finds this much paint on it.
constexpr int EnoughPaint = 200;
constexpr int PaintPerStroke = 2;
/// The mechanic's size once he has come down from the gallery.
constexpr float CloseBy = 0.37f;

}  // namespace

// ---- Painting

void Phase4_View2_Make_Car::addPaintSteps() {
    for (int colour = 1; colour <= ColourCount; ++colour) {
        addStep({.handler = Began,
                 .guards = [=, this] { return PaintPhase == Painting && colour != PaintColour; },
                 .hitTest = touches(Buckets[colour]),
                 .onHit = [=, this] { chooseColour(colour); }});
    }
    addStep({.handler = Moved,
             .guards = [this] { return PaintPhase == Painting && ToolGrabbed; },
             .carries = {{ColourTool}},
             .hitTest = touches(PaintBody),
             .onHit = [this] { rubPaintOn(); }});
}

void Phase4_View2_Make_Car::StartColor() {
    playSFX(19);
    HintAnimation::setScalingEffect(ColourTool);
    ColourTool->run(easeElasticOut(moveTo(1, at(ToolHome)), 2));
    HintAnimation::setScalingEffect(Buckets[PaintColour]);
    PaintPhase = Painting;

    CarLayer->setVisible(false);
    BareCar->setVisible(true);
    PaintBody->setVisible(true);
    PaintBody->setOpacity(0);
}

void Phase4_View2_Make_Car::grabTool() {
    hidePanel();
    PlayAnim(LooksAtPart);
    ToolGrabbed = true;
    HintAnimation::StopScalingEffect(ColourTool);
    playSound("Tap button.mp3");
}

// The brush stays where it is let go and asks to be taken again. From where that would go wrong, it goes home: off the
// screen, under the panel's buttons, or on the buckets, where a touch would wipe the paint off.
void Phase4_View2_Make_Car::letToolGo() {
    ToolGrabbed = false;
    if (PaintPhase != Painting) return;
    if (!area(0, 150, DesignSize.width, 500).contains(ColourTool->box().centre()))
        ColourTool->setPosition(at(ToolHome));
    HintAnimation::setScalingEffect(ColourTool);
}

void Phase4_View2_Make_Car::chooseColour(int colour) {
    hidePanel();
    playSound("Tap button.mp3");
    HintAnimation::StopScalingEffect(Buckets[PaintColour]);
    PaintColour = colour;
    HintAnimation::setScalingEffect(Buckets[PaintColour]);

    ColourTool->setImage(numbered("phase4ColorTool_%d.png", colour));
    burstAt(ColourTool->position() + by(-50, 70));
    PaintBody->setImage(numbered("phase4_paint_car_%d.png", colour));
    PaintBody->setOpacity(0);
}

void Phase4_View2_Make_Car::rubPaintOn() {
    if (!PaintSoundBusy) {
        PaintSoundBusy = true;
        playSound("paint sound.mp3");
        scheduleOnce(&Self::SetSound, 0.2f);
    }
    if (PaintBody->opacity() >= EnoughPaint) return finishPaint();
    PaintBody->setOpacity(PaintBody->opacity() + PaintPerStroke);
}

void Phase4_View2_Make_Car::finishPaint() {
    PaintPhase = Painted;
    PaintBody->setOpacity(255);
    BareCar->setVisible(false);
    PlayAnim(Praises);
    burstAt(BareCar->position());
    HintAnimation::StopScalingEffect(Buckets[PaintColour]);
    ColourTool->run(easeElasticIn(moveTo(1, {at(-300, 0).x, ColourTool->y()}), 2));

    // From here on the car tilts about its rear end.
    PaintBody->setAnchor({0, 0});
    PaintBody->setPosition(PaintBody->position() - by(297, 113));
    scheduleOnce(&Self::schedule_Move_Bg, 2);
    scheduleOnce(&Self::leaveTheLine, 2);
}

// ---- The way out

void Phase4_View2_Make_Car::StartCar() {
    run(sequence(say("IT LOOKS SO ATTRACTIVE .mp3", 3), say("THE CAR IS READY TO GO OFF THE ROAD .mp3", 4)));
    for (const Ref<Sprite>& wheel : PaintedCarWheels) wheel->run(forever(rotateBy(0.1f, 20)));
    OneShotSoundId = playLoop("Car sound.mp3");
}

// The car rolls to the end of the line and down the ramp.
void Phase4_View2_Make_Car::leaveTheLine() {
    StartCar();
    TestDriver->run(fadeIn(0.3f));
    FrontMechanic->clearTracks();
    perform(*FrontMechanic, {"jump_2", "jump_2", "jump_2"});
    FrontMechanic->run(after(9, moveTo(3, at(-200, 0))));
    AssemblyStrip->run(moveTo(12, at(-3990, 0)));
    PaintBody->run(after(3, rotateTo(5, 8), rotateTo(4, 0)));
    PaintBody->run(after(3, moveBy(3.5f, by(0, 4)), moveBy(1.5f, by(0, -20)), moveBy(3.5f, by(0, -60)),
                         moveBy(3.5f, by(300, -20))));
    scheduleOnce(&Self::setCar, 15);
}

// The car stops, and the mechanic walks up to see it off.
void Phase4_View2_Make_Car::setCar() {
    showMechanicWalking(true);
    resize(*FrontMechanic, CloseBy);
    resize(*WalkingMechanic, {-CloseBy, CloseBy});
    FrontMechanic->run(sequence(place(at(3600, 150)), moveBy(4, by(650, 0)), show()));
    WalkingMechanic->run(sequence(place(at(3600, 150)), moveBy(4, by(650, 0)), hide()));
    for (const Ref<Sprite>& wheel : PaintedCarWheels) wheel->stopAllActions();
    unschedule(&Self::IdelAnimation);
    SetSound();
    scheduleOnce(&Self::ViewCompelete, 3);
}

void Phase4_View2_Make_Car::ViewCompelete() {
    bigBurst();
    SettingLayer->Next_Button_Highlight();
    run(after(0.01f, say("18. by by & talking 5 when car go.mp3", 3), say("15. happy jumping & talking 3.mp3", 4)));
    FrontMechanic->clearTracks();
    perform(*FrontMechanic, {"talking", "jump_2", "jump_2", "jump_2", "idel_EB"}, Loop);
    // A car that has gone is not heard.
    PaintBody->run(after(5, moveBy(3, by(1500, 0)), call(this, &Self::SetSound)));
    scheduleOnce(&Self::StartCar, 5);
}
