// What stands in the level 5 garage.
#include "levels/level05/Phase5_View2_GarageView.h"

// Builds the garage as it looks before the car comes, adds the steps, and only then lets the car
// drive in. The service car's layer, the car on its stand and the lamp close-up are all built at
// once but at scale 0, so that the story can bring each one up later. Sprites and DropProbe have
// to exist before the steps are added, because the steps take them along in their handlers and hit
// tests. The headlight exists twice, on the car and in the mechanic's hand, and the story shows
// one or the other.
Phase5_View2_GarageView::Phase5_View2_GarageView() : LevelScene(5) {
    Set_Keypad_On();
    GarageCommon = addChild(Garage_View_Common::create());
    GarageCommon->RepairManSkeleton->setPosition(Parked);
    GarageCommon->WheelStand->setVisible(false);  // the service car parks there
    addParticleLayer(1000);
    addHintLayer(10);
    buildArrivals();
    buildServiceCarLayer();
    buildCarOnStand();
    buildCloseUp();
    DropProbe = addDropProbe(GarageCommon, 1, 10000);
    addPanel(10000);
    setPosition(wideShift());

    addHeadlightSteps();
    addCloseUpSteps();
    carArrives();
}

void Phase5_View2_GarageView::buildArrivals() {
    // The negative width mirrors her.
    Girl = addSkeleton(GarageCommon, "Side_Girl", at(342, 301),
                       {.scale = {-0.32f, isIphone5 ? 0.43f : 0.32f}, .hidden = true});
    Girl->setAnimation(MainTrack, "Idel", Loop);

    // She waits in place, but both cars start outside the screen: this one far to the left, the
    // service car at 1527 on the right.
    Car = addSkeleton(GarageCommon, "blue-car", at(-1000, 130));
    Car->setTimeScale(0.5f);
    Car->setAnimation(MainTrack, "Run_EB", Loop);
    Car->setSlotAlpha("front-light-ray", 0);
    ExhaustParticles = addParticles(Car, "boatBubbles1.plist", {-250, 95}, {.z = -100, .scale = 3});
    // The beam belongs to the garage and not to Car, so it does not travel with the car and only
    // fits its parking place.
    HeadlightBeam = addSprite(GarageCommon, "phase5_car_front-light-ray.png", at(883, 222), {.z = 6, .hidden = true});

    ServiceCar = addSkeleton(GarageCommon, "mini_car", at(1527, 233), {.scale = {1.07f, 1.1f}});
    ServiceCar->setTimeScale(1.5f);
    ServiceCar->setAnimation(MainTrack, "ideal_reverse_EB", Loop);
}

void Phase5_View2_GarageView::buildServiceCarLayer() {
    ServiceCarLayer = addLayer(GarageCommon->BackdropLayer, at(1824, 0), {.z = 100, .scale = 0});
    // Both rigs stand on the same spot, and one is hidden, so that changing the view is a matter
    // of visibility. Depth 7 puts the mechanic between the service car's body at 6 and its wheels
    // at 8.
    const auto addMechanic = [this](const char* rig) {
        const auto view =
            addSkeleton(ServiceCarLayer, rig, at(718, 338), {.z = 7, .scale = {0.65f, isIphone5 ? 0.66f : 0.65f}});
        view->setAnimation(MainTrack, "idel", Loop);
        return view;
    };
    FrontView = addMechanic("front_view");
    SideView = addMechanic("sad_view");
    SideView->setVisible(false);
    addScenery(ServiceCarLayer, {{"phase5_minicar_stair.png", {499, 314}, {.z = 6, .scale = 1.1f}},
                                 {"phase5_minicar_back-part.png", {860, 360}, {.z = 6, .scale = 1.1f}},
                                 {"phase5_minicar_car.png", {729, 398}, {.z = 6, .scale = {1.05f, 1}}},
                                 {"phase5_minicar_carPatiyu.png", {723, 400}, {.z = 7}},
                                 {"phase5_minicar_back-part2.png", {873, 334}, {.z = 8, .scale = 1.1f}},
                                 {"phase5_minicar_wheel.png", {592, 305}, {.z = 8, .scale = 1.1f}},
                                 {"phase5_minicar_wheel.png", {876, 305}, {.z = 8, .scale = 1.1f}}});

    // Fastened to the hand bone of SideView, the lamp follows his movements. It stays hidden until
    // handHeadlightOver shows it in place of the dragged one.
    const Ref<SkeletonSprite> inHand = SkeletonSprite::create("phase5_car_front-light.png", SideView);
    inHand->AttachBone("R_Hand_1", -50, 0);
    inHand->SetForcedVisibility(true);
    inHand->setVisible(false);
    HeadlightInHand = inHand;
}

void Phase5_View2_GarageView::buildCarOnStand() {
    CarOnStand = addLayer(GarageCommon, {}, {.scale = 0});
    addSprite(CarOnStand, "phase5_car_body.png", at(416, 334), {.z = 6, .scale = 1.09f});
    // At depth 6 the lamp sits behind the piece of bodywork added next, at 7. A drag lifts it to
    // 20, so whatever puts it back must also restore the 6.
    Headlight = addSprite(CarOnStand, "phase5_car_front-light.png", at(HeadlightOnCar), {.z = 6});
    addSprite(CarOnStand, "phase5_car_part-for-front-light.png", at(700, 327), {.z = 7});
    BrakeLight = addSprite(CarOnStand, "phase5_car_back-red-light.png", at(126, 335), {.z = 10, .hidden = true});
    SideLight = addSprite(CarOnStand, "phase5_car_sight-light.png", at(280, 344), {.z = 10, .hidden = true});
    for (const float x : {263, 610}) addSprite(CarOnStand, "phase5_car_wheel.png", at(x, 209), {.z = 6});
}

void Phase5_View2_GarageView::buildCloseUp() {
    CloseUpLayer = addLayer(GarageCommon, {}, {.scale = 0});
    // Depth 10 keeps the lamp in front of the background, although that is added to the layer
    // later.
    LampLayer = addLayer(CloseUpLayer, at(100, 500), {.z = 10});
    LampLayer->run(sequence(moveTo(0.8f, at(100, 0)), easeBackOut(moveTo(0.5f, {}))));
    addSprite(CloseUpLayer, isIphone5 ? "ph5_garage_bg_iphone.png" : "ph5_garage_bg_ipad.png", at(512, 384));

    // The depths nest the lamp from back to front: bulb 1 at 0, a lamp part at 3, bulb 2 at 4, the
    // next part at 5, the glass at 6. The large bulbs have 10, so a dragged one passes in front of
    // everything in the lamp.
    const auto addBulb = [this](Point socket, int z) {
        return Bulb{.small = addSprite(LampLayer, BurntBulb, socket, {.z = z, .scale = SmallBulbScale}),
                    .large = addSprite(LampLayer, BurntBulb, Parked, {.z = 10})};
    };
    addSprite(LampLayer, "ph5_garage_light.png", at(274, 424));
    Bulb1 = addBulb(at(394, 439), 0);
    addSprite(LampLayer, "ph5_garage_light-part-01.png", at(367, 447), {.z = 3});
    Bulb2 = addBulb(at(337, 438), 4);
    addSprite(LampLayer, "ph5_garage_light-part-02.png", at(306, 444), {.z = 5});
    Glass = addSprite(LampLayer, "ph5_garage_light-glass.png", at(GlassOnLamp), {.z = 6});

    // The children start faded out with no delay, so that openCloseUp has something to fade in.
    fadeChildrenOut(*CloseUpLayer, 0);
    fadeChildrenOut(*LampLayer, 0);
}
