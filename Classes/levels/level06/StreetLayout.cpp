// What stands in the level 6 street, and its close-ups.
#include "levels/level06/Phase6_view1_SnowView.h"

namespace {

// Builds the street and its close-ups once, before the story starts, with whatever comes later
// hidden, transparent, shrunk to nothing or parked beside the screen. Story and steps then merely
// show, move or fade what is here. Depth is shared by numbers across the files: scenery at the
// default, vehicles at 2, the close-up background at 10, the pole at 12, the traffic light and
// phone backdrop at 14, the phone at 15. The mechanic is moved between these depths as the story
// goes on, so a changed number here affects him too.
constexpr int VehicleZ = 2;
/// Wide enough for a wide phone.
constexpr Scale Widened{1.2f, 1};

Scale widenedIfNeeded() { return isIphone5 ? Widened : Scale{}; }

/// A numbered series of pictures, one on top of the other.
std::vector<Ref<Sprite>> addStack(Parent parent, const char* pattern, int count, Point position) {
    // Pictures are numbered from 1, the vector from 0: PoleZoomButtonParts[1] is the picture
    // numbered 2.
    std::vector<Ref<Sprite>> parts;
    for (const std::string& file : numbered(pattern, 1, count)) parts.push_back(addSprite(parent, file, position));
    return parts;
}

}  // namespace

// The order matters: addSteps hands the finished sprites to its hit tests and trafficPasses sets
// the vehicles moving, so both come after all the building. The snow at depth 100 falls in front
// of the close-ups too, and the panel at 10000 stays above everything added here.
Phase6_view1_SnowView::Phase6_view1_SnowView() : LevelScene(6, WithAdvertisement) {
    Set_Keypad_On();
    addHintLayer(1000);
    addParticleLayer(1500);
    buildStreet();
    buildVehicles();
    buildVehicleSignal();
    CloseUpLayer = addLayer(this, {}, {.z = 10});
    CloseUpBackground =
        addSprite(CloseUpLayer, "phase6_Background_i-pad.png", at(512, 384), {.scale = Widened, .hidden = true});
    CreatePole();
    CreateFrontSignalZoom();
    CreateSnowLayer();
    addParticles(this, "snow.plist", at(512, 800), {.z = 100});
    addPanel(10000);
    setPosition(wideShift());

    PrintAllAnimation(*MechanicSkeleton);
    PrintAllBones(*TowTruckSkeleton);
    addSteps();
    trafficPasses();
}

void Phase6_view1_SnowView::buildStreet() {
    addSprite(this, "phase6_signal_bg-ipad.png", at(512, 384), {.scale = widenedIfNeeded()});
    // Added before the doors and at the same depth, so they cover him until SetOrder brings him
    // forward.
    MechanicSkeleton = addSkeleton(this, "front_view", at(512, 480), {.scale = 0.25f, .hidden = true});
    MechanicSkeleton->setAnimation(MainTrack, "idel", Loop);
    DoorLeftSprite = addSprite(this, "phase6_signal_door-L.png", at(480, 565));
    DoorRightSprite = addSprite(this, "phase6_signal_door-R.png", at(549, 565));
    addScenery(this, {{"phase6_signal_house-part01.png", {512, 587}},
                      {isIphone5 ? "phase6_signal_front-snowIphone.png" : "phase6_signal_front-snow.png", {512, 84}},
                      {"phase6_signal_back-snow.png", {594, 442}}});

    const Ref<Layer> PoleSignalLayer = addLayer(this);
    addScenery(PoleSignalLayer, {{"phase6_signal_part01.png", {332, 563}},
                                 {"phase6_signal_red01.png", {351, 587}},
                                 {"phase6_signal_green01.png", {352, 552}}});
    // The lamps that setLights switches. The street starts with red for walkers and, in
    // buildVehicleSignal, green for vehicles; the two must start opposite, as setLights later
    // keeps them.
    PoleRedLamp = addSprite(PoleSignalLayer, "phase6_signal_red02.png", at(351, 587));
    PoleGreenLamp = addSprite(PoleSignalLayer, "phase6_signal_green021.png", at(352, 552), {.hidden = true});
    addScenery(PoleSignalLayer, {{"phase6_signal_green03.png", {355, 553}}, {"phase6_signal_red03.png", {351, 587}}});
}

// The looping animation only makes the vehicle look as if it runs; it stays where it is until a
// move action is run on it. A negative horizontal scale mirrors the rig, as for TrafficCar02 and
// the cement truck, which come from the right.
Ref<SkeletonAnimation> Phase6_view1_SnowView::addVehicle(const char* rig, const char* animation, Point position,
                                                         Scale scale) {
    const Ref<SkeletonAnimation> vehicle = addSkeleton(this, rig, position, {.z = VehicleZ, .scale = scale});
    vehicle->setAnimation(MainTrack, animation, Loop);
    return vehicle;
}

void Phase6_view1_SnowView::buildVehicles() {
    // Vehicles wait outside the picture, whose middle is x 512: those at -500 enter from the left,
    // those at 1500 from the right. driveRight and driveLeft cover exactly the 2000 between the
    // two.
    TrafficCar02 = addVehicle("car02", "Car_Run_Eb", at(1500, 354), {-0.6f, 0.6f});
    TrafficCar02->setSlotAlpha("shadow", 1);
    TrafficBlueCar = addVehicle("blue-car", "Run_EB", at(-500, 305), 0.6f);
    TrafficBlueCar->setSlotAlpha("front-light-ray", 0);
    TrafficCar = addVehicle("Car", "Run_Car", at(-500, 338), 0.6f);
    TrafficBus = addVehicle("Bus", "Bus_Run", at(1500, 198), 1);
    TrafficBus->setSlotAlpha("part01", 0);
    TrafficBatteryCar = addVehicle("blue-battery-car", "Car_Run", at(-500, 278), 0.6f);
    TrafficRedCar = addVehicle("Red_Car_Exp", "Car_Run", at(-500, 330), 0.6f);
    TrafficCementTruck = addVehicle("cement truck", "Cement_Truck_Run_Eb", at(1500, 200), {-0.8f, 0.8f});

    TowTruckSkeleton = add(this, TowTruck::create(), at(-851, 278), {.z = VehicleZ});
    TowTruckSkeleton->hangHook({.hookScale = isPhone() ? 1.25f : 1.1f});
    CarSkeleton = addVehicle("car_view6", "Car_Run_Eb", at(-500, 270), 0.6f);
    // A child of the car, so the smoke goes along when the car is towed. It is both hidden and
    // stopped here, and DamageCar has to undo both.
    SmokeParticles =
        addParticles(CarSkeleton, "boatBubbles12.plist", {195, 133}, {.z = -100, .scale = 3, .hidden = true});
    SmokeParticles->stop();
}

void Phase6_view1_SnowView::buildVehicleSignal() {
    // At the depth of the vehicles, so which of them passes in front depends on the order in which
    // they were last placed; the hook scenes set that order anew.
    VehicleSignalLayer = addLayer(this, {}, {.z = VehicleZ});
    addScenery(VehicleSignalLayer, {{"phase6_signal_part011.png", {918, 289}},
                                    {"phase6_signal_red012.png", {932, 490}},
                                    {"phase6_signal_green011.png", {931, 450}},
                                    {"phase6_signal_green011.png", {929, 410}}});
    VehicleRedLamp = addSprite(VehicleSignalLayer, "phase6_signal_red021.png", at(932, 490), {.hidden = true});
    VehicleGreenLamp = addSprite(VehicleSignalLayer, "phase6_signal_green021.png", at(929, 410));
}

void Phase6_view1_SnowView::CreatePole() {
    PoleZoomLayer = addLayer(this, {}, {.z = 12, .hidden = true});
    addScenery(PoleZoomLayer, {{"phase6_zoomSignal_Background_i-pad.png", {512, 384}, {.scale = Widened}},
                               {"phase6_frontTra_Background_i-pad01.png", {512, 384}, {.scale = widenedIfNeeded()}},
                               {"phase6_zoomSignal_light.png", {512, 524}}});
    PoleZoomRedParts = addStack(PoleZoomLayer, "phase6_zoomSignal_red_part0%d.png", 4, at(572, 605));
    PoleZoomButtonParts = addStack(PoleZoomLayer, "phase6_zoomSignal_part0%d.png", 4, at(581, 413));
    // The pressed look of the button. Its visibility also records that the button was pressed, and
    // the step in addSteps reads it, so it has to start hidden.
    PoleZoomButtonParts[1]->setVisible(false);
}

void Phase6_view1_SnowView::CreateFrontSignalZoom() {
    SignalZoomLayer = addLayer(this, {}, {.z = 14, .hidden = true});
    addScenery(SignalZoomLayer, {{"phase6_zoomSignal_Background_i-pad.png", {512, 384}, {.scale = Widened}},
                                 {"phase6_FrontZoome_home.png", {615, 369}, {.scale = {1.4f, 1}}}});
    SignalZoomLight = addSprite(SignalZoomLayer, "phase6_trafficLight_light.png", at(617, 266));
    SignalZoomTopParts = addStack(SignalZoomLayer, "phase6_trafficLight_part0%d2.png", 3, at(572, 600));
    SignalZoomMiddleParts = addStack(SignalZoomLayer, "phase6_trafficLight_part0%d3.png", 3, at(572, 450));
    SignalZoomBottomParts = addStack(SignalZoomLayer, "phase6_trafficLight_part0%d1.png", 3, at(572, 290));
    // Top[2], Middle[2] and Bottom[1] are the pictures that changeTrafficLight fades. Only the top
    // one starts opaque, and its full opacity is what lets the tap count.
    SignalZoomMiddleParts[2]->setOpacity(0);
    SignalZoomBottomParts[1]->setOpacity(0);
}

void Phase6_view1_SnowView::CreateSnowLayer() {
    // Backdrop and phone are separate layers because they leave at different times: BackTocall
    // hides the phone at once, while the mechanic goes on talking in front of the backdrop for
    // another 5 seconds.
    PhoneBackdropLayer = addLayer(this, {}, {.z = 14, .hidden = true});
    addSprite(PhoneBackdropLayer, "phase6_snoview_Background_i-pad.png", at(512, 384), {.scale = Widened});
    CreateCallLayer();
}

void Phase6_view1_SnowView::CreateCallLayer() {
    CallLayer = addLayer(this, {}, {.z = 15, .hidden = true});
    addSprite(CallLayer, "Phase6_callHand_bg-ipad.png", at(512, 384), {.scale = Widened});
    addSprite(CallLayer, "phase6_view1_hand_hand01.png", at(365, 142));
    // Screen, button and label start unseen, the first by opacity, the others by scale;
    // switchPhoneOn brings them out.
    PhoneScreenOn = addSprite(CallLayer, "phase6_view1_hand_screen-on.png", at(365, 142), {.opacity = 0});
    HelpButton = addSprite(CallLayer, "phase6_view1_hand_help-button.png", at(531, 493), {.scale = 0});
    HelpLabel = addSprite(CallLayer, "phase6_view1_hand_HELP.png", at(562, 367), {.scale = 0});
    PhoneSwitch = addSprite(CallLayer, "phase6_view1_hand_switch.png", at(585, 232));
    addSprite(CallLayer, "phase6_view1_hand_hand02.png", at(365, 142));
}

// None is shown twice, and the garage, which is built while the street still stands, needs their memory.
void Phase6_view1_SnowView::releaseCloseUps() {
    // Only the children go. The empty layers stay in the scene, so the guards in addSteps can
    // still ask whether they are visible. SetTruck calls this one second after the last close-up
    // has been hidden.
    for (const Ref<Layer>& closeUp : {CloseUpLayer, PoleZoomLayer, SignalZoomLayer, PhoneBackdropLayer, CallLayer}) {
        closeUp->removeAllChildren();
    }
    CloseUpBackground.reset();
    emptyTextureCache();
}
