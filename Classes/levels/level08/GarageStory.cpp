// The story of the level 8 garage: the tow-in, the search for the engine, and the farewell.
#include "levels/level08/Phase8_View2_GarageView.h"

namespace {

/// A close-up pops up for a good look, and goes again.
ActionPtr peek() { return sequence(easeBackOut(scaleTo(0.2f, 1)), delay(3), easeBackIn(scaleTo(0.2f, 0)), delay(1)); }

}  // namespace

// ---- The tractor brings the car

void Phase8_View2_GarageView::towIn() {
    // The shutter sound starts at once, and the shutter itself rises from 0.5 s to 4 s, so the way
    // in is opening while the car and the tractor set off at 2.5 s.
    run(sound("Shutter open.mp3", 3));
    GarageCommon->GarageShutter->run(after(0.5f, moveBy(3.5f, by(0, 1500))));
    // The car and the tractor roll from 2.5 s to 11 s and the backdrop slides from 3 s to 11 s, so
    // all three come to rest together and Stop_Car_Sound falls on that moment. Change one duration
    // and the others must follow.
    BatteryCar->run(after(2.5f, call(this, &Self::Start_Car_Sound), moveTo(8.5f, at(443, 135))));
    Tractor->run(after(2.5f, moveTo(8.5f, at(1170, 137))));
    GarageCommon->BackdropLayer->run(after(3, moveTo(8, at(-1102, 0)), call(this, &Self::Stop_Car_Sound)));
}

void Phase8_View2_GarageView::Start_Car_Sound() {
    run(sequence(say("I THINK IT WILL TAKE THE CAR TO THE GARAGE .mp3", 2.8f), delay(2),
                 say("AW THE CAR IS HERE IN THE GARAGE .mp3", 3)));
    // The loop plays on until it is stopped by this id, which Stop_Car_Sound needs later.
    VehicleSoundId = playLoop("Tractor start go.mp3");
}

// Ends the tow: the loop stops, each vehicle brakes once and the hitch's own actions are cut. Step
// becomes 1 only here, when everything stands still.
void Phase8_View2_GarageView::Stop_Car_Sound() {
    playSound("REMOVE THE CAR FROM THE TRACTOR .mp3");
    GarageCommon->jump_Animation();
    stopSound(VehicleSoundId);
    Tractor->setAnimation(MainTrack, "Break", Once);
    BatteryCar->setAnimation(MainTrack, "Break_Eb", Once);
    for (const Ref<SkeletonAnimation>& vehicle : {Tractor, BatteryCar}) vehicle->setTimeScale(1);
    for (const Ref<Sprite>& tackle : {HitchRope, HitchHook}) tackle->stopAllActions();
    HintLayer->RoundHint(at(809, 226), 0.1f);
    Step = 1;
}

// The view follows the tractor as it leaves, and comes back to the car.
void Phase8_View2_GarageView::unhook() {
    popRing();
    playSound("tractor hook joint to car.mp3");
    for (const Ref<Sprite>& tackle : {HitchRope, HitchHook}) tackle->run(moveBy(0.5f, {110, 0}));

    // Each call builds a new action, because one action cannot run on both the car and the
    // backdrop. The moves cancel out (-500 - 300 + 800 = 0), so after 10 s both are back where
    // they began.
    const auto pan = [] {
        return sequence(moveBy(3, by(-500, 0)), moveBy(3, by(-300, 0)), delay(1), moveBy(3, by(800, 0)));
    };
    // Anything still running on these three is dropped first, or it would add to the moves below.
    for (const Ref<Node>& node : nodes(BatteryCar, Tractor, GarageCommon->BackdropLayer)) node->stopAllActions();
    BatteryCar->run(pan());
    GarageCommon->BackdropLayer->run(sequence(pan(), call(this, &Self::Boy_Outside_Car)));
    // For the first 3 s the tractor makes the same -500 move as the car and the backdrop. Only
    // then does it go its own way, 1800 to the right.
    Tractor->run(sequence(moveBy(3, by(-500, 0)), call(GarageCommon.get(), &Garage_View_Common::jump_Animation),
                          spawn(moveBy(3, by(1800, 0)), sound("Tractor start go.mp3", 3))));
    // Starts the first cut scene, tractorLeaves, just as the tractor's second move begins.
    scheduleOnce(&Self::Repair_Man_Animation, 3);
}

// Swaps the skeleton car for its loose parts and sends the owner off. Only the target's x goes
// through at(); he keeps his own y and so walks level. The mechanic's 2 s step, not the boy's 4 s
// walk, leads on to turnToBonnet.
void Phase8_View2_GarageView::Boy_Outside_Car() {
    playSound("LET'S FIND OUT THE ENGINE OF THE CAR .mp3");
    CarPartsLayer->setScale(1);
    BatteryCar->setVisible(false);
    OwnerBoy->setVisible(true);
    OwnerBoy->run(sequence(moveTo(4, {at(-200, 0).x, OwnerBoy->y()}), hide()));

    GarageCommon->IdleCycle->stop();
    GarageCommon->RepairManSkeleton->setAnimation(MainTrack, "idel_Walk_iblink", Loop);
    GarageCommon->RepairManSkeleton->run(sequence(moveBy(2, by(0, -120)), nextPhase()));
}

// ---- The cut scenes

void Phase8_View2_GarageView::Repair_Man_Animation() {
    // The scenes in playing order. The calls to nextPhase() name no scene, so inserting or moving
    // an entry changes what the later calls start.
    static constexpr std::array Phases{
        &Self::tractorLeaves, &Self::turnToBonnet,  &Self::stepUpToBonnet, &Self::lookUnderBonnet, &Self::stepForward,
        &Self::walkAlongCar,  &Self::stepBehindCar, &Self::turnToTrunk,    &Self::wonder,          &Self::driveOff};
    // The count goes up before it is used: the first call makes it 1 and runs Phases[0], the tenth
    // runs driveOff at index 9, and a further call runs nothing.
    if (++CutScenePhase <= Phases.size()) (this->*Phases[CutScenePhase - 1])();
}

void Phase8_View2_GarageView::tractorLeaves() {
    Tractor->setTimeScale(0.5f);
    Tractor->setAnimation(MainTrack, "Tractor_Run", Loop);
}

// Puts the side rig where the front rig stood. The chain of scenes pauses here, with no
// nextPhase(), until openBonnet takes it up again.
void Phase8_View2_GarageView::turnToBonnet() {
    playSound("OPEN THE BONATE .mp3");
    SkeletonAnimation& mechanic = *GarageCommon->RepairManSkeleton;
    mechanic.setAnimation(MainTrack, "idel_EB", Loop);
    mechanic.setVisible(false);
    SideMechanic->setPosition(mechanic.position());  // he turns on the spot
    SideMechanic->setVisible(true);
    HintLayer->RoundHint(at(689, 348), 0.1f);
    showsViewsIn(0, {FrontZoomLayer});  // for the ring's tap
    Step = 3;
}

void Phase8_View2_GarageView::openBonnet() {
    popRing();
    playSound("AW THERE ARE SOME TOYS AND PURSE OVER HERE .mp3");
    playSound("open car front & back part.mp3");
    FrontBonnet->run(rotateTo(0.2f, -25));
    // Starts two scenes: stepUpToBonnet at 0.2 s, when the bonnet is up, and lookUnderBonnet 0.5 s
    // later, when his half-second step ends. That is why stepUpToBonnet does not call nextPhase()
    // itself.
    run(after(0.2f, nextPhase(), delay(0.5f), nextPhase()));
}

void Phase8_View2_GarageView::stepUpToBonnet() {
    SideMechanic->setAnimation(MainTrack, "walk_EB", Loop);
    SideMechanic->run(moveBy(0.5f, by(-50, 0)));
}

void Phase8_View2_GarageView::lookUnderBonnet() {
    SideMechanic->setAnimation(MainTrack, "ideal_Eb", Loop);
    // The peek lasts 0.2 + 3 + 0.2 + 1 = 4.4 s, so stepForward begins a second after the close-up
    // has shrunk away.
    FrontZoomLayer->run(sequence(peek(), nextPhase()));
}

void Phase8_View2_GarageView::stepForward() {
    SkeletonAnimation& mechanic = *GarageCommon->RepairManSkeleton;
    SideMechanic->setVisible(false);
    // The front rig takes over where the side rig stopped, so the change of rig shows no jump.
    mechanic.setPosition(SideMechanic->position());
    mechanic.setVisible(true);
    mechanic.setAnimation(MainTrack, "idel_Walk", Loop);
    mechanic.run(sequence(moveBy(1, by(0, -100)), nextPhase()));
}

// He leaves the backdrop, so as to pass in front of the car.
void Phase8_View2_GarageView::walkAlongCar() {
    GarageCommon->RepairManSkeleton->setVisible(false);
    SideMechanic->removeFromParent();
    // The member now holds the new rig, which is the one the later scenes hide, place and mirror.
    SideMechanic = addSkeleton(GarageCommon, "sad_view", at(893, 63), {.z = 50, .scale = MechanicScale});
    SideMechanic->setAnimation(MainTrack, "walk_EB", Loop);
    SideMechanic->run(sequence(moveBy(4, by(-750, 0)), nextPhase()));
    // Later positions rely on this shift: the wheel home at x 238 ends up at 438, where the first
    // lift chain hangs. The hidden skeleton car stays behind until closeTrunk moves it too.
    for (const Ref<Layer>& layer : {GarageCommon->BackdropLayer, CarPartsLayer}) layer->run(moveBy(3, by(200, 0)));
}

void Phase8_View2_GarageView::stepBehindCar() {
    // Hidden, not removed: his position is read on the next line, and turnToTrunk shows him again.
    SideMechanic->setVisible(false);
    BackMechanic = addSkeleton(GarageCommon, "back_view", SideMechanic->position(), {.z = 50, .scale = MechanicScale});
    BackMechanic->setAnimation(MainTrack, "back_walk", Loop);
    BackMechanic->run(sequence(moveBy(1, by(0, 100)), nextPhase()));
}

void Phase8_View2_GarageView::turnToTrunk() {
    playSound("LET'S OPEN THE TRUNK .mp3");
    BackMechanic->setVisible(false);
    // The negative x scale mirrors the rig to face the other way at the same size.
    arrange(*SideMechanic, BackMechanic->position(), {.scale = {-MechanicScale, MechanicScale}});
    SideMechanic->setAnimation(MainTrack, "ideal_Eb", Loop);
    HintLayer->RoundHint(at(290, 362), 0.1f);
    showsViewsIn(0, {BackZoomLayer});  // for the ring's tap
    Step = 5;
}

void Phase8_View2_GarageView::openTrunk() {
    popRing();
    run(sequence(say("A AW THERE IS NO ENGINE OVER HERE .mp3", 3.5f),
                 say("THERE IS ONLY SOME STUFF LYING HERE .mp3", 2.6f)));
    playSound("open car front & back part.mp3");
    BackBonnet->run(rotateTo(0.2f, 25));
    BackZoomLayer->run(after(0.5f, peek(), nextPhase()));
}

void Phase8_View2_GarageView::wonder() {
    run(say("7. eye up thinking.mp3", 2));
    SkeletonAnimation& mechanic = *GarageCommon->RepairManSkeleton;
    SideMechanic->setVisible(false);
    mechanic.setPosition(at(1052, 174));
    mechanic.setVisible(true);
    mechanic.setAnimation(MainTrack, "Think", Once);
    // Takes up the idle cycle that Boy_Outside_Car stopped, leaving 4 s for the thinking pose.
    GarageCommon->IdleCycle->restartAfter(4);

    for (const Ref<Sprite>& chain : LiftChains) {
        // Each chain keeps its x and comes down to ChainOfferY, arriving at 1 s.
        chain->run(after(0.5f, moveTo(0.5f, {chain->x(), at(0, ChainOfferY).y})));
    }
    offerChain(0, 0.5f);
    Step = 7;
}

// ---- The boy drives away

void Phase8_View2_GarageView::closeBonnet() {
    popRing();
    playSound("close car front & back part.mp3");
    playSound("TIME TO CLOSE THE TRUNK .mp3");
    FrontBonnet->run(rotateTo(0.2f, 0));
    HintLayer->RoundHint(at(289, 374), 1);
}

void Phase8_View2_GarageView::closeTrunk() {
    popRing();
    playSound("close car front & back part.mp3");
    BackBonnet->run(rotateTo(0.2f, 0));
    run(sequence(say("HEY YOUR CAR IS READY NOW YOU CAN TAKE YOUR CAR .mp3", 4.1f),
                 say("ALWAYS CHECK WHETHER YOUR BATTERIES ARE CHEGED OR NOT .mp3", 3.6f),
                 say("BYE SEE YOU LATER .mp3", 4)));

    // Makes up for the 200 the loose parts moved in walkAlongCar, so driveOff can swap them for
    // the skeleton without a jump.
    BatteryCar->setPosition(BatteryCar->position() + by(200, 0));
    // The garage's own boy stands in for the owner, so he takes the owner's size, facing the car.
    SkeletonAnimation& boy = *GarageCommon->GarageBoy;
    resize(boy, BoyScale);
    // The 6 s walk decides when driveOff starts; the speech above runs for 11.7 s and is not
    // waited for.
    boy.run(sequence(show(), moveTo(6, {at(1562, 0).x, boy.y()}), hide(), nextPhase()));
}

void Phase8_View2_GarageView::driveOff() {
    GarageCommon->Task_Animation(7);
    Start_Car_Sound_InEnd();
    addParticles(BatteryCar, "boatBubbles1.plist", {-400, 80}, {.z = -100, .scale = 3});
    CarPartsLayer->setVisible(false);
    BatteryCar->setVisible(true);
    BatteryCar->setAnimation(MainTrack, "Car_Run_Eb", Loop);
    // The drive and its sound end at 4 s, a second before View_Complete clears up.
    BatteryCar->run(sequence(moveBy(4, by(900, 0)), call(this, &Self::Stop_Car_Sound_InEnd)));
    bigBurst(4);
    scheduleOnce(&Self::View_Complete, 5);
}

// The id can be used again because Stop_Car_Sound has already ended the tow's loop.
void Phase8_View2_GarageView::Start_Car_Sound_InEnd() { VehicleSoundId = playSound("Car Start & go End.mp3"); }

void Phase8_View2_GarageView::Stop_Car_Sound_InEnd() { stopSound(VehicleSoundId); }

void Phase8_View2_GarageView::View_Complete() {
    // Takes away the particles that driveOff hung on the car, along with any other children it
    // has.
    BatteryCar->removeAllChildren();
    stopAllSounds();
    SettingLayer->Next_Button_Highlight();
}
