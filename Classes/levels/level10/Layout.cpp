// What stands in each view of level 10.
#include "kit/SkyLayer.h"
#include "kit/Yards.h"
#include "levels/level10/Phase10_Machine_Maker.h"

namespace {

// Lies above CarPartsLayer, which has 10 among the same siblings in the workshop, so a truck rig
// that is showing covers the loose parts.
constexpr int VehicleZ = 50;

constexpr Point View2Food[] = {{410, 190}, {432, 168}, {468, 185}, {490, 156}, {489, 211}, {627, 176}, {604, 161},
                               {643, 147}, {687, 158}, {689, 180}, {670, 212}, {776, 207}, {776, 164}, {803, 194}};

// The rig is already looping when it is added, so whatever brings it into view later does not have
// to start its animation.
Ref<SkeletonAnimation> addLooping(Parent parent, const char* rig, const char* animation, Point position,
                                  const Look& look) {
    const Ref<SkeletonAnimation> skeleton = addSkeleton(parent, rig, position, look);
    skeleton->setAnimation(MainTrack, animation, Loop);
    return skeleton;
}

}  // namespace

// The builders run before the steps are added: addAssemblySteps() takes each part's current
// position as its home and then lifts the part out of sight, so the parts must already stand in
// place on the truck.
Phase10_Machine_Maker::Phase10_Machine_Maker() : LevelScene(10, WithAdvertisement) {
    // Zero makes the dumper's drive end at the digging site. With any other value that drive would
    // skip the digging and report back as soon as its road ends.
    isPhase10Next = 0;
    addBareGround(*this);
    addChild(SkyLayer::create());
    FrontMechanic = addLooping(this, "front_view", "idel", Parked, {.z = 50, .opacity = 0});
    View1Layer = addLayer(this);
    addBackground(View1Layer, "phase10_view1_bg_i-pad.png", "phase10_view1_bg_i-phone.png", 2);
    buildHenYard();
    buildForecourt();
    buildWorkshop();
    buildFarm();
    buildBuildingSite();
    // View1Layer is left out because it is the view the level opens on. The others start at scale
    // 0 and also have their children faded out, so this has to follow the builders that add those
    // children.
    for (const Ref<Layer>& view : {View2Layer, View3Layer, View4Layer, View9Layer, View12Layer}) {
        fadeChildrenOut(*view, 0);
    }
    addParticleLayer(1000);
    addHintLayer(10);
    // Every assembly step carries the probe along with its part, so it must exist before the steps
    // are added below.
    DropProbe = addDropProbe(this, 1.3f);
    addPanel(100000000);
    setPosition(wideShift());

    addDumperSteps();
    addMixerSteps();
    run(sequence(say("AW THAT'S DR.OLVO'S GARAGE.mp3", 2.72f), say("BUT WHERE IS DR.OLVO .mp3", 1.8f),
                 say("HE IS FEEDING THE BIRDS .mp3", 1.8f)));
    // The view changes during the third line, not after it: that line begins at 2.72 + 1.8 = 4.52
    // seconds, and the hen yard comes at 4.8, just as the birds are mentioned.
    scheduleOnce(&Self::Show_View2, 4.8f);
}

void Phase10_Machine_Maker::buildHenYard() {
    View2Layer = addLayer(this, {}, {.scale = 0});
    addBackground(View2Layer, "ph10_view2_bg_i-pad.png", "ph10_view2_bg_i-phone.png");
    addFarmTrees(View2Layer);
    addHenFood(View2Layer, View2Food);
    addBird(View2Layer, RoosterRig, at(827, 194), 0.12f);
    FrontHen = addBird(View2Layer, FrontHenRig, at(462, 195), 0.14f);
    SideHen = addBird(View2Layer, SideHenRig, at(708, 173), 0.13f);
    SideHen2 = addBird(View2Layer, SideHenRig, at(593, 174), 0.12f);
}

void Phase10_Machine_Maker::buildForecourt() {
    View3Layer = addLayer(this, {}, {.scale = 0});
    addBackground(View3Layer, "ph10_view3_bg_i-pad.png", "ph10_view3_bg_i-phone.png", 2);
    // The rig faces left, and he walks to the right.
    SideMechanic =
        addLooping(View3Layer, "sad_view", "idel", at(581, 191), {.z = 2, .scale = {-0.3f, 0.3f}, .hidden = true});
    // Waits 1200 units to the left of its stopping place at 442, that is at -758, with the engine
    // already idling.
    DustbinCar_View3 = addLooping(View3Layer, "dust truck", "Truck_idel_eb", at(442 - 1200, 117), {.z = VehicleZ});
    DustbinCar_View3->setSlotAlpha("gloom", 1);
    addSmoke(DustbinCar_View3, {198, 291}, "Chiminparticle.plist");
}

void Phase10_Machine_Maker::buildWorkshop() {
    View4Layer = addLayer(this, {}, {.scale = 0});
    addBackground(View4Layer, "phase11_view3_bg_i-pad.png", "phase11_view3_bg_i-phone.png", 2);
    DustbinCar_View4 = addLooping(View4Layer, "dust truck", "Truck_idel_eb", at(446 - 1200, 133), {.z = VehicleZ});
    addSmoke(DustbinCar_View4, {198, 291});
    Truck_View4 = addLooping(View4Layer, "Truck_1", "Truck_Idel_Eb", at(518, 170),
                             {.z = VehicleZ, .scale = 1.28f, .hidden = true});
    Truck_View4->setTimeScale(1.5f);
    // The workshop's dumper is shown empty, so the load that belongs to the rig is hidden.
    Truck_View4->setSlotAlpha("phase10_Bac_sand", 0);
    Truck_View4_Smoke = addSmoke(Truck_View4, {97, 190});
    CementCar_View10 =
        addLooping(View4Layer, "cement truck", "Cement_Truck_Idel", at(487, 163), {.z = VehicleZ, .hidden = true});
    CementCar_View10->setTimeScale(1.5f);
    addSmoke(CementCar_View10, {158, 263});

    // Every part starts at its place on the truck; the steps lift those away that the child is to fit.
    CarPartsLayer = addLayer(this, {}, {.z = 10, .scale = 0});
    addChassis(CarPartsLayer);
    GarbageTruckBody = addSprite(CarPartsLayer, "ph11_view8_dust_car_part1.png", at(344, 382), {.z = 5});
    // Steps.cpp relies on this order when it fits bed, tub and ram. The z values 4, 6 and 5 stack
    // them as bed, ram, tub from back to front, and the mixer steps take them off from the front:
    // tub, ram, bed.
    TruckParts = {addSprite(CarPartsLayer, "ph11_view4_truck_part_1.png", at(384, 300), {.z = 4}),
                  addSprite(CarPartsLayer, "ph11_view4_truck_part_2.png", at(376, 419), {.z = 6}),
                  addSprite(CarPartsLayer, "ph11_view4_truck_part_3.png", at(609, 374), {.z = 5})};
    // These also stand at their final places for now. addMixerSteps() reads the places and moves
    // the four parts up until their turns come.
    const MixerParts mixer = addMixerParts(CarPartsLayer);
    BackGate = mixer.rearStand;
    MainPart = mixer.drum;
    FrontStand = mixer.frontStand;
    YellowPart = mixer.funnel;
}

void Phase10_Machine_Maker::buildFarm() {
    View9Layer = addLayer(this, {}, {.scale = 0});
    addFarmyard(View9Layer);
    addFlock(View9Layer);
}

void Phase10_Machine_Maker::buildBuildingSite() {
    View12Layer = addLayer(this, {}, {.z = 3, .scale = 0});
    addBackground(View12Layer, "ph10_view12_bg_i-pad.png", "ph10_view12_bg_i-phone.png", 2);
    // Starts 1000 units to the right of its place at 503, with the reversing animation running, so
    // that it can back into the view.
    CementCar_View12 = addLooping(View12Layer, "cement truck", "Cement_Truck_Run_Eb_Reverse", at(503 + 1000, 268),
                                  {.z = 101, .scale = 0.82f});
    CementCar_View12->setTimeScale(1.5f);
    addSmoke(CementCar_View12, {158, 263});

    const Ref<Layer> View12CarLayer = addLayer(View12Layer, at(32, 66), {.z = 3, .scale = 0.82f});
    addChassis(View12CarLayer);
    addMixerParts(View12CarLayer).funnel->setZOrder(9);  // the chute hangs in front of the rising cement
    // Taken before the basket is added to the same layer, so the list holds just the chassis and
    // the mixer parts. Filled any later, it would hide the basket too.
    view12Mixer_ = View12CarLayer->children();
    for (const Ref<Node>& part : view12Mixer_) part->setVisible(false);

    constexpr float Large = 1.18f;
    // The basket is split around its contents: shadow and back at 2, the front at 100. The cement
    // at 8 can then rise inside it, with the chute at 9 and the stream at 10 still behind the
    // front wall.
    addScenery(View12CarLayer, {{"ph10_view12_cement_basket_shadow.png", {115, 131}, {.z = 2, .scale = Large}},
                                {"ph10_view12_cement_basket_back.png", {115, 131}, {.z = 2, .scale = Large}},
                                {"ph10_view12_cement_basket_up.png", {115, 131}, {.z = 100, .scale = Large}}});
    BasketCement =
        addSprite(View12CarLayer, "ph10_view12_cement_inside_basket.png", at(117, 145), {.z = 8, .scale = Large});

    CementTruckPicture =
        addSprite(View12CarLayer, "ph10_view12_cement_truck1.png", at(231, 464), {.z = 10, .scale = Large});
    // Anchored at its top, so the stream stays attached at the chute while its pictures change.
    CementPour = addSprite(View12CarLayer, "ph10_view12_cement_01.png", at(195, 202),
                           {.z = 10, .scale = Large, .anchor = TopMiddle});
    // pourCement() fades these in one after another, so they start transparent rather than hidden.
    for (const Ref<Sprite>& cement : {BasketCement, CementTruckPicture, CementPour}) cement->setOpacity(0);
}
