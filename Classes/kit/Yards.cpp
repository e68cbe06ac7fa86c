/*
 * Places ready-made groups of pictures, skeletons and particles on a view, and returns those that
 * a scene may want to move. Most positions are written in plain design units and pass through `at`
 * once; the helpers differ in whether they or their callers do that.
 */
#include "kit/Yards.h"

#include "engine/graphics/ColorLayer.h"
#include "kit/SkeletonSprite.h"

namespace {

constexpr Point FarmFood[] = {{686, 246}, {724, 251}, {753, 261}, {736, 233}, {766, 221}, {849, 243}, {868, 252},
                              {889, 242}, {948, 262}, {890, 215}, {954, 237}, {940, 221}, {986, 248}, {982, 267},
                              {900, 268}, {913, 247}, {916, 229}, {816, 273}, {821, 252}, {803, 245}, {795, 228}};

Ref<Sprite> addTruckPart(Parent layer, const std::string& name, Point place, int z) {
    return addSprite(layer, "ph11_cement_car_" + name + ".png", at(place), {.z = z});
}

}  // namespace

void addBareGround(Node& scene) {
    // Depth -1 keeps the ground behind a background at the default depth of 0.
    const Ref<ColorLayer> ground = scene.addChild(ColorLayer::create({243, 220, 184, 255}), -1);
    ground->setContentSize({My_ScreenSize.width, at(0, 264).y});
    ground->setPosition(-wideShift());
}

void addBackground(Parent view, const char* file, const char* widePhoneFile, int z) {
    const Ref<Sprite> background = addSprite(view, isIphone5 ? widePhoneFile : file, at(512, 384), {.z = z});
    // The wide picture is shown at its own size, whatever scale it was given when added.
    if (isIphone5) background->setScale(1);
}

void addFarmTrees(Parent view) {
    // The anchor lies near the foot of the picture, so the crown sways while the foot hardly
    // moves. One sway, from upright to both sides and back, takes 8 seconds.
    for (const Point foot : {at(674, 386), at(987, 362)}) {
        addSprite(view, "phase11_view9_tree.png", foot, {.anchor = Point{0.5f, 0.1f}})
            ->run(forever(rotateTo(2, -5), rotateTo(2, 0), rotateTo(2, 5), rotateTo(2, 0)));
    }
    addSprite(view, "phase11_view9_tree_2.png", at(839, 400), {.anchor = Point{0.5f, 0.2f}});
}

// Converts the grains itself: points already passed through `at` would be converted twice.
void addHenFood(Parent view, std::span<const Point> grains) {
    for (const Point grain : grains) addSprite(view, "phase11_view2_food.png", at(grain), {.z = 20});
}

void addFarmyard(Parent view) {
    addBackground(view, "phase11_view9_background.png", "phase11_view9_i-phone.png");
    addFarmTrees(view);
}

// Unlike the grains, the position must already be converted. Depth 50 puts the birds in front of
// the food at 20.
Ref<SkeletonAnimation> addBird(Parent view, Bird bird, Point position, float scale) {
    const Ref<SkeletonAnimation> skeleton = addSkeleton(view, bird.rig, position, {.z = 50, .scale = scale});
    skeleton->setAnimation(MainTrack, bird.idle, Loop);
    return skeleton;
}

Flock addFlock(Parent view) {
    addHenFood(view, FarmFood);
    return {.rooster = addBird(view, RoosterRig, at(940, 252), 0.08f),
            .frontHen = addBird(view, FrontHenRig, at(706, 259), 0.08f),
            .sideHen = addBird(view, SideHenRig, at(841, 256), 0.08f),
            .nearSideHen = addBird(view, SideHenRig, at(780, 236), 0.08f)};
}

// The shift is added before the conversion, so {100, 0} moves the cab from (503, 322) to (603,
// 322) in design units.
Chassis addChassis(Parent layer, Point shift) {
    const auto addPart = [&](const char* name, Point place, int z) {
        return addTruckPart(layer, name, place + shift, z);
    };

    Chassis chassis;
    chassis.driver = addPart("boy", {713, 372}, 0);
    // These three wheels lie behind the cab at depth 3, and the next three in front of it. In
    // `wheels` they are therefore entries 0 to 2 and 3 to 5, each set running from right to left.
    for (const float x : {768, 555, 271}) chassis.wheels.push_back(addPart("wheel", {x, 244}, 0));
    for (const float x : {797, 576, 291}) chassis.wheels.push_back(addPart("wheel", {x, 220}, 5));
    chassis.cab = addPart("truck", {503, 322}, 3);
    // These parts are not returned, so a scene that moves the chassis piece by piece has no handle
    // on them here; moving the whole layer takes them along.
    for (const float x : {576, 291}) addPart("wheel_up_part", {x, 245}, 5);
    addPart("wheel_front_part", {789, 263}, 5);
    return chassis;
}

// Takes no shift, so the parts fit a chassis added with the default one. Their depths, 4 to 7, put
// them all in front of the cab.
MixerParts addMixerParts(Parent layer) {
    return {.rearStand = addTruckPart(layer, "backgate", {222, 308}, 4),
            .drum = addTruckPart(layer, "mainpart", {406, 410}, 5),
            .frontStand = addTruckPart(layer, "frontstand", {595, 329}, 6),
            .funnel = addTruckPart(layer, "yellowpart", {213, 328}, 7)};
}

Ref<ParticleSystem> addSmoke(Parent vehicle, Point stack, const char* file) {
    return addParticles(vehicle, file, stack, {.scale = 0.3f});
}
