// What stands in the car factory.
#include "levels/level04/Phase4_View2_Make_Car.h"

namespace {

// Where a part sits within CarLayer, and its depth among the other parts there.
struct Fitting {
    Point place;
    int z = 2;
};

/// Where parts 1 to 18 sit on the car.
constexpr Fitting Fittings[] = {{{440, 290}}, {{632, 272}},    {{438, 342}, 1}, {{421, 293}, 0}, {{434, 347}},
                                {{437, 312}}, {{466, 346}},    {{324, 345}},    {{456, 382}, 0}, {{596, 339}, 1},
                                {{630, 350}}, {{169, 371}, 1}, {{529, 369}},    {{701, 293}},    {{175, 291}},
                                {{677, 341}}, {{186, 344}},    {{250, 272}}};

constexpr float ScreenWidth = DesignSize.width;
/// On a wide phone the scene is narrowed to this, and so shows more on either side.
constexpr float WideSqueeze = 0.83f;

// For number 3 this is Ph4_V2_Part_To_Chown_On_Car_3.png.
std::string partPicture(int number) { return numbered("Ph4_V2_Part_To_Chown_On_Car_%d.png", number); }

}  // namespace

// The hall comes first because it makes AssemblyStrip, to which stations, cranes, the chassis and
// the buckets are added. The steps are added once all the sprites exist.
Phase4_View2_Make_Car::Phase4_View2_Make_Car() : LevelScene(4) {
    addParticleLayer(1000);
    buildHall();
    for (int station = 1; station <= 4; ++station) buildStation(station);
    buildCranes();
    buildCar();
    buildLaser();
    buildPaintShop();
    addPanel(1000);
    if (isIphone5) {
        setScaleX(WideSqueeze);
        // Undoes the squeeze for the panel: 0.83 * 1.23 is about 1.02, so its buttons keep nearly
        // their true shape. This has to follow addPanel().
        SettingLayer->setScaleX(1.23f);
        SettingLayer->setPosition(wideShift());
    }

    addPaintSteps();
    for (int part = Chassis; part <= PartCount; ++part) addPartSteps(part);

    playLoop("Factory ambiance.mp3");
    PlayAnim(WatchesCrane);
    run(after(0.5f, say("LET'S LEARN HOW IS THE CARS ARE MADE .mp3", 2.5f)));
    // The spoken line takes up 0.5 + 2.5 = 3 seconds, and the game starts as it ends.
    scheduleOnce(&Self::GameStart, 3);
}

void Phase4_View2_Make_Car::buildHall() {
    AssemblyStrip = addLayer(this);
    // Stands in the same place as the first bay but at depth 10, so it covers that bay's back
    // wall, grill and machines.
    addSprite(AssemblyStrip, "Ph4_V2_Ipad_BG1.png", at(512, 384), {.z = 10});
    for (int bay = 1; bay <= 6; ++bay) {
        // Bays are one screen apart, so bay 1 is centred at 512 and bay 6 five screens further on.
        const Point middle = at(512 + ScreenWidth * (bay - 1), 384);
        addSprite(AssemblyStrip, numbered("Ph4_V2_Ipad_BG%d.png", bay + 1), middle, {.flipped = bay == 6});
        addSprite(AssemblyStrip, numbered("Ph4_V2_Ipad_Grill%d.png", bay), middle, {.z = 1});
    }

    // Up on the gallery he is small enough to pass under the panel's buttons.
    constexpr float FarOff = 0.28f;
    FrontMechanic = addSkeleton(AssemblyStrip, "front_view", at(411, 504), {.scale = FarOff});
    FrontMechanic->setAnimation(MainTrack, "front_look_idle_wait", Loop);
    // At the same spot as the front view, mirrored and hidden, so that one can take over from the
    // other without a jump.
    WalkingMechanic =
        addSkeleton(AssemblyStrip, "sad_view", at(411, 504), {.scale = {-FarOff, FarOff}, .hidden = true});
    WalkingMechanic->setAnimation(MainTrack, "walk_EB", Loop);

    addStrip(AssemblyStrip, "Ph4_V2_Crane_Main_Grill.png", {0, 2048, 4096}, 740, 3);
    // Its right edge lies at 0 and it is in front of everything else on the strip, so it covers
    // what waits to the left of the start, such as the cranes at -100.
    addScenery(AssemblyStrip, {{"DummyBg.png", {0, 384}, {.z = 1000, .anchor = RightMiddle}},
                               {"Ph4_V2_Machine_End_Part.png", {2900, 175}},
                               {"phase4_End_Part.png", {3786, 179}, {.z = 13}}});
}

// A station is a short belt, a long belt before it, and a lift in front.
void Phase4_View2_Make_Car::buildStation(int station) {
    // The shadow is the machine's root, and back, belt and rollers are its children, placed in its
    // own coordinates; moving the shadow moves the whole machine. The belts go to the list handed
    // in, so the two kinds can be run apart, while the rollers of both share MachineWheels.
    const auto addMachine = [this](int kind, float x, float beltShift, float firstRoller, int rollers, Sprites& belts) {
        const Ref<Sprite> machine = addSprite(AssemblyStrip, numbered("Ph4_V2_Machine%d_Shodow.png", kind), at(x, 150));
        const auto [width, height] = machine->contentSize();
        const Point middle{width / 2 + beltShift, height / 2 + 30};
        addSprite(machine, numbered("Ph4_V2_Machine%d_Back.png", kind), middle);
        belts.push_back(addSprite(machine, numbered("Ph4_V2_Machine%d_Line1.png", kind), middle));
        // Rollers are 66 apart. The short belt's four stand at 98, 164, 230 and 296, the long
        // belt's seven from 63 to 459.
        for (int roller = 0; roller < rollers; ++roller) {
            MachineWheels.push_back(
                addSprite(machine, "Ph4_V2_Machine1_Wheel.png", {firstRoller + 66 * roller, middle.y}));
        }
        return machine;
    };
    // Stations follow one another at 820. For station 3 start is 1640, which puts its long belt at
    // 2060 and its short belt and lift at 2470.
    const float start = 820.0f * (station - 1);
    addMachine(1, start + 830, 30, 98, 4, Machine1Lines);
    // Indexed by the station's number, from 1, as LiftFloor is; entry 0 is not filled here.
    Machine2Shadows[station] = addMachine(2, start + 420, 0, 63, 7, Machine2Lines);

    const Point lift = at(start + 830, 110);
    // The floor is kept because it is a piece of its own, separate from the two backs that are
    // drawn over it.
    LiftFloor[station] = addSprite(AssemblyStrip, "Ph4_V2_Front_machine_Floor1.png", lift);
    addSprite(AssemblyStrip, "Ph4_V2_Front_machine_Back1.png", lift);
    addSprite(AssemblyStrip, "Ph4_V2_Front_machine_Back2.png", lift);
}

void Phase4_View2_Make_Car::buildCranes() {
    const auto piece = [](int number) { return numbered("Ph4_V2_Moving_Crane_Part%d.png", number); };
    for (int crane = 1; crane <= 3; ++crane) {
        // Bound by reference, so that the assignments below fill CraneParts itself. Cranes count
        // from 1.
        auto& [body, trolley, wheels] = CraneParts[crane];
        body = addSprite(AssemblyStrip, piece(1), at(-100, 740), {.z = 2});
        // The trolley is a sibling of the body, 15 above it, and has to be moved along with it.
        // The other pieces are children of the body and follow by themselves.
        trolley = addSprite(AssemblyStrip, piece(2), at(-100, 755), {.z = 3});
        addSprite(body, piece(3), {45, -80}, {.z = 2});
        addSprite(body, piece(4), {45, -180}, {.z = 2});
        wheels = {addSprite(body, piece(5), {25, 5}), addSprite(body, piece(5), {60, 5})};
    }
}

// Makes two sprites for a part: a hidden one already in its place on the car, and a loose one
// parked out of sight until it is needed. Fitting a part can then be a matter of swapping the two.
void Phase4_View2_Make_Car::buildCar() {
    CarLayer = addLayer(this, at(0, -20));
    for (int part = Chassis; part <= PartCount; ++part) {
        // Both tyres look alike and share the first one's picture.
        const std::string picture = partPicture(part == SecondTyre ? FirstTyre : part);
        // Parts count from 1 and the table from 0. Part 3 reads entry 2, so it sits at (438, 342)
        // with depth 1.
        const auto [place, z] = Fittings[part - 1];
        PartInstalled[part] = addSprite(CarLayer, picture, at(place), {.z = z, .hidden = true});
        // The chassis is on the strip and travels with it; the others are on the scene itself, at
        // a depth in front of the car.
        Part[part] = part == Chassis ? addSprite(AssemblyStrip, picture, Parked, {.z = 2})
                                     : addSprite(this, picture, Parked, {.z = 100});
    }
    // In the strip's coordinates, as the chassis is its child, and left of the hall's start.
    PartHome[Chassis] = at(-100, 210);

    // Goes through pointers to the members, because a list of the references themselves would hold
    // copies and leave the members empty.
    for (Ref<Sprite>* marker : {&TargetMarker1, &TargetMarker2}) {
        *marker = addSprite(this, "Indication2.png", Parked, {.z = 99, .hidden = true});
        (*marker)->run(forever(resizeTo(0.5f, 0.8f), resizeTo(0.5f, 1)));
    }
}

void Phase4_View2_Make_Car::buildLaser() {
    // Everything parked here has depth 10, under the canvas at 11 and the gun and sparks at 13. So
    // the canvas covers the cuts, and the laser is seen above both.
    const auto addParked = [this](const std::vector<std::string>& files) {
        Sprites sprites;
        for (const std::string& file : files) sprites.push_back(addSprite(this, file, Parked, {.z = 10}));
        return sprites;
    };
    WheelCoverSheets = addParked(numbered("Ph4_V2_Wheel_Cover_Part_%d.png", 1, 3));
    BodySheets = addParked(numbered("Ph4_V2_Body_Part_%d.png", 1, 3));
    // The order counts: clear_texture() takes entries 0, 1 and 3 as the outlines to be erased,
    // while 2 and 4 are cuts that show from under them.
    BodyOutlines = addParked({"Phase4_View1_border001.png", "Phase4_View1_border002.png", "phase4_View_border02.png",
                              "Phase4_View1_border003.png", "Phase4_View1_border03.png"});
    WheelCoverOutlines = addParked({"Phase4_secPart_fire-line002.png", "Phase4_secPart_fire-line02.png"});

    WeldingParticles = addParticles(this, "WeldingParticle.plist", at(512, 384), {.z = 13});
    // Silent until fireLaser() restarts them.
    WeldingParticles->stop();
    // The anchor is on the left edge, 0.73 of the way up, so placing the gun at a waypoint puts
    // that point of the picture on the line.
    LaserGun = addSprite(this, "Ph4_V2_Laser_Gun.png", at(1379, 618), {.z = 13, .anchor = Point{0, 0.73f}});
    // With the erasing blend it would cut into the picture on the screen too; at depth -1 it is
    // drawn before the scenery, which then covers its trace.
    Eraser = addSprite(this, "full_particleTexture.png", Parked, {.z = -1});
    Eraser->setBlend(Blend::Erase);

    // The canvas covers the screen, of which a wide phone shows more. It is shown only while it holds an outline.
    const int halfWidth = static_cast<int>(std::ceil(ScreenWidth / 2 / (isIphone5 ? WideSqueeze : 1)));
    CutTexture = add(this, RenderTexture::create(2 * halfWidth, 768), at(512, 384), {.z = 11, .hidden = true});
}

void Phase4_View2_Make_Car::buildPaintShop() {
    const auto addCar = [this](int colour) {
        return addSprite(this, numbered("phase4_paint_car_%d.png", colour), at(439, 328), {.z = 100, .hidden = true});
    };
    // Picture 0 is the unpainted car. The painted one is added later at the same place and depth,
    // so it lies over the bare one when both are shown.
    BareCar = addCar(0);
    PaintBody = addCar(1);
    // The wheels stand just where the child fitted them, so that they stay put when the picture replaces the parts.
    for (const Point hub : {Point{108, 57}, Point{490, 57}}) {
        addSprite(BareCar, partPicture(FirstTyre), hub, {.z = 100});
        // Only the painted car's wheels are kept in a list; the bare car's just come and go with
        // it.
        PaintedCarWheels.push_back(addSprite(PaintBody, partPicture(FirstTyre), hub, {.z = 100}));
    }

    // Transparent and not hidden, so a change of opacity is enough to bring him in.
    TestDriver = addSprite(PaintBody, "phase4_Test_Driver.png", {324, 169}, {.opacity = 0});

    // The buckets stand on the strip, 70 apart, and scroll in with it: colour 3 is at 2635 + 140 =
    // 2775. The tool belongs to the scene and waits beyond the left edge, at a depth in front of
    // the cars.
    for (int colour = 1; colour <= ColourCount; ++colour) {
        Buckets[colour] = addSprite(AssemblyStrip, numbered("phase4_Bucket_%d_Back.png", colour),
                                    at(2635 + 70.0f * (colour - 1), 105), {.z = 101});
    }
    ColourTool =
        addSprite(this, "phase4ColorTool_1.png", at(-226, 120), {.z = 103, .anchor = Point{1, 1}, .rotation = 120});
}
