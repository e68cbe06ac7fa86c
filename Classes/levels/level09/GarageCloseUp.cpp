// The tank close-up of level 9: hammer the dent flat, then weld along the crack.
#include "levels/level09/Phase9_View2_GarageView.h"

namespace {

// From an empty bar the weld takes about 100 / 0.8 = 125 moves, which also push the torch about
// 125 units to the right.
constexpr float PercentPerMove = 0.8f;

}  // namespace

void Phase9_View2_GarageView::addCloseUpSteps() {
    // Tests the probe and not the tool, since the working end is well away from the point where
    // the tool is held. Both tools share it.
    const HitTest toolReachesCrack = DropTest::ProbeOverlapsRing(DropProbe, ring());

    // The hammer.
    addStep({.step = 4,
             .handler = Began,
             .hitTest = touches(Hammer),
             .onHit = [this] { pickUpTool(Hammer, TankCrack->position()); },
             .nextStep = 5});
    addStep({.step = 5,
             .handler = Moved,
             .carries = {{Hammer}, {DropProbe, by(0, 300)}},
             .hitTest = toolReachesCrack,
             .onHit = [this] { hammerCrack(); },
             .nextStep = 6,
             .onRelease = [this] { putBackTool(Hammer, HammerHome); }});
    // If touch comes on while Step is still 5, the crack has not been hit, so the hammer is
    // offered again and Step goes back to 4.
    addStep({.step = 5, .onTouchOn = [this] { Hammer_Indication(); }});
    // Reached when hammerCrack turns touch on again. Step 7 then covers the trolley's ride, until
    // offerTorch sets 8.
    addStep({.step = 6, .onTouchOn = [this] { bringTrolley(); }, .nextStep = 7});

    // The torch.
    addStep({.step = 8,
             .handler = Began,
             .hitTest = touches(WeldTorch),
             .onHit = [this] { pickUpTool(WeldTorch, WeldBar->position()); },
             .nextStep = 9});
    addStep({.step = 9,
             .handler = Moved,
             .onMove = [this] { carryTorch(); },
             .hitTest = toolReachesCrack,
             .onHit = [this] { lightTorch(); },
             .nextStep = 10,
             .onRelease = [this] { putBackTool(WeldTorch, TorchHome); }});
    addStep({.step = 9, .onTouchOn = [this] { offerTorch(); }});

    // The weld.
    addStep({.step = 10,
             .handler = Began,
             .hitTest = touches(WeldTorch),
             .onHit = [this] { HintLayer->HideHint(); },
             .nextStep = 11});
    // The hit test ignores the finger and looks only at the bar. A release goes back to step 10,
    // so the torch must be touched again, but the progress made is kept.
    addStep({.step = 11,
             .handler = Moved,
             .onMove = [this] { weld(); },
             .hitTest = [this](const Finger&) { return WeldBar->percentage() >= 100; },
             .onHit = [this] { finishWeld(); },
             .nextStep = 12,
             .onRelease = [this] { showWeldDirection(); },
             .backStep = 10});
}

void Phase9_View2_GarageView::openCloseUp() {
    // Not one of the steps above, so the hammer cannot be taken before it has slid in and
    // Hammer_Indication sets 4, at 5.5 s.
    Step = 3;
    ZoomLayer->setScale(1);
    fadeCloseUpIn(4);
    Hammer->run(after(5, moveBy(0.5f, by(-Offstage, 0)), call(this, &Self::Hammer_Indication)));
}

void Phase9_View2_GarageView::fadeCloseUpIn(float wait) {
    // The fade is set up only when the wait is over, so it works on the children the layer has by
    // then.
    run(after(wait, call([this] { fadeChildrenIn(*ZoomLayer, 1); })));
}

void Phase9_View2_GarageView::fadeCloseUpOut(float wait) {
    run(after(wait, call([this] { fadeChildrenOut(*ZoomLayer, 1); })));
}

// ---- The hammer

void Phase9_View2_GarageView::Hammer_Indication() {
    offerTool(Hammer, at(899, 215));
    Step = 4;
}

void Phase9_View2_GarageView::hammerCrack() {
    burstAtRing(2);
    HintLayer->HideRoundHint();
    setTouchOff();

    // The time is for each half of the swing, so strike(0.3f) takes 0.6 s. The sound's 0.2 s is no
    // longer than the fastest half and does not stretch it.
    const auto strike = [](float seconds) {
        return sequence(spawn(rotateTo(seconds, -5), sound("hammer.mp3", 0.2f)), rotateTo(seconds, 0));
    };
    Hammer->setPosition(at(447, 180));
    Hammer->run(sequence(strike(0.3f), delay(0.5f), strike(0.2f), strike(0.2f), moveBy(0.5f, by(Offstage, 0)), delay(2),
                         say("NEED TO DO THE WELDING.mp3", 2.1f)));
    // The blows take 0.6 + 0.5 + 0.4 + 0.4 = 1.9 s, so the flattened picture appears just after
    // the last one. Turning touch on then sets off step 6.
    TankCrack->run(after(2, changeImage("phase9_garage_tankinjury2.png", 0), touchOn()));
}

// ---- The torch

void Phase9_View2_GarageView::bringTrolley() {
    fadeCloseUpOut(0);
    WeldTrolley->run(after(1, reaction(3), moveBy(2, by(Offstage, 0)), call(this, &Self::Zoom_Layer_ShowFor_Wedling)));
}

void Phase9_View2_GarageView::Zoom_Layer_ShowFor_Wedling() {
    // The trolley has arrived, so its wheels must stop turning.
    for (const Ref<Node>& wheel : WeldTrolley->children()) wheel->stopAllActions();
    fadeCloseUpIn(2);
    WeldTorch->run(after(3, moveBy(0.5f, by(-Offstage, 0)), call(this, &Self::Welding_Indication)));
}

void Phase9_View2_GarageView::Welding_Indication() {
    WeldTrolley->run(moveBy(1, by(-Offstage, 0)));
    offerTorch();
}

// Kept apart from Welding_Indication so that a dropped torch can be offered again without sending
// the trolley off a second time.
void Phase9_View2_GarageView::offerTorch() {
    offerTool(WeldTorch, at(930, 169));
    Step = 8;
}

// The hoses are only so long.
void Phase9_View2_GarageView::carryTorch() {
    WeldTorch->setX(TouchPoint.x);
    // Above this height the torch keeps its last y and follows the finger sideways only.
    if (TouchPoint.y < at(0, 300).y) WeldTorch->setY(TouchPoint.y);
    // Must come after the torch has moved. With the torch at (610, 109) the probe is at (430,
    // 509).
    DropProbe->setPosition(WeldTorch->position() + by(-180, 400));
}

void Phase9_View2_GarageView::lightTorch() {
    HintLayer->HideRoundHint();
    WeldTorch->setPosition(at(610, 109));
    WeldFlame->setVisible(true);
    // The sound plays on through releases until finishWeld stops it by this id.
    LoopSoundId = playLoop("gas welding.mp3");
    showWeldDirection();
}

void Phase9_View2_GarageView::showWeldDirection() {
    HintLayer->OneWayHintAnimation(0, at(547, 273), at(684, 273), -1, 1);
}

// Every move counts, whichever way it goes.
void Phase9_View2_GarageView::weld() {
    WeldFlame->setScale(0.7f);
    WeldTorch->setPosition(WeldTorch->position() + by(1, 0));
    WeldBar->setPercentage(WeldBar->percentage() + PercentPerMove);
}

void Phase9_View2_GarageView::finishWeld() {
    stopSound(LoopSoundId);
    playSound("VERY WELL DONE.mp3");
    WeldBar->removeFromParent();
    WeldedSeam->setVisible(true);
    // Changed while the close-up is still up, so the garage shows the welded tank when it fades.
    FuelTank->setImage("phase9_garage_carpetrol-tank_welded.png");
    WeldTorch->setPosition(Parked);
    burstAt(WeldedSeam->position());
    fadeCloseUpOut(1.5f);
    run(after(1.5f, say("LET'S PLACE THE FUEL TANK BACK.mp3", 2.31f)));
    // The close-up fades from 1.5 s to 2.5 s, so the ring appears just after it has gone.
    HintLayer->RoundHint(FuelTank->position(), 2.6f);
}
