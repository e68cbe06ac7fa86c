// The laser. A tap on the gun copies an outline into the canvas; the gun then travels along it by itself, and an
// eraser that travels with it wipes the outline away.
#include <span>

#include "levels/level04/Phase4_View2_Make_Car.h"

namespace {

/// Round the body, and from waypoint 38 on round its door opening.
constexpr Point CutDots1[] = {
    {780, 540}, {768, 571}, {747, 595}, {707, 600}, {674, 583}, {659, 555}, {657, 533}, {600, 533}, {550, 533},
    {500, 533}, {450, 533}, {400, 533}, {395, 565}, {377, 592}, {348, 603}, {316, 599}, {288, 580}, {276, 558},
    {272, 538}, {242, 541}, {233, 567}, {234, 598}, {254, 622}, {283, 643}, {316, 665}, {351, 685}, {395, 700},
    {439, 707}, {493, 711}, {542, 706}, {583, 694}, {618, 669}, {652, 647}, {699, 640}, {751, 629}, {779, 618},
    {803, 585}, {805, 543}, {628, 538}, {575, 538}, {526, 538}, {475, 538}, {425, 538}, {403, 538}, {395, 567},
    {382, 588}, {366, 609}, {356, 628}, {345, 649}, {378, 676}, {428, 693}, {478, 700}, {529, 698}, {576, 686},
    {611, 661}, {640, 626}, {638, 585}};
/// A short stroke there and back.
constexpr Point LampHole[] = {{780, 597}, {736, 624}, {780, 598}};
/// Round the wheel covers.
constexpr Point CutDots2[] = {
    {750, 576}, {738, 613}, {698, 642}, {655, 613}, {639, 556}, {597, 555}, {549, 565}, {502, 565}, {458, 565},
    {416, 567}, {372, 568}, {361, 607}, {333, 631}, {290, 631}, {263, 604}, {255, 571}, {222, 586}, {215, 628},
    {242, 658}, {279, 675}, {323, 678}, {364, 660}, {391, 622}, {401, 584}, {438, 583}, {480, 583}, {525, 583},
    {571, 582}, {618, 582}, {628, 619}, {656, 647}, {698, 660}, {738, 647}, {773, 628}, {789, 591}, {773, 573}};

// One path of the laser. The timer and the moves share secondsPerWaypoint, and eraserDrop is how
// far below the path the eraser travels.
struct Cut {
    std::span<const Point> waypoints;
    float secondsPerWaypoint;
    float eraserDrop = 0;
};

/// One for each stage.
constexpr Cut Cuts[] = {{std::span(CutDots1).first(38), 0.2f},
                        {std::span(CutDots1).subspan(38), 0.2f},
                        {LampHole, 0.4f},
                        {CutDots2, 0.3f, 10}};

}  // namespace

Point Phase4_View2_Make_Car::firstWaypoint(int stage) { return at(Cuts[stage].waypoints.front()); }

// Starts the cut for the present stage. The outline goes into the canvas before the eraser gets to
// work, and DotIndex must be back at 0, since the last stage left it at the end of its own path.
void Phase4_View2_Make_Car::fireLaser() {
    if (CutStage == LampStage) playLoop("Factory ambiance.mp3");
    hidePanel();
    PlayAnim(WatchesLaser);
    playSound("Tap button.mp3");
    CutStarted[CutStage] = true;
    DotIndex = 0;
    clear_texture();

    WeldingParticles->restart();
    WeldingParticles->setPosition(firstWaypoint(CutStage));
    Eraser->setPosition(firstWaypoint(CutStage));
    schedule(&Self::startRender);
    HintAnimation::StopScalingEffect(LaserGun);
    // The lamp hole has three points and is cut by ready-made sequences; the longer paths are fed
    // point by point by a timer.
    if (CutStage == LampStage) {
        scheduleOnce(&Self::cutLampHole, 0.1f);
    } else {
        schedule(&Self::VisitDots, Cuts[CutStage].secondsPerWaypoint);
    }
    LaserSoundId = playLoop("laser cutting.mp3");
}

// One tick starts one leg, and the leg lasts as long as the timer's period, so the motion looks
// unbroken. Waypoint 0 is where the sparks already stand, so the first tick hardly moves anything.
// The body's 38 waypoints at 0.2 seconds take 7.6 seconds.
void Phase4_View2_Make_Car::VisitDots() {
    const auto& [waypoints, seconds, eraserDrop] = Cuts[CutStage];
    const Point next = at(waypoints[DotIndex]);
    for (const Ref<Node>& node : nodes(LaserGun, WeldingParticles, Eraser)) {
        // A late frame may leave a bit of the previous leg, which would pull against the new one.
        node->stopAllActions();
        node->run(moveTo(seconds, node == Eraser ? next - by(0, eraserDrop) : next));
    }
    // DotIndex now equals the size and must not be used as an index; finishStage() drops the timer
    // before another tick can do so.
    if (++DotIndex == waypoints.size()) finishStage();
}

void Phase4_View2_Make_Car::finishStage() {
    // For the body and the door these 0.2 seconds are the length of the last leg, which has only
    // just begun.
    stopLaser(0.2f);
    // The lamp stage has no case, because it ends through EndCutting() and not through
    // VisitDots().
    switch (CutStage) {
        case BodyStage:
            scheduleOnce(&Self::StartCutting, 0.5f);
            scheduleOnce(&Self::viewEnabled, 2);
            break;
        case DoorStage:
            // The stage must change before firstWaypoint() is used for the next tap. Here it
            // changes at once, after the body only in StartCutting().
            CutStage = LampStage;
            LaserGun->run(after(0.2f, moveTo(0.2f, firstWaypoint(LampStage))));
            scheduleOnce(&Self::ViewStart, 0.6f);
            scheduleOnce(&Self::viewEnabled, 2);
            break;
        case WheelCoverStage:
            playSFX(8);
            revealCutPart(WheelCovers);
            break;
    }
}

void Phase4_View2_Make_Car::StartCutting() {
    CutStage = DoorStage;
    LaserGun->setPosition(firstWaypoint(DoorStage));
    HintAnimation::setScalingEffect(LaserGun);
}

void Phase4_View2_Make_Car::cutLampHole() {
    const float seconds = Cuts[LampStage].secondsPerWaypoint;
    lockTouch();
    // There and back takes 0.8 seconds. The eraser sets out after 0.5, goes one way and arrives at
    // 0.9, well before EndCutting() at 2.
    for (const Ref<Node>& node : nodes(LaserGun, WeldingParticles))
        node->run(sequence(moveTo(seconds, at(LampHole[1])), moveTo(seconds, at(LampHole[2]))));
    Eraser->run(after(0.5f, moveTo(seconds, at(LampHole[1]))));
    scheduleOnce(&Self::EndCutting, 2);
}

// The lamp hole is the last of the three cuts on the body, so now the body part itself can appear.
void Phase4_View2_Make_Car::EndCutting() {
    stopLaser(0.1f);
    LaserGun->run(moveBy(2, by(600, 0)));
    revealCutPart(Body);
}

// The common end of all stages. The outline stays for clearAfter seconds and is then cleared
// whole, so the eraser need not have caught every bit of it.
void Phase4_View2_Make_Car::stopLaser(float clearAfter) {
    stopSound(LaserSoundId);
    lockTouch();
    WeldingParticles->stop();
    unschedule(&Self::VisitDots);
    unschedule(&Self::startRender);
    scheduleOnce(&Self::ResetFun, clearAfter);
}

// The finger that fired the gun may still be down, and with touch off its release, which brings the panel back, never
// comes.
void Phase4_View2_Make_Car::lockTouch() {
    setTouchOff();
    showPanel();
}

void Phase4_View2_Make_Car::revealCutPart(int part) {
    // From the lamp on to the wheel covers. After the wheel covers the stage is one past the end
    // of Cuts, so it must not be used as an index again.
    ++CutStage;
    Part[part]->setVisible(true);
    Part[part]->setOpacity(0);
    Part[part]->run(fadeIn(0.5f));
    scheduleOnce(&Self::crane_Go, 2);
}

void Phase4_View2_Make_Car::CarPartScale() {
    // Pulses without end, so whatever takes the part next has to stop its actions.
    Part[Step == Body ? Body : WheelCovers]->run(forever(resizeTo(0.3f, 1.1f), resizeTo(0.3f, 1)));
}

// ---- The canvas

void Phase4_View2_Make_Car::paintIntoCanvas(Node& node) {
    const Rect canvas = CutTexture->box();
    // Shifts the canvas's lower left corner to the origin of the texture. If the box begins at x =
    // -105, tx is 105, and a node at x = 0 is drawn 105 units into the texture.
    CutTexture->paint(node, {.tx = -canvas.x, .ty = -canvas.y});
}

// The canvas takes the place of the stage's outline. The other outlines are the cuts that show from under it.
void Phase4_View2_Make_Car::clear_texture() {
    // In the order of the stages, as Cuts is; a change to one needs the same change to the other.
    const Ref<Sprite> outlines[] = {BodyOutlines[0], BodyOutlines[1], BodyOutlines[3], WheelCoverOutlines[0]};
    // Copied while it is still visible, as a hidden sprite would not be drawn.
    paintIntoCanvas(*outlines[CutStage]);
    outlines[CutStage]->setVisible(false);
    CutTexture->setVisible(true);
}

// Leaves the canvas empty and hidden for the next stage's outline.
void Phase4_View2_Make_Car::ResetFun() {
    CutTexture->clear({0, 0, 0, 0});
    CutTexture->setVisible(false);
}
