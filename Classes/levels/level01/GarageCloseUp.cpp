// The tyre close-up of level 1, which counts its own steps: find the nail, pull it, glue the hole.
#include "kit/Motions.h"
#include "levels/level01/Phase1_View2_GarageView.h"

namespace {

// Design units, like the two points below; each goes through `at` where it is used.
constexpr Point HoleOnScreen{252, 458};
constexpr Point HandOnPliers{848, 322};
constexpr Point HandOnTube{829, 282};

}  // namespace

// All rows go by `closeUpStep_`, so they share the scene's table without touching `Step`. Steps 0,
// 1, 2, 3, 4, 5, 6, 7 follow each other, with three ways back: a failed swipe to 0, dropped pliers
// to 2, a dropped tube to 5. Step 8 has no row here and ends the close-up.
void Phase1_View2_GarageView::addCloseUpSteps() {
    const auto add = [this](WorkStep row) { addStep(closeUpStep_, std::move(row)); };
    // Tests the probe, not the finger. The pliers' probe rides 120 left of the finger and 230
    // above it, so a finger at (372, 228) puts it on the hole at (252, 458).
    const HitTest toolReachesHole = DropTest::PointInFixedRect(area(208, 442, 80, 80), DropProbe);

    // Swipe the tyre round until the nail shows.
    add({.step = 0, .handler = Began, .hitTest = touches(WheelCover), .nextStep = 1});
    // Lifting the finger too early goes back to step 0, so the next swipe must start on the cover
    // again.
    add({.step = 1,
         .handler = Moved,
         .hitTest = [this](const Finger& finger) { return isLongSwipeDown(finger); },
         .onHit = [this] { turnTyre(); },
         .nextStep = 2,
         .backStep = 0});

    // The pliers.
    add({.step = 2, .onTouchOn = [this] { offerPliers(); }});
    // The guard matters after a drop: the step is 2 again at once, but the button stays hidden for
    // 0.2 seconds while the pliers slide home, and cannot be picked up until then.
    add({.step = 2,
         .handler = Began,
         .guards = [this] { return PliersButton->isVisible(); },
         .hitTest = touches(PliersButton),
         .onHit = [this] { pickUpTool(Pliers, PliersButton); },
         .nextStep = 3});
    // A hit moves on to step 4 while the finger is still down, so the later release no longer
    // finds this row and does not put the pliers back.
    add({.step = 3,
         .handler = Moved,
         .carries = {{Pliers}, {DropProbe, by(-120, 230)}},
         .hitTest = toolReachesHole,
         .onHit = [this] { pullNail(); },
         .nextStep = 4,
         .onRelease = [this] { putBackTool(Pliers, PliersButton, at(871, 271), at(HandOnPliers)); },
         .backStep = 2});

    // The glue.
    add({.step = 4, .onTouchOn = [this] { offerGlue(); }, .nextStep = 5});
    add({.step = 5,
         .handler = Began,
         .guards = [this] { return TubeButton->isVisible(); },
         .hitTest = touches(TubeButton),
         .onHit = [this] { pickUpTool(Tube, TubeButton); },
         .nextStep = 6});
    // The tube's probe has its own offset: a finger at (452, 388) puts it on the hole.
    add({.step = 6,
         .handler = Moved,
         .carries = {{Tube}, {DropProbe, by(-200, 70)}},
         .hitTest = toolReachesHole,
         .onHit = [this] { glueHole(); },
         .nextStep = 7,
         .onRelease = [this] { putBackTool(Tube, TubeButton, TubeButton->position(), at(HandOnTube)); },
         .backStep = 5});

    add({.step = 7, .onTouchOn = [this] { closeCloseUp(); }, .nextStep = 8});
}

// Restores the scale that `closeCloseUp` brings to 0, so the close-up can be seen again, and
// starts its steps from the beginning.
void Phase1_View2_GarageView::Tyre_Zoom_Layer_Open() {
    FlatTyre->run(bob(1, by(0, -10)));
    CloseUpLayer->setScale(1);
    fadeChildrenIn(*CloseUpLayer, 1);
    fadeChildrenIn(*TyreLayer, 1);
    run(after(1, say("LET'S CHECK WHERE THE NAIL IS .mp3", 2.8f)));
    HintLayer->OneWayHintAnimation(0.5f, at(606, 665), at(606, 170), -1, 1);
    closeUpStep_ = 0;
}

// The finger must be moving down at this moment, be inside the area, and be at least 350 from
// where it began. That distance is a straight line, so sideways travel counts too. The hinted
// swipe from (606, 665) succeeds at y 315.
bool Phase1_View2_GarageView::isLongSwipeDown(const Finger& finger) const {
    const float length = distance(finger.began, finger.point);
    log("%f", length);
    return finger.previous.y > finger.point.y && length >= by(0, 350).y &&
           area(370, 175, 290, 525).contains(finger.point);
}

// The tyre rolls for 2 seconds, then the parts slide aside from 2.5 to 4.5. Touch returns at 5,
// when the button has arrived, and the `Callback` row of step 2 offers the pliers.
void Phase1_View2_GarageView::turnTyre() {
    HintLayer->HideHint();
    setTouchOff();
    run(after(1, say("HMM SUCH A BIG 1 .mp3", 2.1f)));
    TyreLayer->run(spawn(sound("Tyre move.mp3", 2), easeBackOut(moveBy(2, by(0, -700)))));
    for (const Ref<Node>& part : nodes(FrameCut, TyreLayer, WheelCover)) part->run(after(2.5f, moveBy(2, by(-220, 0))));
    PliersButton->run(after(4, moveTo(1, at(833, 363)), set_touch_on()));
}

void Phase1_View2_GarageView::pickUpTool(const Ref<Sprite>& tool, const Ref<Sprite>& button) {
    playSound("Tap button.mp3");
    HintLayer->HideHint();
    HintLayer->RoundHint(at(236, 469), 0.2f);
    hidePanel();
    button->setVisible(false);
    // Brings the tool to the finger at once; otherwise it would appear only with the first move.
    carry({tool});
}

// The tool takes 0.2 seconds to reach `home` and is then parked, just as the button reappears, so
// one seems to turn into the other.
void Phase1_View2_GarageView::putBackTool(const Ref<Sprite>& tool, const Ref<Sprite>& button, Point home, Point hand) {
    showPanel();
    HintLayer->HideRoundHint();
    HintLayer->BlinkHint(hand, 0.2f);
    tool->run(sequence(moveTo(0.2f, home), place(Parked)));
    button->run(after(0.2f, show()));
}

void Phase1_View2_GarageView::offerPliers() {
    run(after(1, say("REMOVE IT WITH THE PLYERS .mp3", 2.1f)));
    HintLayer->BlinkHint(at(HandOnPliers));
    HintAnimation::setScalingEffect(PliersButton);
}

void Phase1_View2_GarageView::pullNail() {
    HintLayer->HideRoundHint();
    burstAt(at(HoleOnScreen));
    setTouchOff();

    // The pliers and the nail each need a chain of their own, so the tug is made anew for each.
    const auto tug = [] { return sequence(moveBy(0.2f, by(10, -5)), delay(0.1f)); };
    const std::string open = "ph1_tyre_Piler_Movement_1.png", shut = "ph1_tyre_Piler_Movement_2.png";
    Pliers->stopAllActions();
    Pliers->setPosition(at(358, 220));
    Pliers->run(sequence(animate({open, shut, open}, 0.5f), tug(), moveBy(1, by(900, 0))));
    // This chain is the one that turns touch on again, after the last spoken line, and so leads to
    // step 4.
    Nail->run(sequence(spawn(sound("Neil pull in tyre.mp3", 1.5f),
                             animate({"ph1_tyre_Nail_2.png", "ph1_tyre_Nail_2.png", "ph1_tyre_Nail_3.png"}, 0.5f)),
                       tug(), spawn(moveBy(1, by(800, 0)), say("GOOD JOB .mp3", 1)),
                       say("AW LOOK THERE IS A HOLE .mp3", 1.8f), set_touch_on()));
}

void Phase1_View2_GarageView::offerGlue() {
    playSound("PUT SOME GLUE ON IT .mp3");
    showPanel();
    HintLayer->BlinkHint(at(HandOnTube), 1);
    HintAnimation::setScalingEffect(TubeButton);
    TubeButton->run(sequence(place(at(1200, 378)), moveTo(1, at(814, 378))));
}

// Touch stays off until the cream has changed twice: 0.5 + 0.3 + 0.5 + 0.5 makes 1.8 seconds. By
// then the tube, which leaves between 0.5 and 1.5, is gone.
void Phase1_View2_GarageView::glueHole() {
    HintLayer->HideRoundHint();
    playSound("VERY GOOD .mp3");
    setTouchOff();
    Tube->setPosition(at(450, 374));
    Tube->setImage("ph1_tyre_tube_2.png");
    Tube->run(after(0.5f, moveBy(1, by(1000, 0))));
    Paste->run(sequence(spawn(sound("cream on tyre.mp3", 0.5f), resizeTo(0.3f, 1)), resizeTo(0.5f, 0)));
    Cream->run(after(0.5f, fadeIn(0.3f), changeImage("ph1_tyre_cream_2.png", 0.5f),
                     changeImage("ph1_tyre_cream_3.png", 0.5f), set_touch_on()));
}

// Undoes the sideways slide of `turnTyre` first, by the same 220, and only then rolls the tyre
// away.
void Phase1_View2_GarageView::closeCloseUp() {
    burstAt(at(HoleOnScreen));
    Hole->setVisible(false);
    showPanel();
    for (const Ref<Node>& part : nodes(FrameCut, TyreLayer, WheelCover)) part->run(after(2.5f, moveBy(2, by(220, 0))));
    TyreLayer->run(after(4.5f, easeBackOut(moveBy(2, by(0, -750)))));
    // `Next_Step` starts fades of 1 second; the delay lets them finish before the layer shrinks to
    // nothing.
    CloseUpLayer->run(after(6, call(this, &Self::Next_Step), delay(1), scaleTo(0, 0)));
}

void Phase1_View2_GarageView::Next_Step() {
    playSound("LET'S FIX THE TIRE BACK .mp3");
    fadeChildrenOut(*CloseUpLayer, 1);
    fadeChildrenOut(*TyreLayer, 1);
    HintLayer->RoundHint(at(554, 373));
    // This is the scene's own step number, which hands control back from the close-up to the rows
    // that go by `Step`.
    Step = 6;
}
