// What stands in the level 8 garage.
#include "levels/level08/Phase8_View2_GarageView.h"

// The cast and the close-ups are built first, because the add...Steps calls pass sprites, rings
// and the probe on to their hit tests. The order of those calls follows the play, from the search
// to the charger. towIn comes last and starts the story when everything is in place.
Phase8_View2_GarageView::Phase8_View2_GarageView() : LevelScene(8) {
    GarageCommon = addChild(Garage_View_Common::create());
    arrange(*GarageCommon->RepairManSkeleton, at(1990, 283), {.scale = MechanicScale});
    addParticleLayer(1000);
    addHintLayer(10);
    // Some steps show two hands or two rings at once, one for each side, so a second hint layer is
    // needed.
    hint2 = addChild(HintAnimation::create(), 10);
    buildTow();
    buildCarParts();
    buildCloseUps();
    buildBatteryPanel();
    // The steps for the pack, springs and wheels hand this probe to their drop tests, so it must
    // be made before they are added.
    DropProbe = addDropProbe(GarageCommon);
    addPanel(10000);
    setPosition(wideShift());

    addSearchSteps();
    for (const int side : Sides) addChainSteps(side);
    addTakeApartSteps();
    addCellSteps();
    addAssemblySteps();
    addChargerSteps();
    towIn();
}

// The car and the tractor start at negative x, out of view on the left, already playing their
// driving loops at half speed. OwnerBoy is mirrored by his negative x scale.
void Phase8_View2_GarageView::buildTow() {
    OwnerBoy = addSkeleton(GarageCommon, "Boy_2_Side", at(463, 225), {.scale = {-BoyScale, BoyScale}, .hidden = true});
    OwnerBoy->setAnimation(MainTrack, "Walk", Loop);
    SideMechanic = addSkeleton(GarageCommon->BackdropLayer, "sad_view", at(718, 338),
                               {.z = 50, .scale = MechanicScale, .hidden = true});
    SideMechanic->setAnimation(MainTrack, "idel", Loop);

    BatteryCar = addSkeleton(GarageCommon, "blue-battery-car", at(-1157, 135));
    BatteryCar->setAnimation(MainTrack, "Car_Run_Eb", Loop);
    BatteryCar->setTimeScale(0.5f);
    Tractor = addSkeleton(GarageCommon, "tractor", at(-430, 137), {.scale = 1.8f});
    Tractor->setAnimation(MainTrack, "Tractor_Run", Loop);
    Tractor->setTimeScale(0.5f);

    // The rope and the hook are children of the tractor, so they travel with it. Their points are
    // in its own space and don't go through at().
    HitchRope =
        addSprite(Tractor, "phase8_garageview_Rope.png", {-104, 66}, {.z = -1, .scale = 0.5f, .rotation = -100});
    HitchHook = addSprite(Tractor, "phase8_garageview_Hook_Connected.png", {-213, 45},
                          {.z = -1, .scale = 0.3f, .rotation = -100, .flipped = true});
    // A hop of one unit without an offset gives a slight shake that never drifts, however long it
    // runs.
    for (const Ref<Sprite>& tackle : {HitchRope, HitchHook}) tackle->run(forever(jumpBy(1, {}, 1, 1)));
}

// The layer starts at scale 0 and so can't be seen at first. The z values stack the car from the
// arches at 5 up to the body at 10; the fitting methods use the same numbers for the pack, springs
// and wheels.
void Phase8_View2_GarageView::buildCarParts() {
    CarPartsLayer = addLayer(GarageCommon, {}, {.scale = 0});
    CarBody = addSprite(CarPartsLayer, "phase8_garageview_car_body.png", at(416, 328), {.z = 10});
    // The seats of these parts are in the body's own space. As its children they rise and fall
    // with it in moveBody, while the pack, springs and wheels stay below.
    addSprite(CarBody, "phase8_garageview_car-back-part.png", {439, 212}, {.z = -1});
    addSprite(CarBody, "phase8_garageview_sheet.png", {365, 209}, {.z = -1});
    addSprite(CarBody, "phase8_garageview_staring.png", {466, 198}, {.z = -1});
    // The anchors act as hinges, since a sprite turns about its anchor. The front lid swings from
    // its left edge and the back lid from its top right corner, which is what flap relies on.
    FrontBonnet = addSprite(CarBody, "phase8_garageview_car-front-bonnet.png", {552, 173}, {.anchor = Point{0, 0.55f}});
    BackBonnet = addSprite(CarBody, "phase8_garageview_car-back-bonnet.png", {88, 207}, {.anchor = Point{1, 1}});
    addSprite(CarPartsLayer, "phase8_garageview_car-part.png", at(428, 218), {.z = 6});
    BatteryPack = addSprite(CarPartsLayer, "phase8_garageview_insidebattery.png", at(PackHome), {.z = 7});

    constexpr Both<Point> Arches{{{247, 243}, {616, 244}}};
    for (const int side : Sides) {
        WheelBackParts[side] =
            addSprite(CarPartsLayer, "phase8_garageview_wheel-back-part.png", at(Arches[side]), {.z = 5});
        Springs.parts[side] =
            addSprite(CarPartsLayer, "phase8_garageview_wheel-spring.png", at(SpringHomes[side]), {.z = 8});
        Wheels.parts[side] = addSprite(CarPartsLayer, "phase8_garageview_wheel.png", at(WheelHomes[side]), {.z = 9});
        // The chains hang in GarageCommon and not in the car's layer, so they don't scale or hop
        // with it.
        LiftChains[side] = addSprite(GarageCommon, "phase8_garageview_chain.png", at(ChainHomes[side]),
                                     {.z = 5, .anchor = BottomMiddle});
    }
}

// Both close-ups wait at scale 0 in front of the garage and are opened by scaling them up.
void Phase8_View2_GarageView::buildCloseUps() {
    const Point centre = at(512, 384);
    const char* wall = isIphone5 ? "phase8_garageview_iphone.png" : "phase8_garageview_ipad.png";

    // This wall is a button that does nothing, so that no touch reaches what is behind it.
    FrontZoomLayer = addLayer(GarageCommon, {}, {.z = 100, .scale = 0});
    add(FrontZoomLayer, Menu::create({MenuItem::create(wall, [](MenuItem&) {})}), centre);
    addSprite(FrontZoomLayer, "phase8_garageview_shadow.png", centre);
    addSprite(FrontZoomLayer, "phase8_garageview_frontcar.png", centre);

    BackZoomLayer = addLayer(GarageCommon, {}, {.z = 100, .scale = 0});
    for (const char* file : {wall, "phase8_garageview_shadow.png", "phase8_garageview_backcar.png"}) {
        addSprite(BackZoomLayer, file, centre);
    }
    addScenery(BackZoomLayer, {{"phase8_garageview_car-holder-part-01.png", {514, 205}},
                               {"phase8_garageview_car-holder-part-02.png", {518, 225}}});
    ChargerCap = addSprite(BackZoomLayer, "phase8_garageview_cap_ani-01.png", at(474, 191));
    // The plug starts hidden below the screen at the same x as PlugHome, so openChargerCap brings
    // it straight up.
    PlugFront = addSprite(BackZoomLayer, "phase8_garageview_plug-front.png", at(735, -261), {.z = 10, .hidden = true});
    Plug = addSprite(BackZoomLayer, "phase8_garageview_plug.png", at(735, -414),
                     {.z = 10, .anchor = Point{0.5f, 0.8f}, .hidden = true});

    // As a child of BackZoomLayer the charge view covers the charger close-up and goes away with
    // it.
    ChargeLayer = addLayer(BackZoomLayer, {}, {.z = 100, .scale = 0});
    addSprite(
        ChargeLayer,
        isIphone5 ? "phase8_garageview_Background_i-phone_heer.png" : "phase8_garageview_Background_i-pad_heer.png",
        centre);
    // Six strips stand 127 units apart. charge() treats the first one differently from the rest,
    // so their order in the list matters.
    for (const float x : {191, 318, 445, 572, 699, 826}) {
        ChargeStrips.push_back(
            addSprite(ChargeLayer, "phase8_garageview_Green_Strip.png", at(x, 348), {.z = 10, .hidden = true}));
    }
    // The first strip starts red and gets the green image during charge().
    ChargeStrips.front()->setImage("phase8_garageview_Red_Strip.png");
}

void Phase8_View2_GarageView::buildBatteryPanel() {
    constexpr const char* Cell = "phase8_garageview_battery.png";
    BatteryPanelLayer = addLayer(GarageCommon, {}, {.z = 100, .scale = 0});
    addSprite(BatteryPanelLayer, isIphone5 ? "ph5_garage_bg_iphone.png" : "ph5_garage_bg_ipad.png", at(512, 384));

    // Two rows of five make ten cells. The list is needed only here, to choose the two damaged
    // ones from.
    std::vector<Ref<Sprite>> BatteryCells;
    for (const float y : {496, 300}) {
        for (const float x : {305, 418, 531, 644, 757}) {
            BatteryCells.push_back(addSprite(BatteryPanelLayer, Cell, at(x, y), {.z = 5}));
        }
    }

    const auto anyCell = [&] { return BatteryCells[randomBelow(static_cast<int>(BatteryCells.size()))]; };
    // fill evaluates anyCell once, so both entries begin as the same cell. The loop then draws
    // again until the second differs, which needs at least two cells to ever end.
    DamagedCells.fill(anyCell());
    while (DamagedCells[1] == DamagedCells[0]) DamagedCells[1] = anyCell();

    constexpr Both<Point> OffScreen{{{-350, 403}, {1420, 408}}};
    // The marks take their place from the damaged cells, so they must be made before a cell moves.
    // At z 4 they lie under the cells at 5 and stay hidden until takeOutCell shows them.
    for (const int side : Sides) {
        DamagedCells[side]->setImage("phase8_garageview_damage-battery.png");
        HintAnimation::setScalingEffect(DamagedCells[side]);
        EmptySlotMarks[side] = addSprite(BatteryPanelLayer, "phase8_garageview_battery-back-part.png",
                                         DamagedCells[side]->position(), {.z = 4, .hidden = true});
    }
    for (const int side : Sides) {
        // The new cells wait beyond the left and right edges until offerNewCells brings them in.
        NewCells.parts[side] = addSprite(BatteryPanelLayer, Cell, at(OffScreen[side]), {.z = 4, .scale = 0});
    }
}
