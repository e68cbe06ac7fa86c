// What happens in the level 2 garage before and after the child's steps.
#include "kit/Motions.h"
#include "levels/level02/Phase2_View1_CarMove.h"
#include "levels/level02/Phase2_View2_GarageView.h"

// ---- The car arrives

void Phase2_View2_GarageView::carLimpsIn() {
    GarageCommon->GarageShutter->run(after(0.5f, moveBy(4, by(0, 1500))));
    run(sequence(sound("Shutter open.mp3", 3), call(this, &Self::Start_Car_Damage_Sound)));
    run(sequence(say("REACH HE GARAGE.mp3", 1.89f), say("DR.OLVO NEEDS TO CHECK THE CAR .mp3", 2.5f)));

    // The car waits 3 s for the shutter and reaches its place at 9 s. The backdrop scrolls from 5
    // s to 12 s, so the car still seems to drive after it has stopped moving on the screen. The
    // rocking and the turning wheels therefore run forever, until Stop_Car_Entry ends them.
    CarLayer->run(after(3, moveTo(6, at(0, 0))));
    CarLayer->run(forever(rotateTo(0.5f, 2), rotateTo(0.5f, 0)));
    for (const Ref<Sprite>& wheel : {RearWheel, DamagedTyre}) wheel->run(forever(rotateBy(2, 360)));
    GarageCommon->BackdropLayer->run(after(5, moveTo(7, at(-1102, 0)), call(this, &Self::Stop_Car_Entry)));
}

void Phase2_View2_GarageView::Start_Car_Damage_Sound() { playLoop("Fast car damage wheel run.mp3"); }

void Phase2_View2_GarageView::Stop_Car_Entry() {
    ExhaustParticles->stop();
    stopAllSounds();
    for (const Ref<Node>& part : nodes(CarLayer, RearWheel, DamagedTyre)) part->stopAllActions();
    // The rocking can be stopped in mid-tilt, so the layer is levelled by hand. Every later
    // position on the wheel assumes an upright car.
    CarLayer->setRotation(0);
    CarBody->run(sequence(jolt(CarBody->position(), 0.03f, {{0, 3}, {0, -4}, {0, 0.75f}, {3, 3}, {0, -5}}),
                          call(this, &Self::Girl_Walk_Away)));
}

void Phase2_View2_GarageView::Girl_Walk_Away() {
    GarageCommon->Task_Animation(1);
    GirlsHand->setVisible(false);
    GirlInCar->setVisible(false);
    Girl->setVisible(true);
    Girl->setAnimation(MainTrack, "Walk_EB", Loop);
    Girl->run(after(0.5f, moveTo(3, at(-200, 273))));

    GarageCommon->offerSwitch(LiftWay::Up);
    // The girl needs 0.5 + 3 s to walk off, so the switch comes in once she is gone.
    GarageCommon->SwitchPanelLayer->run(after(3.5f, Garage_View_Common::switchPanelComesIn()));
    HandLayer->BlinkHint(GarageCommon->handOnSwitch(LiftWay::Up), 4.5f);
}

// ---- The lift

void Phase2_View2_GarageView::liftSwitched(LiftWay way) {
    // The lift frames the child's work: going up leads to the first step, going down to the
    // farewell. Both wait on a timer for the ride, not on a signal that it has ended.
    HandLayer->HideHint();
    if (way == LiftWay::Up) {
        GarageCommon->Task_Animation(13);
        scheduleOnce(&Self::Remove_Tire_Indication, 2.5f);
    } else {
        GarageCommon->Task_Animation(14);
        scheduleOnce(&Self::Girl_Enter, 2.1f);
    }
}

void Phase2_View2_GarageView::Remove_Tire_Indication() {
    run(say("A HMM THE TIRE NEEDS TO BE CHANGED .mp3", 4));
    HintLayer->RoundHint(at(647, 231));
    // Only now does the old tyre react to a tap.
    Step = 1;
}

// ---- The girl drives away

void Phase2_View2_GarageView::Girl_Enter() {
    run(say("THANKS DR.OLVO FOR ALL YOUR HELP .mp3", 2.5f));
    resize(*Girl, {-0.5f, 0.5f});  // she turns round
    Girl->setAnimation(MainTrack, "Walk_EB", Loop);
    Girl->run(sequence(moveTo(4, at(378, 273)), hide(), call(this, &Self::Complete_View)));
}

// The loose car parts give way to the Car skeleton here. Scaling CarLayer to 0 hides everything on
// it at once, the new wheel included, whatever each sprite's own visibility is. The rack pieces
// hang on the backdrop instead, so they are parked one by one.
void Phase2_View2_GarageView::Complete_View() {
    setTouchOff();
    GarageCommon->Task_Animation(7);
    for (const Shelf* shelf : {&tyres_, &rims_}) {
        for (const Piece& piece : shelf->pieces) piece.onRack->setPosition(Parked);
    }
    DamagedTyre->setPosition(Parked);
    CarLayer->setScale(0);

    playSound("Fast car run sound END.mp3");
    Car->setVisible(true);
    Car->setAnimation(MainTrack, "Run_Car", Loop);
    // The car rocks for 2 s, waits 1 s and drives off in 2.5 s, so the scene changes after 5.5 s.
    Car->run(sequence(repeat(2, sequence(moveBy(0.5f, by(-50, 0)), moveBy(0.5f, by(50, 0)))), delay(1),
                      moveBy(2.5f, by(2000, 0)), call(this, &Self::View_Redirect)));
    GarageCommon->BackdropLayer->run(after(2, moveTo(1, at(-1700, 0))));
    bigBurst(2);
}

void Phase2_View2_GarageView::View_Redirect() {
    stopAllSounds();
    changeScene([] {
        // The drive reads this flag to choose its story; false gives the second, slow run, which
        // ends the level.
        isCarDamage = false;
        return Phase2_View1_CarMove::scene();
    });
}
