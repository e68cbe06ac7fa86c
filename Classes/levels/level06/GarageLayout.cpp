// What stands in the level 6 garage.
#include "levels/level06/Phase6_View2_GarageView.h"

// Builds the garage scene, registers its touch steps and then starts the story. GarageCommon comes
// first, since the builders hang their nodes on it, and truckArrives comes last, since it moves
// nodes that must exist by then. Parts for later are made at once but kept out of sight by a scale
// or opacity of 0, a hidden flag or a far-off place, until the story and close-up methods bring
// them in. Many start positions are tied to relative moves in those methods, so the two have to
// change together.
Phase6_View2_GarageView::Phase6_View2_GarageView() : LevelScene(6) {
    Set_Keypad_On();
    GarageCommon = addChild(Garage_View_Common::create());
    arrange(*GarageCommon->RepairManSkeleton, GarageCommon->RepairManSkeleton->position() + by(0, 80),
            {.scale = 0.53f});
    buildTowTruck();
    buildCarParts();
    buildWalkingMechanic();
    buildTrolley();
    buildBatteryZoom();
    buildTrolleyZoom();
    addHintLayer(10);
    addParticleLayer(1000);
    addPanel(1000);
    setPosition(wideShift());

    addHoodSteps();
    addZoomSteps();
    truckArrives();
}

// Truck and car both move 1600 to the right in truckArrives, so the gap of 713 between -1278 and
// -565 stays and the car seems to be towed. The girl is mirrored by her negative x scale until
// Girl_Entery turns her.
void Phase6_View2_GarageView::buildTowTruck() {
    GirlSkeleton = addSkeleton(GarageCommon, "Side_Girl", at(328, 241), {.scale = {-0.42f, 0.42f}, .hidden = true});
    GirlSkeleton->setAnimation(MainTrack, "Idel", Loop);

    TowTruckSkeleton = add(GarageCommon, TowTruck::create(), at(-565, 146), {.scale = 1.2f});
    TowTruckSkeleton->setTimeScale(0.5f);
    TowTruckSkeleton->hangHook({.ropeScale = 0.6f, .hookDrop = 270});

    // The tilt lasts until lowerCar turns the car level, and carLands then brings the shadow back.
    CarSkeleton = addSkeleton(GarageCommon, "car_view6", at(-1278, 194), {.rotation = -15});
    CarSkeleton->setSlotAlpha("shadow", 0);  // until it stands on the ground
    CarSkeleton->setTimeScale(0.5f);
    CarSkeleton->setAnimation(MainTrack, "Car_Run_Eb", Loop);
}

// The same car in loose parts, so that its hood can open. Scale 0 hides the layer until
// Truck_Goes_Away swaps it for CarSkeleton, and Girl_Entery sets it back to 0.
void Phase6_View2_GarageView::buildCarParts() {
    CarPartsLayer = addLayer(GarageCommon, at(-100, 0), {.scale = 0});
    addScenery(CarPartsLayer, {{"ph6_garage_car_body-damage-back.png", {400, 329}, {.z = 6}},
                               {"ph6_garage_car_Engine.png", {599, 325}, {.z = 6}},
                               {"ph6_garage_car_body-damage.png", {400, 329}, {.z = 7}},
                               {"ph6_garage_car_Wheel.png", {585, 210}, {.z = 7}},
                               {"ph6_garage_car_Wheel.png", {215, 210}, {.z = 7}}});
    // The anchor at the left end is the point about which swingHood turns it, and z 10 keeps it in
    // front of the body at 7.
    HoodSprite = addSprite(CarPartsLayer, "ph6_garage_car_body-damage-shutter.png", at(586, 358),
                           {.z = 10, .anchor = LeftMiddle});
}

// Two more views of the mechanic beside the one in GarageCommon. The back view needs no position
// yet, because Show_Back_RepairMan takes it from the side view.
void Phase6_View2_GarageView::buildWalkingMechanic() {
    SideRepairManSkeleton = addSkeleton(GarageCommon, "sad_view", Parked, {.z = 7, .scale = 0.53f});
    SideRepairManSkeleton->setAnimation(MainTrack, "idel", Loop);
    BackRepairManSkeleton = addSkeleton(GarageCommon, "back_view", {}, {.z = 50, .scale = 0.54f, .hidden = true});
    BackRepairManSkeleton->setAnimation(MainTrack, "back_walk", Loop);
}

void Phase6_View2_GarageView::buildTrolley() {
    // trolleyArrives moves it 835 left, from 1744 to 909, and trolleyLeaves the same distance
    // back.
    TrolleySprite = addSprite(GarageCommon, "PH6_garage_trolley.png", at(1744, 243));
    addSprite(TrolleySprite, "PH6_garage_trolley_battery.png", {107, 206}, {.z = 2});

    const auto addCable = [this](const char* pattern, std::initializer_list<Point> places) {
        std::vector<Ref<Sprite>> parts;
        int number = 0;
        for (const Point place : places) {
            // The number goes up before it is used, so the files count from 1. The order of the
            // places matters, as showCablesOnCar takes the last part for the one on the car.
            parts.push_back(addSprite(TrolleySprite, numbered(pattern, ++number), place, {.z = 2}));
        }
        return parts;
    };
    TrolleyRedWireParts = addCable("PH6_garage_trolley_redwire_part0%d.png", {{234, 136}, {170, 62}, {-72, 122}});
    TrolleyBlueWireParts = addCable("PH6_garage_trolley_bluewire_part0%d.png", {{37, 66}, {118, 82}, {-50, 112}});
    // Has to follow both addCable calls, since it works on the finished lists.
    showCablesOnCar(false);

    const std::pair<const char*, Point> tyres[] = {{"PH6_garage_trolley_tyre-L-back.png", {65, 58}},
                                                   {"PH6_garage_trolley_tyre-L-front.png", {47, 25}},
                                                   {"PH6_garage_trolley_tyre-R-back.png", {151, 57}},
                                                   {"PH6_garage_trolley_tyre-L-front.png", {168, 24}}};
    for (const auto& [file, place] : tyres) {
        // The tyres are kept in a list so that Trolley_Action_Stop can end their spinning.
        TrolleyTyres.push_back(addSprite(TrolleySprite, file, place, {.z = -1}));
        TrolleyTyres.back()->run(forever(rotateBy(2, -360)));
    }
}

void Phase6_View2_GarageView::buildBatteryZoom() {
    BatteryZoomLayer = addLayer(GarageCommon, {}, {.scale = 0});
    addSprite(BatteryZoomLayer,
              isIphone5 ? "phase6_garage_Zoom_Background_i-phone.png" : "phase6_garage_Zoom_Background_i-pad.png",
              at(512, 384));
    RedBatteryPoint = addSprite(BatteryZoomLayer, "phase6_garage_Zoom_Red_Battery_Point.png", at(767, 531));
    BlueBatteryPoint = addSprite(BatteryZoomLayer, "phase6_garage_Zoom_Blue_Battery_Point.png", at(674, 637));

    // The point a cable is placed by. The pictures end where the cables are off screen wherever a clamp is carried.
    constexpr Point Grip{2 / 3.f, 0.5f};
    BlueWire = addSprite(BatteryZoomLayer, "phase6_garage_Zoom_Blue_Wire.png", at(-366, -87), {.z = 1, .anchor = Grip});
    // Red lies above blue at rest, and pickUpBlueClamp lifts blue over it. From this place
    // offerRedClamp's move by (400, 400) leads to at(222, 84).
    RedWire = addSprite(BatteryZoomLayer, "phase6_garage_Zoom_Red_Wire.png", at(-178, -316), {.z = 2, .anchor = Grip});
    buildTester();
    // Fading out in no time gives Zoom_Layer_Show something to fade in. It comes after buildTester
    // so that the tester is included.
    fadeChildrenOut(*BatteryZoomLayer, 0);
    fadeChildrenOut(*TesterSprite, 0);
    // Shares the wires' layer, so dragClamp can place it by the wire's position plus an offset.
    WireProbe = addDropProbe(BatteryZoomLayer, 1, 100);
}

// At z 10 the tester stays above the wires, which reach 3 at most. Icon and meter start at scale
// 0, because Zoom_Layer_Show fades in the children of TesterSprite and would otherwise show them
// too early.
void Phase6_View2_GarageView::buildTester() {
    TesterSprite = addSprite(BatteryZoomLayer, "phase6_garage_Zoom_Main_Part.png", at(-407, -310), {.z = 10});
    TesterScreen = addSprite(TesterSprite, "phase6_garage_Zoom_Screen_On.png", {427, 490}, {.opacity = 0});
    TesterBatteryIcon = addSprite(TesterSprite, "phase6_garage_Zoom_Battery.png", {417, 537}, {.scale = 0});
    TesterMeter = addSprite(TesterSprite, "phase6_garage_Zoom_Meter.png", {427, 490}, {.scale = 0});
    // Hangs on the meter and so grows with it in showMeter. It turns about a point near its upper
    // right corner.
    TesterNeedle =
        addSprite(TesterMeter, "phase6_garage_Zoom_Meter_Needle.png", {71, 55}, {.anchor = Point{0.9f, 0.9f}});
    // Fingers and thumb are added after the screen and the meter, so they are drawn over them.
    addSprite(TesterSprite, "phase6_garage_Zoom_Fingers.png", {522, 495});
    addSprite(TesterSprite, "phase6_garage_Zoom_Thumb.png", {320, 438});
    TesterButton = addSprite(BatteryZoomLayer, "phase6_garage_Zoom_Button.png", at(-243, -286), {.z = 10});
}

void Phase6_View2_GarageView::buildTrolleyZoom() {
    TrolleyZoomLayer = addLayer(GarageCommon, {}, {.scale = 0});
    addSprite(TrolleyZoomLayer,
              isIphone5 ? "PH6_GV_Zoom_Trolley_Background_i-phone.png" : "PH6_GV_Zoom_Trolley_Background_i-pad.png",
              at(512, 384));
    // The machine's parts hang on this sprite and not on the layer, so both need a fade, here and
    // in showCharger.
    TrolleyCloseUp = addSprite(TrolleyZoomLayer, "PH6_GV_Zoom_Trolley_Troly.png", at(550, 113));
    addSprite(TrolleyCloseUp, "PH6_GV_Zoom_Trolley_Machine.png", {358, 688});
    ChargerRedLight = addSprite(TrolleyCloseUp, "PH6_GV_Zoom_Trolley_Red_Light.png", {327, 594});
    ChargerGreenLight = addSprite(TrolleyCloseUp, "PH6_GV_Zoom_Trolley_Green_Light.png", {390, 594}, {.hidden = true});
    ChargerSwitch = addSprite(TrolleyCloseUp, "PH6_GV_Zoom_Trolley_Off_Switch.png", {198, 765});
    // -25 is the needle's rest; charge swings it by 150 to 125.
    ChargerNeedle = addSprite(TrolleyCloseUp, "PH6_GV_Zoom_Trolley_Meter_Needle.png", {363, 716},
                              {.anchor = Point{0.8f, 0.3f}, .rotation = -25});
    addSprite(TrolleyCloseUp, "PH6_GV_Zoom_Trolley_Red_Wire.png", {-49, 454});
    addSprite(TrolleyCloseUp, "PH6_GV_Zoom_Trolley_Blue_Wire.png", {30, 444});
    fadeChildrenOut(*TrolleyZoomLayer, 0);
    fadeChildrenOut(*TrolleyCloseUp, 0);
}
