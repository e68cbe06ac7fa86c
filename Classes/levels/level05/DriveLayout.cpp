// What stands along the road of level 5: five tiles of country, three of forest, and two more up to the garage.
#include "kit/BirdLayer.h"
#include "kit/SkyLayer.h"
#include "levels/level05/Phase5_View1_CarMove.h"

namespace {

constexpr float Tile = 2048;
/// Night falls over these tiles of the country, counted from 0.
constexpr int DuskTiles[] = {3, 4};

// The forest is counted from DayLength, not from 0: tile 2 starts 1500 + 2 × 2048 = 5596 beyond
// it.
constexpr float forestTile(float dayLength, int number) { return dayLength + 1500 + Tile * number; }

Ref<Sprite> addTile(Parent layer, const char* file, float left, float y, int z = 0) {
    return addStrip(layer, file, {left}, y, z).front();
}

std::vector<Ref<Sprite>> addCountry(Parent layer, const char* file, float y) {
    return addStrip(layer, file, {0, Tile, 2 * Tile, 3 * Tile, 4 * Tile}, y);
}

// 0x1p32 is a double, so only the result is narrowed to float. A share just below 1 can round up
// to 1 there.
float randomShare() { return static_cast<float>(randomNumber() / 0x1p32); }

}  // namespace

// The layers and Car come before addJoystick, because its settings name them. plantTrees needs the
// FrontLayer from buildForeground, and PhaseBlinker needs the BackdropLayer.
Phase5_View1_CarMove::Phase5_View1_CarMove() : LevelScene(5, WithAdvertisement) {
    addHintLayer(110);
    buildSky();
    buildBackdrop();
    buildRoad();
    buildCar();
    buildForeground();
    plantTrees();
    scheduleOnce(&Self::PhaseBlinker, 2);
    // The nearest layer moves fastest: the front goes 54 a tick while the backdrop goes 9.
    // roadEvents() measures the way on FrontLayer, so a changed front step also changes when the
    // story goes on.
    addJoystick({.vehicle = Car,
                 .runAnimation = "Run_EB",
                 .brakeAnimation = "break_EB",
                 .laneBottom = 240,
                 .laneTop = 300,
                 .scrollLayers = {{BackdropLayer, -9}, {RoadLayer, -16}, {FrontLayer, -54}},
                 .roadLayer = FrontLayer,
                 .roadEvents = roadEvents()},
                1);
    CloudParticles = addParticles(this, "Cloud_Particle123.plist", at(1112, 600), {.z = 5000});
    CloudParticles->stop();
    addPanel(10000);
    SettingLayer->setPosition(wideShift());

    ambienceId_ = playLoop("morning bird Ambiance.mp3");
    playSound("THE CAR IS ON DRIVE.mp3");
}

// Nothing fades yet: the coming sprite waits in its place at opacity 0 until play(). A null
// leaving sprite means that the new one fades in over whatever is there.
void Phase5_View1_CarMove::Dissolve::add(const Ref<Sprite>& leaving, const Ref<Sprite>& coming) {
    if (leaving) from.push_back(leaving);
    coming->setOpacity(0);
    to.push_back(coming);
}

void Phase5_View1_CarMove::Dissolve::play() const {
    for (const Ref<Sprite>& sprite : from) sprite->run(fadeOut(2));
    for (const Ref<Sprite>& sprite : to) sprite->run(fadeIn(2));
}

void Phase5_View1_CarMove::buildSky() {
    Sky = addChild(SkyLayer::create());
    Birds = add(this, BirdLayer::create(), by(0, 100), {.z = 100, .scale = 0.7f});
    // It ends up both hidden and at opacity 0, so GoodKnight has to show it before its fade can be
    // seen.
    SkyOverlay = addSprite(this, "Complete_PopupBg1.png", at(512, 384), {.scale = {3, 1.2f}, .hidden = true});
    dusk_.add(nullptr, SkyOverlay);
}

void Phase5_View1_CarMove::buildBackdrop() {
    BackdropLayer = addLayer(this);
    const auto country = addCountry(BackdropLayer, "phase5_view1_bg.png", 430);
    for (const int tile : DuskTiles) {
        dusk_.add(country[tile], addTile(BackdropLayer, "startingKnightBg_mountain.png", tile * Tile, 430));
    }

    // From here on the road is part of the backdrop.
    const auto addForest = [this](const char* file, int number) {
        return addTile(BackdropLayer, file, forestTile(DayLength, number), 384);
    };
    addForest("phase5_joint_bg.png", 0);
    addForest("phase5_night_bg.png", 1);
    const Ref<Sprite> nightForest = addForest("phase5_FrorestKnight_bg.png", 2);
    // Two pictures share the place of tile 2. The car spends the night in front of this tile, so
    // the child sees one turn into the other.
    dawn_.add(nightForest, addForest("phase5_FrorestKDay_bg.png", 2));
    for (const int number : {3, 4}) addForest("phase5_Daybg.png", number);
    addSprite(BackdropLayer, "phase5_garage.png", at(DayLength + 11000, 594), {.scale = 0.7f});
}

void Phase5_View1_CarMove::buildRoad() {
    RoadLayer = addLayer(this);
    const auto country = addCountry(RoadLayer, "phase5_view1_road.png", 330);
    country.front()->setPosition(at(0, 300));
    for (const int tile : DuskTiles) {
        dusk_.add(country[tile], addTile(RoadLayer, "phase5_knightRoad_road.png", tile * Tile, 270));
    }
}

void Phase5_View1_CarMove::buildCar() {
    Car = addSkeleton(this, "blue-car", at(254, 270), {.scale = 0.55f});
    Car->setSlotAlpha("front-light-ray", 0);
    addExhaust(Car, {-250, 95}, 3);
    HeadlightBeam = addSprite(Car, "phase5_front5-light-ray.png", {545, 96}, {.hidden = true});
    BrakeLight = addSprite(Car, "phase5_back-red-light.png", {-300, 200}, {.hidden = true});
    SideLight = addSprite(Car, "phase5_sight-light.png", {0, 170}, {.hidden = true});
}

void Phase5_View1_CarMove::buildForeground() {
    struct Plants {
        const char *day, *night, *forest;
        float countryY, forestY, morningY;
    };
    constexpr Plants Rows[] = {{"phase5_view1_front-grass.png", "phase5_knight_front-grass.png",
                                "phase5_forest_front-grass.png", 170, 175, 175},
                               {"phase5_view1_front-flower.png", "phase5_knight_front-flower.png",
                                "phase5_forest_front-flower.png", 51, 1, 51}};

    FrontLayer = addLayer(this);
    const auto addThree = [this](const char* file, int first, float y) {
        const float left = forestTile(DayLength, first);
        return addStrip(FrontLayer, file, {left, left + Tile, left + 2 * Tile}, y, 10);
    };
    for (const Plants& row : Rows) {
        addCountry(FrontLayer, row.day, row.countryY);
        // The day plants stay, and the night ones fade in over them.
        for (const int tile : DuskTiles) dusk_.add(nullptr, addTile(FrontLayer, row.night, tile * Tile, row.countryY));
        const auto forest = addThree(row.forest, 0, row.forestY);
        // The forest plants cover tiles 0 to 2 and the morning plants 2 to 4. They meet on tile 2
        // alone, so only that pair needs the dissolve.
        dawn_.add(forest.back(), addThree(row.day, 2, row.morningY).front());
    }
}

void Phase5_View1_CarMove::plantTrees() {
    const auto plant = [this](float left, float y) {
        addTile(FrontLayer, "phase5_forest_night-tree.png", left, y, 11);
    };
    // A thicket hides the seam where the forest begins, and single trees within it.
    for (int tree = 0; tree < 10; ++tree) plant(DayLength + 1200 + 50 * tree, 440 + 60 * randomShare());
    for (const float depth : {1750, 1500, 3050, 3598, 4248}) plant(forestTile(DayLength, 0) + depth, 384);
}

void Phase5_View1_CarMove::PhaseBlinker() {
    constexpr const char *Red = "phase5_red-eye.png", *White = "phase5_white-eye.png";
    constexpr std::pair<const char*, Point> Animals[] = {
        {Red, {7000, 669}}, {Red, {7074, 669}}, {Red, {6461, 672}}, {White, {6342, 749}}, {White, {6799, 747}}};

    for (const auto& [file, perch] : Animals) {
        const float shut = 1 + randomShare();
        const float open = 1 + randomShare();
        eyes_.push_back(addTile(BackdropLayer, file, DayLength + perch.x, perch.y, 11));
        // Each eye draws its own two times of 1 to 2 seconds, so they fall out of step. The loop
        // has no end of its own; GoodMorning stops it through eyes_.
        eyes_.back()->run(forever(delay(shut), show(), delay(open), hide()));
    }
}

// The car never backs up, and the morning and the garage need the memory that these wide pictures hold.
void Phase5_View1_CarMove::releasePassedScenery() {
    for (const Ref<Layer>& layer : {BackdropLayer, RoadLayer, FrontLayer}) {
        // The loop walks a copy, because removeFromParent takes the tile out of the layer's own
        // list.
        for (const Ref<Node>& tile : std::vector(layer->children())) {
            // A tile goes once its right edge is left of the screen. With the layer at about
            // -(DayLength + 6300), forest tile 1 ends at DayLength + 5596, which gives -704, and
            // is removed; tile 2 ends 2048 further on, at 1344, and stays.
            if (layer->x() + tile->box().right() < 0) tile->removeFromParent();
        }
    }
    // The nightfall has been played, and its lists can still name sprites that were just removed,
    // so they are dropped before the cache is emptied.
    dusk_ = {};
    emptyTextureCache();
}
