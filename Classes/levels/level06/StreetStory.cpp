// What happens in the level 6 street between the child's tasks.
#include "levels/level06/Phase6_View2_GarageView.h"
#include "levels/level06/Phase6_view1_SnowView.h"

namespace {

// Tells the street's story in timed parts, each staging its moment and most of them scheduling the
// next. It pauses four times for the child: at the pedestrian light, the traffic light, the phone
// and the hook. StreetSteps.cpp resumes it through BackToMainView, openTraffic, BackTocall and
// TruckRun. Delays are counted from the start of the method that sets them and are matched to the
// moves and fades running meanwhile, so changing a duration means checking the calls scheduled
// around it.
constexpr const char* TrafficNoise = "Car sound.mp3";
constexpr const char* LookAround = "front_look_idle_looking_around_wait";

/// From one side of the screen to beyond the other.
ActionPtr driveRight(float seconds) { return moveBy(seconds, by(2000, 0)); }
// Relative, so it depends on where the vehicle stands: from 1500 it ends at -500, out of sight
// again.
ActionPtr driveLeft(float seconds) { return moveBy(seconds, by(-2000, 0)); }

}  // namespace

// ---- The mechanic wants to cross

void Phase6_view1_SnowView::trafficPasses() {
    // The ambiance is not remembered by an id and plays until stopAllSounds; only the traffic
    // noise is stopped on its own. The last vehicles are still driving when EntryComplete covers
    // the street after 10.1 seconds.
    playLoop("city ambiance.mp3");
    CarSoundId = playLoop(TrafficNoise);
    TrafficCar->run(driveRight(6));
    TrafficBus->run(driveLeft(6.5f));
    TrafficBatteryCar->run(after(5, driveRight(7)));
    TrafficRedCar->run(after(7, driveRight(7)));
    TrafficCementTruck->run(after(7, driveLeft(7)));
    scheduleOnce(&Self::DrZoppleEntry, 6);
}

void Phase6_view1_SnowView::DrZoppleEntry() {
    // Open, wait and close take 1 + 2.1 + 1 = 4.1 seconds, the moment EntryComplete cuts to the
    // close-up. SetOrder comes at 2 seconds, while the doors stand open.
    const auto slideAside = [](float x) { return sequence(moveBy(1, by(x, 0)), delay(2.1f), moveBy(1, by(-x, 0))); };
    DoorLeftSprite->run(slideAside(-65));
    DoorRightSprite->run(slideAside(65));
    MechanicSkeleton->setVisible(true);
    MechanicSkeleton->addAnimation(MainTrack, "idel_Walk_iblink", Loop);
    MechanicSkeleton->run(spawn(moveBy(4, by(0, -75)), resizeTo(4, 0.33f)));
    scheduleOnce(&Self::SetOrder, 2);
    scheduleOnce(&Self::EntryComplete, 4.1f);
    // The same delay as for EntryComplete, which shows this picture; change the two together.
    showsViewsIn(4.1f, {CloseUpBackground});
}

// He is through the doors, which now close behind him.
void Phase6_view1_SnowView::SetOrder() { MechanicSkeleton->setZOrder(1); }

void Phase6_view1_SnowView::EntryComplete() {
    stopSound(CarSoundId);
    CloseUpBackground->setVisible(true);
    arrange(*MechanicSkeleton, at(512, -100), {.scale = 1.3f});
    // Between the close-up background at 10 and the pole at 12: he stands in front of the one and
    // is covered when the other opens.
    MechanicSkeleton->setZOrder(11);
    PlayAnim(1);
    run(after(0.1f, say("HE NEEDS TO CROSS THE ROAD .mp3", 3), delay(2.4f),
              say("AW THE LIGHTS ARE RED YOU CAN'T CROSS THE ROAD .mp3", 4)));
    run(after(5, say("6. eye rottet up with car.mp3", 3)));
    scheduleOnce(&Self::ShowTraffic, 9);
    // Chosen now, 9 seconds before ShowTraffic makes the same choice. Both agree because the flag
    // does not change in between.
    showsViewsIn(9, {PoleZoomShown ? SignalZoomLayer : PoleZoomLayer});
}

// Cases 1 and 2 move the mechanic, case 3 the broken-down car. Case 1 queues its animations, so
// each waits for the one before it and the last keeps looping.
void Phase6_view1_SnowView::PlayAnim(int number) {
    switch (number) {
        case 1:
            MechanicSkeleton->addAnimation(MainTrack, LookAround, Once);
            MechanicSkeleton->addAnimation(MainTrack, "idle_stand_looking_up_side_happy", Once);
            MechanicSkeleton->addAnimation(MainTrack, "idel_EB", Loop);
            break;
        case 2:
            perform(*MechanicSkeleton,
                    {LookAround, "idle_stand_looking_left_side_happy", "idle_stand_looking_right_side_happy"});
            break;
        case 3: perform(*CarSkeleton, {"Car_Run_Break_Eb"}); break;
    }
}

// First the pedestrian light, the next time the traffic light.
void Phase6_view1_SnowView::ShowTraffic() {
    (PoleZoomShown ? SignalZoomLayer : PoleZoomLayer)->setVisible(true);
    HintLayer->BlinkHint(at(PoleZoomShown ? 612 : 601, 393), 0.2f);
    // Set only after the layer and the hint have been chosen; any earlier, the first call would
    // open the traffic light.
    PoleZoomShown = true;
}

// ---- The traffic stops for him

void Phase6_view1_SnowView::BackToMainView() {
    CloseUpLayer->setVisible(false);
    PoleZoomLayer->setVisible(false);
    arrange(*MechanicSkeleton, at(512, 405), {.scale = 0.37f});
    // Behind the vehicles at 2 but in front of the houses, while he waits on the far side.
    MechanicSkeleton->setZOrder(1);
    perform(*MechanicSkeleton, {"idel_EB"}, Loop);
    run(sequence(say("LOOK THE LIGHT IS GREEN NOW .mp3", 2.5f),
                 say("LOOK ON BOTH THE SIDES OF THE ROAD AND THEN CROSS IT .mp3", 3)));

    // Its first drive ended at 1500, so it is put back on the left, and in a lower lane. The other
    // two cars have not moved yet and come from where they were built.
    TrafficCar->setPosition(at(-500, 238));
    TrafficCar->run(moveTo(2.5f, at(131, 238)));
    TrafficBlueCar->run(moveTo(2, at(102, 305)));
    TrafficCar02->run(moveTo(3, at(828, 354)));
    scheduleOnce([this] { setLights(true); }, 1);
    scheduleOnce(&Self::StopCar, 2.5f);
    scheduleOnce(&Self::LookAside, 5);
}

// Walkers and vehicles get opposite lights from one value, so both can never be green together.
void Phase6_view1_SnowView::setLights(bool isGreenForWalkers) {
    for (const Ref<Sprite>& lamp : {PoleGreenLamp, VehicleRedLamp}) lamp->setVisible(isGreenForWalkers);
    for (const Ref<Sprite>& lamp : {PoleRedLamp, VehicleGreenLamp}) lamp->setVisible(!isGreenForWalkers);
}

// Only freezes the animation, so the cars stop looking as if they run; the moves are separate
// actions. openTraffic has to set the animations again.
void Phase6_view1_SnowView::StopCar() {
    for (const Ref<SkeletonAnimation>& car : {TrafficCar, TrafficBlueCar, TrafficCar02}) car->clearTracks();
}

void Phase6_view1_SnowView::LookAside() {
    PlayAnim(2);
    scheduleOnce(&Self::CrossRoad, 3.5f);
}

void Phase6_view1_SnowView::CrossRoad() {
    std::vector<std::string> walk{"idel_Walk"};
    walk.insert(walk.end(), 6, "idel_Walk_iblink");
    walk.push_back("idel_EB");
    perform(*MechanicSkeleton, walk, Loop);
    // In front of the vehicles now, since he walks towards the viewer past the waiting cars: in 7
    // seconds from y 405 down to 5, growing from 0.37 to 0.5.
    MechanicSkeleton->setZOrder(3);
    MechanicSkeleton->run(spawn(moveBy(7, by(0, -400)), resizeTo(7, 0.5f)));
    run(after(7, say("HEY DR.OLVO HAS CROSS THE ROAD .mp3", 3)));
    run(after(8, say("5. eye rottet right.mp3", 1)));
    scheduleOnce(&Self::ShowTraffic, 9);
    showsViewsIn(9, {PoleZoomShown ? SignalZoomLayer : PoleZoomLayer});
}

// ---- The traffic moves on, and a car breaks down

void Phase6_view1_SnowView::openTraffic() {
    CarSoundId = playLoop(TrafficNoise);
    run(say("THE GREEN LIGHTS ARE ON FOR THE VEHICLES TO MOVE .mp3", 4));
    setLights(false);

    // Sets the animation as well as the way, because StopCar has cleared the tracks of the waiting
    // cars.
    const auto drive = [](SkeletonAnimation& car, const char* animation, ActionPtr way) {
        car.setAnimation(MainTrack, animation, Loop);
        car.run(std::move(way));
    };
    drive(*TrafficCar02, "Car_Run_Eb", driveLeft(8));
    drive(*TrafficBlueCar, "Run_EB", driveRight(8));
    drive(*TrafficCar, "Run_Car", driveRight(7));
    // Starts after 2 seconds and arrives after 6. DamageCar comes at 4, so the car is already
    // smoking while it rolls to its place.
    drive(*CarSkeleton, "Car_Run", after(2, moveTo(4, {at(250, 0).x, CarSkeleton->y()})));
    scheduleOnce(&Self::DamageCar, 4);
}

void Phase6_view1_SnowView::DamageCar() {
    stopSound(CarSoundId);
    playSound("car starting problem.mp3");
    run(after(2, say("THERE IS SOMETHING WRONG WITH THE CAR .mp3", 2)));
    SmokeParticles->setVisible(true);
    SmokeParticles->restart();
    scheduleOnce(&Self::Repair, 0.8f);
    scheduleOnce(&Self::GetHelp, 6);
    showsViewsIn(6, {PhoneBackdropLayer, CallLayer});
}

// Despite the name, starts the car's breaking animation, 4.8 seconds after openTraffic and so
// before the car has come to rest.
void Phase6_view1_SnowView::Repair() { PlayAnim(3); }

void Phase6_view1_SnowView::GetHelp() {
    playSound("LET'S CALL THE TOW TRUCK .mp3");
    PhoneBackdropLayer->setVisible(true);
    arrange(*MechanicSkeleton, at(512, 0), {});
    // Level with the phone backdrop but placed later, so he stands in front of it; the phone
    // itself, at 15, appears over him.
    MechanicSkeleton->setZOrder(14);
    MechanicSkeleton->addAnimation(MainTrack, "take_the_phone", Once);
    CallLayer->run(after(0.42f, show()));
    HintLayer->BlinkHint(PhoneSwitch->position() + by(30, -50), 0.5f);
}

void Phase6_view1_SnowView::BackTocall() {
    CallLayer->setVisible(false);
    perform(*MechanicSkeleton, {"talking_on_phone", "put_back_phone", "idel_EB"}, Loop);
    // Hidden after 5 seconds, one second before SetTruck empties the close-ups, so nothing visible
    // is taken away.
    for (const Ref<Node>& closeUp : nodes(PhoneBackdropLayer, MechanicSkeleton)) closeUp->run(after(5, hide()));
    scheduleOnce(&Self::SetTruck, 6);
}

// ---- The tow truck

void Phase6_view1_SnowView::SetTruck() {
    releaseCloseUps();
    playLoop("Tow Truck come.mp3");
    TowTruckSkeleton->run(moveTo(6, at(851, 278)));
    // The truck needs 6 seconds to reach its place; the brakes are heard 0.9 seconds before it
    // stands.
    scheduleOnce(&Self::StartToing, 5.1f);
}

void Phase6_view1_SnowView::StartToing() {
    CarSkeleton->setX(at(250, 0).x);
    playSound("Tow Truck break.mp3");
    TowTruckSkeleton->addAnimation(MainTrack, "truck_break_EB", Once);
    TowTruckSkeleton->addAnimation(MainTrack, "truck_ideal_EB_Crane_Up_To_Down", Once);
    scheduleOnce(&Self::TruckStand, 6);
}

void Phase6_view1_SnowView::TruckStand() {
    // The hook is dragged in front of the car.
    for (const Ref<Node>& node : nodes(CarSkeleton, TowTruckSkeleton, VehicleSignalLayer)) node->setZOrder(2);
    // Before Update is scheduled: in HookNotOffered, Update would take the hook for held and pull
    // it to the last touch.
    offerHook();
    schedule(&Self::Update);
}

void Phase6_view1_SnowView::TruckRun() {
    CarSkeleton->addAnimation(MainTrack, "Car_Run_Eb", Loop);
    TowTruckSkeleton->addAnimation(MainTrack, "truck_start_EB", Loop);
    for (const Ref<Node>& vehicle : nodes(TowTruckSkeleton, CarSkeleton)) {
        // One and the same move for both, so the lifted car keeps its distance from the truck.
        vehicle->run(after(0.2f, moveBy(6, by(1000, 0))));
    }
    // The burst comes at 3 seconds and the change of scene at 4.5, while truck and car are still
    // under way; their move would end at 6.2.
    scheduleOnce(&Self::ViewComplete, 3);
}

void Phase6_view1_SnowView::ViewComplete() {
    bigBurst(0.1f);
    stopAllSounds();
    scheduleOnce(&Self::Next_View, 1.5f);
}

void Phase6_view1_SnowView::Next_View() {
    stopAllSounds();
    changeScene(Phase6_View2_GarageView::scene);
}
