// The red and the blue clamp go onto the battery's terminals: once for the tester, and once for the charger.
#include <algorithm>

#include "levels/level06/Phase6_View2_GarageView.h"

// Registers and carries out the drag of two clamps, red first and then blue, as four steps counted
// by ZoomStep. addZoomSteps asks for the set twice, from 3 and from 10, so the blue clamp leads on
// to 7 or to 14. A pick-up notes the grip, dragClamp moves the wire and the probe that is tested
// against the terminal, and then the clamp is either fastened or slides home to be offered again.
// Touches are off during that slide until an indication method turns them on.
void Phase6_View2_GarageView::addClampSteps(int firstStep) {
    const int red = firstStep, blue = firstStep + 2;
    addStep(ZoomStep, {.step = red,
                       .handler = Began,
                       .hitTest = touches(RedWire),
                       .onHit = [this] { pickUpClamp(RedWire, at(764, 524)); },
                       .nextStep = red + 1});
    addStep(ZoomStep, {.step = red + 1,
                       .handler = Moved,
                       .onMove = [this] { dragClamp(*RedWire, 580, by(250, 230)); },
                       .hitTest = DropTest::ProbeOverlapsTarget(WireProbe, RedBatteryPoint),
                       .onHit = [this] { fastenRedClamp(); },
                       .nextStep = blue,
                       .onRelease = [this] { letClampGo(*RedWire, at(222, 84), &Self::Red_Wire_Indication); },
                       .backStep = red});
    addStep(ZoomStep, {.step = blue,
                       .handler = Began,
                       .hitTest = touches(BlueWire),
                       .onHit = [this] { pickUpBlueClamp(); },
                       .nextStep = blue + 1});
    addStep(ZoomStep, {.step = blue + 1,
                       .handler = Moved,
                       .onMove = [this] { dragClamp(*BlueWire, 600, by(250, 175)); },
                       .hitTest = DropTest::ProbeOverlapsTarget(WireProbe, BlueBatteryPoint),
                       .onHit = [this] { fastenBlueClamp(); },
                       .nextStep = blue + 2,
                       .onRelease = [this] { letBlueClampGo(); },
                       .backStep = blue});
}

void Phase6_View2_GarageView::offerRedClamp() {
    // The move is relative, so the wire has to start from at(-178, -316). It then ends at(222,
    // 84), the home to which letClampGo returns it.
    RedWire->run(after(1, moveBy(0.5f, by(400, 400)), call(this, &Self::Red_Wire_Indication)));
}

void Phase6_View2_GarageView::Red_Wire_Indication() {
    setTouchOn();
    HintAnimation::setScalingEffect(RedWire);
}

void Phase6_View2_GarageView::Blue_Wire_Indication() {
    setTouchOn();
    HintAnimation::setScalingEffect(BlueWire);
}

void Phase6_View2_GarageView::pickUpClamp(const Ref<Sprite>& wire, Point terminal) {
    // Keeping the offset from finger to wire lets dragClamp start without a jump.
    ClampGrip = wire->position() - TouchPoint;
    playSound("Tap button.mp3");
    hidePanel();
    HintAnimation::StopScalingEffect(wire);
    HintLayer->RoundHint(terminal);
}

void Phase6_View2_GarageView::pickUpBlueClamp() {
    pickUpClamp(BlueWire, at(675, 632));
    // Lifts it above the red wire, which lies at 2. Both ways out, fastening and letting go, set
    // it back to 1.
    BlueWire->setZOrder(3);
}

// The clamp keeps to the finger where the finger took it, so the child carries the jaws to the terminal. The cable is
// only so long: the clamp follows the finger up and down, but no further right than `rightmost`.
void Phase6_View2_GarageView::dragClamp(Sprite& wire, float rightmost, Point jaws) {
    const Point held = TouchPoint + ClampGrip;
    // With the red wire at 222 and the finger at 300, the grip is -78; a finger at 700 would give
    // 622, and the limit holds the wire at 580. Passing the limit through at() puts it in the same
    // coordinates as the position.
    wire.setPosition({std::min(held.x, at(rightmost, 0).x), held.y});
    WireProbe->setPosition(wire.position() + jaws);
}

void Phase6_View2_GarageView::letClampGo(Sprite& wire, Point home, void (Self::*offerAgain)()) {
    showPanel();
    HintLayer->HideRoundHint();
    // Otherwise the wire could be picked up while it still slides, and the move would pull against
    // the finger.
    setTouchOff();
    wire.run(sequence(moveTo(0.2f, home), call(this, offerAgain)));
}

void Phase6_View2_GarageView::letBlueClampGo() {
    letClampGo(*BlueWire, at(178, 371), &Self::Blue_Wire_Indication);
    BlueWire->setZOrder(1);
}

void Phase6_View2_GarageView::fastenClamp(Sprite& wire, Point position) {
    playSound("cable plucker.mp3");
    popRing();
    showPanel();
    wire.setPosition(position);
}

void Phase6_View2_GarageView::fastenRedClamp() {
    fastenClamp(*RedWire, at(470, 255));
    BlueWire->run(after(1, moveTo(0.5f, at(164, 343)), call(this, &Self::Blue_Wire_Indication)));
}

void Phase6_View2_GarageView::fastenBlueClamp() {
    fastenClamp(*BlueWire, at(371, 440));
    BlueWire->setZOrder(1);
    // ZoomStep must already hold the next step here: 5 + 2 = 7 in the tester's round, 12 + 2 = 14
    // in the charger's. testBattery hides the close-up itself once the needle has moved.
    if (ZoomStep == 7) return testBattery();
    scheduleOnce(&Self::Zoom_Layer_Hide, 1);
}
