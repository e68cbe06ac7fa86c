// What stands in the level 7 garage.
#include "engine/graphics/Label.h"
#include "kit/TowTruck.h"
#include "levels/level07/Phase7_View2_GarageView.h"

// The order matters. GarageCommon is the parent of the cast and layers, so it comes first.
// addSteps copies sprites such as OilCap and NewTyre into its rows, so it must follow the build
// calls, and truckArrives moves what they made.
Phase7_View2_GarageView::Phase7_View2_GarageView() : LevelScene(7) {
    GarageCommon = addChild(Garage_View_Common::create());
    addParticleLayer(1000);
    addHintLayer(10);
    buildCast();
    buildCarLayer();
    buildZoomLayer();
    addPanel(10000);
    setPosition(wideShift());

    addSteps();
    truckArrives();
}

void Phase7_View2_GarageView::buildCast() {
    arrange(*GarageCommon->RepairManSkeleton, at(1970, 283), {.scale = 0.5f});
    // The mechanic has three figures: the repair man of GarageCommon, this side view and the back
    // view. The story shows one as it takes another away. This one waits at Parked until
    // Show_Side_Char places it.
    SideMechanic = addSkeleton(GarageCommon, "sad_view", Parked, {.z = 7, .scale = 0.5f});
    SideMechanic->setAnimation(MainTrack, "idel", Loop);
    BackMechanic = addSkeleton(GarageCommon, "back_view", {}, {.z = 50, .scale = 0.52f, .hidden = true});
    BackMechanic->setAnimation(MainTrack, "back_walk", Loop);

    // The complete car stays hidden until the end, when Show_Back_Char puts it in place of
    // CarLayer, the car built from parts.
    CarSkeleton = addSkeleton(GarageCommon, "Red_Car_Exp", at(462, 143), {.scale = 1.28f, .hidden = true});
    CarSkeleton->setAnimation(MainTrack, "Car_Idel", Loop);
    addSprite(CarSkeleton, "phase7_garage_Car_Shadow.png", {15, 8}, {.z = -1});
    TowTruckSkeleton = add(GarageCommon, TowTruck::create(), at(-713, 146), {.z = 10, .scale = 1.5f});
    addSprite(TowTruckSkeleton, "phase7_truck_Shadow.png", {15, 8}, {.z = -1});
    for (const Ref<SkeletonAnimation>& vehicle : {CarSkeleton, TowTruckSkeleton}) {
        vehicle->setTimeScale(0.5f);
        // Each vehicle has just been given a shadow picture of its own, so the one in the skeleton
        // is made invisible.
        vehicle->setSlotAlpha("shadow", 0);
    }

    // She waits hidden at 480, 276, and Show_Back_Char sends her back to this same point. Keep the
    // two in step.
    Girl = addSkeleton(GarageCommon, "Girl_2_Side", at(480, 276), {.scale = 0.32f, .hidden = true});
    Girl->setAnimation(MainTrack, "Idel", Loop);
}

void Phase7_View2_GarageView::buildCarLayer() {
    // The layer starts 2000 to the left, the distance truckArrives moves it, so it comes to rest
    // at 0. It is tilted by -20 as if hanging from the truck, and turns about the given anchor.
    CarLayer = addLayer(GarageCommon, at(-2000, 0), {.z = 11, .anchor = Point{0.288f, 0.2f}, .rotation = -20});
    // The shadow's 20 cancels the layer's -20, so it lies flat while the car is tilted.
    CarShadow = addSprite(CarLayer, "phase7_garage_Car_Shadow.png", at(425, 101), {.scale = {1.2f, 1}, .rotation = 20});
    addSprite(CarLayer, "phase7_garage_Car_seat.png", at(420, 383), {.z = 7});
    // The back hand is a sprite of its own, so that the steering wheel can come between it and the
    // body. Girl_Walk_Out must hide it separately, while the front hand goes with GirlBody, its
    // parent.
    GirlHandBack = addSprite(CarLayer, "phase7_garage_Car_Character_Hand_Back.png", at(478, 379), {.z = 7});
    addSprite(CarLayer, "phase7_garage_Car_staring.png", at(516, 388), {.z = 7});

    GirlBody = addSprite(CarLayer, "phase7_garage_Car_Char_Body.png", at(444, 369), {.z = 7});
    // This piece is seen for 0.1 s and then hidden for 3 s, over and over.
    addSprite(GirlBody, "phase7_garage_Car_Char_Body_eb.png", {64, 102}, {.z = 7})
        ->run(forever(show(), delay(0.1f), hide(), delay(3)));
    addSprite(GirlBody, "phase7_garage_Car_Character_Hand_Front.png", {102, 103}, {.z = 7});

    CarBody = addSprite(CarLayer, "phase7_garage_Car_Body.png", at(483, 318), {.z = 7});
    buildTowTackle();
    // The bonnet starts open at -35 and turns about a point near its upper left corner.
    // closeBonnet brings it to 0.
    Bonnet =
        addSprite(CarBody, "phase7_garage_Car_Bonet.png", {447, 216}, {.anchor = Point{0.1f, 0.8f}, .rotation = -35});
    // The hidden tyre already stands at 651, 227, the place where fitTyre puts it. rollTyreIn
    // first moves it aside.
    NewTyre = addSprite(CarLayer, "phase7_garage_Car_wheel.png", at(651, 227), {.z = 7, .hidden = true});
    RearWheel = addSprite(CarLayer, "phase7_garage_Car_wheel.png", at(303, 225), {.z = 7});
    // One turn takes 2 s and repeats until Stop_Car stops the wheel's actions.
    RearWheel->run(forever(rotateBy(2, 360)));
}

// The second rope and hook look like the first, but turn about their lower ends.
void Phase7_View2_GarageView::buildTowTackle() {
    TowRope = addSprite(CarBody, "Rope.png", {900, 580}, {.scale = {0.6f, 1}, .anchor = RightMiddle, .rotation = -61});
    TowPulley = addSprite(CarBody, "Pully.png", {645, 116}, {.scale = 1.2f, .rotation = -60});
    // This pair stays hidden until Stop_Car swaps it for the first. At z 1 it lies behind
    // CarFrontAngle, which is at 2, until lowerCar raises it to 8.
    LowerRope = addSprite(CarBody, "Rope.png", {657, 141},
                          {.z = 1, .scale = {0.6f, 1}, .anchor = LeftMiddle, .rotation = -61, .hidden = true});
    LowerPulley = addSprite(CarBody, "Pully.png", {619, 71},
                            {.z = 1, .scale = 1.2f, .anchor = LeftMiddle, .rotation = -60, .hidden = true});
    CarFrontAngle = addSprite(CarBody, "phase7_garage_Car_front_Angle.png", {611, 88}, {.z = 2});
}

// ---- The engine bay

void Phase7_View2_GarageView::buildZoomLayer() {
    // A scale of 0 keeps the whole engine bay out of sight while its parts are built and placed.
    // Layer_Show sets it to 1.
    ZoomLayer = addLayer(GarageCommon, {}, {.z = 50, .scale = 0});
    addSprite(ZoomLayer,
              isIphone5 ? "phase7_garage_Zoom_Background_i-phone.png" : "phase7_garage_Zoom_Background_i-pad.png",
              at(512, 384));
    addSprite(ZoomLayer, "phase7_garage_Zoom_Zoom_Body.png", at(512, 384));

    BadCoilSmall = addSprite(ZoomLayer, "phase7_garage_Zoom_Bad_Coil_Small.png", at(298, 577));
    // The large old filter lies hidden exactly over the small one, so removeOldFilter can swap
    // them without a jump and let it grow from 0.6.
    BadCoilBig = addSprite(ZoomLayer, "phase7_garage_Zoom_Bad_Coil_Big.png", at(298, 577),
                           {.z = 20, .scale = 0.6f, .hidden = true});
    // The small new filter has no place of its own yet: pickUpNewFilter puts it under the finger.
    // The large one waits above the screen at 700, 1400 and comes down to 700, 600.
    GoodCoilSmall = addSprite(ZoomLayer, "phase7_garage_Zoom_Good_Coil_Small.png", Parked, {.z = 2});
    GoodCoilBig = addSprite(ZoomLayer, "phase7_garage_Zoom_Good_Coil_Big.png", at(700, 1400), {.z = 20});
    buildFluids();
    buildFillBars();
}

void Phase7_View2_GarageView::buildFluids() {
    // Makes a hidden stream whose three pictures keep changing from the start. pour() then has
    // just to show and hide it.
    const auto addStream = [this](const std::string& pattern, Point position, Scale scale = {}) {
        const Ref<Sprite> stream =
            addSprite(ZoomLayer, numbered(pattern, 1), position, {.z = 20, .scale = scale, .hidden = true});
        stream->run(forever(animate(numbered(pattern, 1, 3), 0.3f)));
        return stream;
    };

    OilCap = addSprite(ZoomLayer, "phase7_garage_Zoom_Oil_Tank_1_Cap.png", at(321, 405), {.z = 3});
    // The bottle waits outside the view. Its entry of 500 takes it from -388 to 112, its home in
    // oil(), so a change here needs one there.
    OilBottle = addSprite(ZoomLayer, "phase7_garage_Zoom_OIl1_Bottle.png", at(-388, 500), {.z = 20});
    const auto [width, height] = OilBottle->contentSize();
    // The text is a child of the bottle, so it travels and tips with it.
    const Ref<Label> OilLabel = add(OilBottle, Label::create("Car \nOil", "Arial", 32), {70, 30});
    OilLabel->setColor(Black);
    OilLabel->setDimensions({width - 50, height});
    OilLabel->setAlignment(TextAlignment::Left);
    // Phones get a slightly different place for the stream, and a wider one.
    OilPour =
        addStream("phase7_garage_Zoom_OIl1_Animation%d.png", at(isPhone() ? 308 : 312, 437), {isPhone() ? 1.2f : 1, 1});

    CoolantCap = addSprite(ZoomLayer, "phase7_garage_Zoom_Oil_Tank_2_Cap.png", at(687, 575), {.z = 3});
    CoolantBottle = addSprite(ZoomLayer, "phase7_garage_Zoom_OIl2_Bottle.png", at(1231, 371), {.z = 20});
    CoolantPour = addStream("phase7_garage_Zoom_OIl2_Animation%d.png", at(isPhone() ? 700 : 695, 606));

    WaterCap = addSprite(ZoomLayer, "phase7_garage_Zoom_Water_Tank_Cap.png", at(335, 295), {.z = 3});
    // The can in use is fixed near the spot where the tipped can arrives, 489, 483 against 505,
    // 482, so drainWaterCane can exchange them there.
    CaneInUse = addSprite(ZoomLayer, "phase7_garage_Zoom_Cane_in_Use_1.png", at(489, 483), {.z = 20, .hidden = true});
    WaterCane = addSprite(ZoomLayer, "phase7_garage_Zoom_Water_Cane_Idel.png", at(1315, 281), {.z = 20});
    WaterPour = addStream("phase7_garage_Zoom_Water_Ani_%d.png", at(335, 364));
}

// The three bars wait beside the screen, and share one glow and one cover.
void Phase7_View2_GarageView::buildFillBars() {
    const auto addBar = [this](const char* file, Point position) {
        const Ref<ProgressBar> bar = add(ZoomLayer, ProgressBar::create(file), position, {.z = 10});
        // Anchored at the bottom and changing in height alone, the bar fills upwards at full
        // width.
        bar->setMidpoint(BottomMiddle);
        bar->setChangeRate({0, 1});
        return bar;
    };
    // Glow, bars and cover share z 10, so the order in which they are added settles their depth:
    // the glow first, the cover last.
    BarGlow = addSprite(ZoomLayer, "phase9_garage_ProgressGlow.png", at(1415, 586), {.z = 10});
    OilBar = addBar("phase9_garage_Progress.png", at(1417, 602));
    CoolantBar = addBar("phase7_garage_Zoom_OIl2_progress.png", at(-395, 581));
    WaterBar = addBar("phase7_garage_Zoom_OIl3_progress.png", at(1417, 602));
    BarCover = addSprite(ZoomLayer, "phase9_garage_Progress_Cover.png", at(1415, 586), {.z = 10});
}
