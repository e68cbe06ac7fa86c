// What stands in the level 2 garage.
#include "levels/level02/Phase2_View2_GarageView.h"

// The order matters: buildRack hangs its fitted pieces on CarLayer, so the car comes first.
// addSteps takes the step numbers and sprites out of the shelves, so the rack must be stocked
// before it. The girl starts hidden on the spot beside the car where Girl_Walk_Away will reveal
// her.
Phase2_View2_GarageView::Phase2_View2_GarageView() : LevelScene(2) {
    GarageCommon = addChild(Garage_View_Common::create());
    Node& mechanic = *GarageCommon->RepairManSkeleton;
    arrange(mechanic, mechanic.position() + by(-20, 30), {.scale = 0.52f});
    addParticleLayer(1000);

    Girl = addSkeleton(GarageCommon, "Side Character_Girl_2", at(378, 273), {.scale = 0.5f, .hidden = true});
    Girl->setAnimation(MainTrack, "Ideal_EB", Loop);
    buildCar();
    buildRack();

    HintLayer = CarLayer->addChild(HintAnimation::create(), 100);
    HandLayer = addChild(HintAnimation::create(), 100);
    addPanel(1000);
    setPosition(wideShift());

    addSteps();
    carLimpsIn();
}

void Phase2_View2_GarageView::buildCar() {
    CarLayer = addLayer(GarageCommon, at(-950, 0), {.anchor = Point{0.06f, 0.36f}});
    addSprite(CarLayer, "ph2_garage_car_back-object.png", at(420, 390));
    GirlsHand = addSprite(CarLayer, "ph2_garage_car_gir_hand.png", at(430, 352));
    addScenery(CarLayer, {{"ph2_garage_car_handle.png", {463, 339}}, {"ph2_garage_car_seat.png", {381, 316}}});
    GirlInCar = addSprite(CarLayer, "ph2_garage_car_girl.png", at(369, 353));
    CarBody = addSprite(CarLayer, "ph2_garage_car_Body.png", at(431, 320));
    ExhaustParticles = addParticles(CarLayer, "boatBubbles1.plist", at(38, 226), {.scale = 2});
    RearWheel = addSprite(CarLayer, "ph2_garage_car_proper-tire.png", at(210, 230));
    DamagedTyre = addSprite(CarLayer, "ph2_garage_car_damage-tire.png", at(647, 231));
    WholeWheel = addSprite(CarLayer, "ph2_garage_car_proper-tire.png", at(646, 231), {.hidden = true});

    // The mended car drives off as a skeleton.
    Car = addSkeleton(GarageCommon, "Car", at(401, 142), {.scale = 1.25f, .hidden = true});
    Car->setAnimation(MainTrack, "Run_EB", Loop);
}

void Phase2_View2_GarageView::buildRack() {
    // The four step numbers of the two shelves must all differ, because Move_BackFrom_WheelParts
    // tells tyre from rim by Step alone. onWheel is for the dragged sprite, a child of the view,
    // while fitted sits in CarLayer. With the car shown, panTo holds that layer at (0, 150), so
    // the fitted y of 228 lands at 378, next to the 379 given here.
    tyres_ = {
        .heldStep = 5,
        .droppedStep = 7,
        .rackScale = 0.7f,
        .onWheel = at(647, 379),
        .dropSound = "big tyre put.mp3",
        .fitted = addSprite(CarLayer, "ph2_garage_wheel3.png", at(647, 228), {.z = 2, .scale = 0.9f, .hidden = true})};
    rims_ = {
        .heldStep = 6,
        .droppedStep = 8,
        .rackScale = 0.5f,
        .onWheel = at(647, 378),
        .dropSound = "Tyre parts Pop.mp3",
        .fitted = addSprite(CarLayer, "ph2_garage_rim3.png", at(646, 228), {.z = 11, .scale = 0.6f, .hidden = true})};
    // Pictures are numbered from 1 in shelf order, so the third of each set becomes the last
    // piece, the one drop accepts.
    stock(tyres_, "ph2_garage_wheel%d.png", 10, {at(567, 255), at(719, 255), at(870, 255)});
    stock(rims_, "ph2_garage_rim%d.png", 11, {at(571, 420), at(720, 420), at(872, 420)});
}

void Phase2_View2_GarageView::stock(Shelf& shelf, const char* pictures, int z, std::array<Point, 3> homes) {
    for (int i = 0; i < 3; ++i) {
        const std::string picture = numbered(pictures, i + 1);
        // With the backdrop at RackView, -1650, the rack x of 2220 comes out at 570, close to the
        // first tyre's home of 567. The two must stay close, because a returning piece flies to
        // home and the rack sprite then takes over from it.
        const Point onRack{at(2220 + 150 * i, 0).x, homes[i].y};
        shelf.pieces[i] = {
            .onRack = addSprite(GarageCommon->BackdropLayer, picture, onRack, {.z = 9, .scale = shelf.rackScale}),
            .dragged = addSprite(this, picture, Parked, {.z = z, .scale = shelf.rackScale}),
            .home = homes[i]};
    }
}
