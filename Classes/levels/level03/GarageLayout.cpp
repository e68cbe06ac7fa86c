// What stands in the level 3 garage.
#include "levels/level03/Phase3_View2_GarageView.h"

// The parts layer has to exist before the part buttons and the painting, which both put sprites on
// it. The steps follow, since their hit tests take those sprites, and the arrival starts last,
// with everything in place.
Phase3_View2_GarageView::Phase3_View2_GarageView() : LevelScene(3) {
    GarageCommon = addChild(Garage_View_Common::create());
    arrange(*GarageCommon->RepairManSkeleton, at(2030, 200), {.scale = 0.48f});
    GarageCommon->WheelStand->setVisible(false);  // the bonnets are offered where it stands
    addParticleLayer(1000);
    addHintLayer(20);

    // The driver steps out in front of the bus, not behind its windows.
    Helper = addSkeleton(GarageCommon, "Helper_Exp", at(552, 250), {.z = 1, .scale = 0.45f, .hidden = true});
    Helper->setAnimation(MainTrack, "Idel_Eb", Loop);
    buildBusParts();
    buildBus();
    // The popup starts at scale 0, and its anchor is the bottom right corner, so it grows up and
    // to the left from that point.
    HelperPopup =
        addSprite(GarageCommon, "ph3_garage_char_popup1.png", at(841, 439), {.scale = 0, .anchor = Point{1, 0}});
    buildPartButtons();
    buildPainting();
    addPanel(1000);
    if (isIphone5) setX(44);

    addBonnetSteps();
    addPaintingSteps();
    busArrives();
}

void Phase3_View2_GarageView::buildBusParts() {
    // The loose parts are all hidden by the layer's scale of 0 while the Bus skeleton drives.
    // Sprites marked hidden stay so even when the layer is scaled up, until they are shown
    // themselves.
    BusPartsLayer = addLayer(GarageCommon, {}, {.scale = 0});
    addSprite(BusPartsLayer, "ph3_garage_bus_back-part.png", at(350, 434));
    DriverSeat = addSprite(BusPartsLayer, "ph3_garage_bus_driver-seat.png", at(580, 344));
    Handle = addSprite(BusPartsLayer, "ph3_garage_bus_handle.png", at(619, 334), {.hidden = true});
    addScenery(BusPartsLayer, {{"ph3_garage_bonatdamage_part01.png", {728, 276}},
                               {"ph3_garage_bonatdamage_part02.png", {718, 327}},
                               {"ph3_garage_bus_front-part.png", {424, 409}, {.z = 6}},
                               {"ph3_garage_bus_light.png", {794, 262}, {.z = 6}},
                               {"ph3_garage_bus_tyre.png", {248, 211}, {.z = 6}},
                               {"ph3_garage_bus_tyre.png", {652, 207}, {.z = 6}}});
    DamagedBonnet = addSprite(BusPartsLayer, "ph3_garage_bonatdamage_part03.png", at(734, 293));
    for (const std::string& detail : numbered("ph3_garage_bonat_part0%d.png", 1, 2)) {
        // Depth 5 keeps these details above the canvas at 4, so painting does not cover them.
        // fitPart shows them together with the unpainted bonnet.
        BonnetDetails.push_back(addSprite(BusPartsLayer, detail, at(730, 285), {.z = 5, .hidden = true}));
    }
}

void Phase3_View2_GarageView::buildBus() {
    // The negative x scale mirrors the bus. Its children are mirrored with it, and the exhaust's
    // own -3 turns that back: -1.45 x -3 = 4.35.
    Bus = addSkeleton(GarageCommon, "Bus", at(-500, 146), {.scale = {-1.45f, 1.45f}});
    Bus->setAnimation(MainTrack, "Bus_Run", Loop);
    addParticles(Bus, "boatBubbles1.plist", {300, 60}, {.z = -100, .scale = {-3, 3}});
    BusSmoke = addParticles(Bus, "bus_smoke_2.plist", {-210, 170}, {.z = 10000});
    for (const auto& animation : Bus->animations()) {
        log("Name : %s, Time %f", animation.name.c_str(), GetAnimationDuration(*Bus, animation.name));
    }
}

void Phase3_View2_GarageView::buildPartButtons() {
    const Point places[] = {at(872, 658), at(882, 487), at(890, 315), at(894, 165)};
    for (int i = 0; Part & part : parts_) {
        // The name must be built before places[i++] moves the index on. For the first part, i is 0
        // and the pictures are number 1. There are four places, so parts_ must not grow beyond
        // four without another one.
        const std::string pictures = numbered("ph3_garage_bus_bonet0%d", i + 1);
        // On a wide phone the scene moves right. The buttons do not, or the top one would lie under Next.
        part.home = places[i++] - wideShift();
        // The button waits 500 to the right of its home until knockBonnetOff slides it in by the
        // same amount.
        part.button = addSprite(GarageCommon, pictures + "_button.png", part.home + by(500, 0), {.z = 10});
        part.inUse = addSprite(BusPartsLayer, pictures + "_inuse_ani01.png", at(744, 286), {.hidden = true});
        // The two frames alternate all the time, even while hidden, so tryPartOn only has to show
        // the sprite and hide it again.
        part.inUse->run(forever(animate(numbered(pictures + "_inuse_ani0%d.png", 1, 2), 0.15f)));
    }
    DropProbe = addDropProbe(GarageCommon, 1.2f);
}

void Phase3_View2_GarageView::buildPainting() {
    const Point belowScreen = by(0, -500);
    for (int number = 1; Paint & paint : paints_) {
        // The row fills the screen, so it too stays where it is on a wide phone.
        const float x = 100 + 120 * (number - 1) - I5_Width;
        // The brush, at depth 8, lies between the back of the bucket and its front at 10, so it
        // seems to stand inside. All three start 500 below their places, while home holds the
        // brush's final spot without that offset.
        paint = {.bucketBack = addSprite(GarageCommon, numbered("ph3_garage_bucket%d_part02.png", number),
                                         at(x, 116) + belowScreen),
                 .brush = addSprite(GarageCommon, numbered("ph3_garage_brush0%d.png", number), at(x, 184) + belowScreen,
                                    {.z = 8}),
                 .bucketFront = addSprite(GarageCommon, numbered("ph3_garage_bucket%d_part01.png", number),
                                          at(x, 116) + belowScreen, {.z = 10}),
                 .home = at(x, 184)};
        ++number;
    }

    // The bonnet is a stack of pictures: the coloured one at depth 1, the unpainted one at 3, the
    // canvas at 4 and the details at 5. The order has to be kept, since each layer covers those
    // below it.
    ColourBonnet = addSprite(BusPartsLayer, "ph3_garage_bonate01.png", at(722, 285), {.z = 1, .hidden = true});
    UnpaintedBonnet = addSprite(BusPartsLayer, "ph3_garage_bonate00.png", at(722, 285), {.z = 3, .hidden = true});
    const Point canvasSize = by(1024, 768);
    // A canvas of 1024 by 768 centred on (512, 384) has its lower left corner at the layer's
    // origin, so a point on the parts layer has the same coordinates on the canvas.
    Canvas = add(BusPartsLayer, RenderTexture::create(canvasSize.x, canvasSize.y), at(512, 384), {.z = 4});
    Stamp = addSprite(BusPartsLayer, "hidden.png", Parked, {.z = -1, .scale = 0.5f, .hidden = true});
    // With this blend the stamp takes away what is on the canvas instead of adding to it, which
    // lets the pictures beneath show through.
    Stamp->setBlend(Blend::Erase);
    // Eleven hidden marks are spread over the bonnet, from 659 to 761 across and from 235 to 359
    // up. They are set by hand to fit the bonnet at (722, 285), so if that moves they must move
    // too.
    for (const Point point : {at(659, 335), at(691, 354), at(730, 359), at(761, 357), at(755, 326), at(663, 308),
                              at(700, 322), at(732, 305), at(706, 283), at(727, 258), at(734, 235)}) {
        CheckPoints.push_back(addSprite(BusPartsLayer, "hidden.png", point, {.scale = 0.5f, .hidden = true}));
    }
    ColourPopup = addSprite(BusPartsLayer, "ph3_garage_color_popup.png", at(646, 320),
                            {.z = 100, .scale = 0, .anchor = Point{1, 0}});
}
