// What stands in the views of level 11. All are built at once, and wait at scale 0.
#include "kit/SkyLayer.h"
#include "levels/level11/Phase11_Dustbin_View.h"

namespace {

// Listed from 0 while the pieces count from 1, hence the piece - 1 in buildGarbageView.
constexpr Point GarbagePieceHomes[] = {{88, 132},  {153, 196}, {302, 147}, {392, 244},
                                       {520, 160}, {634, 241}, {730, 150}};

Ref<Layer> addView(Parent scene, const char* background, const char* wideBackground) {
    const Ref<Layer> view = addLayer(scene, {}, {.scale = 0});
    addBackground(view, background, wideBackground);
    return view;
}

/// The farm, the garbage and the street are one place.
Ref<Layer> addFarmView(Parent scene) {
    const Ref<Layer> view = addLayer(scene, {}, {.scale = 0});
    addFarmyard(view);
    return view;
}

}  // namespace

// Views come first and steps last, since the steps copy the sprites and read positions as they are
// added. buildIdleCycle needs buildFarm before it for a like reason: it copies the birds.
Phase11_Dustbin_View::Phase11_Dustbin_View() : LevelScene(11, WithAdvertisement) {
    isNextLevel = Phase11_View1_CarMove::ToTheGarage;
    addBareGround(*this);
    addChild(SkyLayer::create());
    Mechanic = addSkeleton(this, "front_view", Parked, {.z = 20});
    Mechanic->setAnimation(MainTrack, "idel", Loop);
    buildFarm();
    buildSite();
    buildGarbageView();
    buildStreet();
    FinaleLayer = addView(this, "phase11_view10_bg_i-pad.png", "phase11_view10_bg_i-phone.png");
    buildIdleCycle();
    addParticleLayer(1000);
    addHintLayer(25);
    // These belong to the scene, not to SiteLayer, so they take its position to line up with what
    // stands in it.
    for (auto* hint : {&hint11_2, &hint11_3, &hint11_4}) {
        *hint = add(this, HintAnimation::create(), SiteLayer->position(), {.z = 10});
    }
    addRoadTrip(0, &Self::Show_View2, 1);
    addPanel(10000);
    // Shifts the whole level; buildSite gave SiteLayer the opposite shift, so that view stays
    // where it was.
    setPosition(wideShift());

    addCementCarSteps();
    addCraneBuildSteps();
    addConversionSteps();
    addGarbageSteps();
    addStreetSteps();
}

void Phase11_Dustbin_View::buildFarm() {
    FarmLayer = addFarmView(this);
    const Flock flock = addFlock(FarmLayer);
    Rooster = flock.rooster;
    FrontHen = flock.frontHen;
    SideHen = flock.sideHen;
    SideHenFlipped = flock.nearSideHen;
    // Mirrors the hen and keeps its size: a scale of 0.5 would become -0.5.
    SideHenFlipped->setScaleX(-SideHenFlipped->scaleX());
}

void Phase11_Dustbin_View::buildSite() {
    SiteLayer = addView(this, "phase11_view3_bg_i-pad.png", "phase11_view3_bg_i-phone.png");
    SiteLayer->setPosition(-wideShift());  // the crane is too long to move right with the rest of the level
    CementTruck = addCementTruck(SiteLayer, at(-713, 163), {.z = 50});
    CementTruck->setTimeScale(1.5f);
    CementTruck->setAnimation(MainTrack, "Cement_Truck_Run_Eb", Loop);
    Crane = addCrane(SiteLayer, at(501, 164), {.z = 50, .hidden = true});
    Crane->setAnimation(MainTrack, "truck_ideal_EB", Loop);
    SiteDustTruck = addDustTruck(SiteLayer, at(446, 133), {.z = 50, .hidden = true});
    SiteDustTruck->setAnimation(MainTrack, "Truck_idel_eb", Loop);
    buildCarParts();
    // A fade of zero length makes the children transparent at once. It comes last, so that what
    // was added above is covered.
    fadeChildrenOut(*SiteLayer, 0);
}

void Phase11_Dustbin_View::buildCarParts() {
    CarPartsLayer = addLayer(SiteLayer, {}, {.scale = 0});
    DropProbe = addDropProbe(CarPartsLayer, 1.3f);
    addShadowedChassis(CarPartsLayer);
    const MixerParts mixer = addMixerParts(CarPartsLayer);
    BackGate = mixer.rearStand;
    MainPart = mixer.drum;
    FrontStand = mixer.frontStand;
    YellowPart = mixer.funnel;
    for (const Ref<Sprite>& part : {BackGate, MainPart, FrontStand, YellowPart}) part->setOpacity(Done);

    // The sprite is made at start; the other points go into the Fitting as they are. In the six
    // crane parts start and waiting share their x, and start has the larger y: part 1 has 992
    // against 692.
    const auto addCranePart = [this](int picture, Point start, int z, Point place, Point waiting, Point hand) {
        return Fitting{addSprite(CarPartsLayer, cranePicture(picture), at(start), {.z = z}), place, waiting, hand, z};
    };
    CraneParts[1] = addCranePart(1, {555, 992}, 3, {417, 298}, {555, 692}, {555, 662});   // the deck
    CraneParts[2] = addCranePart(2, {360, 1000}, 5, {315, 378}, {360, 600}, {390, 600});  // the tower
    CraneParts[3] = addCranePart(3, {189, 1250}, 7, {189, 239}, {189, 570}, {229, 570});  // a leg
    CraneParts[4] = addCranePart(4, {495, 1273}, 3, {571, 481}, {495, 600}, {495, 580});  // the arm
    CraneParts[5] = addCranePart(5, {443, 1280}, 4, {461, 403}, {443, 680}, {443, 650});  // the ram
    // Uses picture 3 again; once in place the two legs stand 485 - 189 = 296 apart.
    CraneParts[6] = addCranePart(3, {485, 1250}, 7, {485, 239}, {485, 650}, {515, 650});  // the other leg

    const Hook hook = addHook(CarPartsLayer, at(723, 1302));
    HookPart1 = {.sprite = hook.holder, .place = {979, 466}, .waiting = {723, 702}, .hand = {774, 677}};
    HookPart2 = hook.cable;
    GarbageTruckBody = {.sprite = addSprite(CarPartsLayer, "ph11_view8_dust_car_part1.png", at(565, 1202), {.z = 5}),
                        .place = {344, 382},
                        .waiting = {565, 618},
                        .hand = {610, 578}};
}

// Lid, dust and front are children of the back, so moving or turning the back carries the whole
// bin. With isFull false, dust stays unset and must not be used.
Phase11_Dustbin_View::Bin Phase11_Dustbin_View::addBin(Parent parent, const Look& look, bool isFull) {
    Bin bin;
    bin.back = addSprite(parent, "phase11_view9_back_part.png", at(BinHome), look);
    const Point middle = bin.back->localBox().centre();
    if (isFull) bin.dust = addSprite(bin.back, "phase11_view9_dust.png", {79, 126});
    bin.lid = addSprite(bin.back, "phase11_view9_close.png", middle);
    // The z of 10 draws the front over the lid and the dust.
    addSprite(bin.back, "phase11_view9_front_part.png", middle, {.z = 10});
    return bin;
}

void Phase11_Dustbin_View::buildGarbageView() {
    GarbageLayer = addFarmView(this);
    const Bin bin = addBin(GarbageLayer, {}, false);
    BinBack = bin.back;
    BinLid = bin.lid;
    for (int piece = 1; piece <= GarbageCount; ++piece) {
        // Added to the scene rather than to GarbageLayer, so that layer's scale of 0 does not hide
        // them; the opacity of 0 does.
        GarbagePieces[piece] = addSprite(this, numbered("phase11_view8_dust_%d.png", piece),
                                         at(GarbagePieceHomes[piece - 1]), {.z = 20, .opacity = 0});
    }
}

void Phase11_Dustbin_View::buildStreet() {
    StreetLayer = addFarmView(this);
    // Starts 1500 to the right of x = 704, with the reversing clip already looping.
    StreetDustTruck = addDustTruck(StreetLayer, at(704 + 1500, 183), {.z = 50});
    StreetDustTruck->setTimeScale(2);
    StreetDustTruck->setAnimation(MainTrack, "Truck_reverse_idel_eb2", Loop);
    LiftBackPart = addSprite(StreetLayer, "ph11_view9_dustbincar_jump_back-part.png", at(420, 419), {.hidden = true});
    // Two bins in one place: this one lies at z 1, behind the truck's parts at z 2, while
    // CarriedBin belongs to the scene at z 21, in front of the mechanic at 20.
    StreetBin = addBin(StreetLayer, {.z = 1, .hidden = true}, true);
    CarriedBin = addBin(this, {.z = 21, .hidden = true}, true);
    buildDustbinCar();
}

void Phase11_Dustbin_View::buildDustbinCar() {
    const auto picture = [](const std::string& name) { return "ph11_view9_dustbincar_" + name + ".png"; };

    DustbinCarLayer = addLayer(StreetLayer, {}, {.z = 2, .scale = 0});
    addShadowedChassis(DustbinCarLayer, StreetShift);
    addSprite(DustbinCarLayer, picture("part1"), at(672, 442), {.z = 6});
    // The anchor near a corner is the hinge: moveLift turns the tailgate about it, and shifts that
    // point just from (522, 561) to (531, 552).
    DustbinCarPart3 = addSprite(DustbinCarLayer, picture("part3"), at(522, 561), {.z = 7, .anchor = Point{0.9f, 0.9f}});
    addSprite(DustbinCarLayer, picture("part2"), at(533, 544), {.z = 8});
    addSprite(DustbinCarLayer, picture("jump_front-part"), at(417, 394), {.z = 10});

    // The ram that raises the tailgate: its pivot, barrel, rod and far end.
    addSprite(DustbinCarLayer, picture("jump_part1"), at(540, 434), {.z = 14});
    LiftPart2 =
        addSprite(DustbinCarLayer, picture("jump_part2"), at(543, 433), {.z = 13, .anchor = Point{0.95f, 0.15f}});
    // Anchored at its right end, so stretching lengthens the rod away from that end. As a child of
    // LiftPart2 it turns with it.
    LiftCylinder = addSprite(LiftPart2, picture("jump_part3"), {11, 59},
                             {.z = 13, .scale = {0.5f, 1}, .anchor = RightMiddle, .rotation = 27});
    // Fastened to the tailgate, not to the layer, so it swings with it; scale_jumppart aims the
    // rod at it.
    LiftPart4 = addSprite(DustbinCarPart3, picture("jump_part4"), {86, 120}, {.z = 14});
}
