// What happens along the road of level 5.
#include "levels/level05/Phase5_View1_CarMove.h"
#include "levels/level05/Phase5_View2_GarageView.h"

namespace {

// Both the place where the view changes and the x that followCar gives all three layers. Sharing
// the number keeps FrontLayer from jumping by more than about a tick, while the slower layers are
// brought forward to it.
constexpr float FollowFrom = -5700;
constexpr const char* ParkingClick = "Parking light on.mp3";

// One tick's worth of shrinking, 0.005. The widening view lasts from -2500 to -4600, about 39
// ticks of 54, so a backdrop that starts at 1.2 ends near 1.005.
void shrinkTowards(Node& node, float least) {
    if (node.scaleX() > least) node.run(scaleTo(DriveJoystick::ScrollTick, node.scaleX() - 0.005f));
}

}  // namespace

// The guards make each event happen once and in order. Each action ends its own guard by moving
// zoom_ or story_ on, except arrive(), which does it through Blocked. A new event needs such a
// change too, or it could repeat beyond its threshold.
std::vector<RoadEvent> Phase5_View1_CarMove::roadEvents() {
    const auto inZoom = [this](Zoom zoom) { return [this, zoom] { return zoom_ == zoom; }; };
    const auto during = [this](Story story) { return [this, story] { return story_ == story && !Blocked; }; };
    const auto closeUp = [this] { cutTo(Zoom::CloseUp, 2, Car->y() + by(0, -30).y, {2, 2, 2}); };
    // With I5_Width at 0 the drive ends when the garage picture, at DayLength + 11000, stands
    // about 600 across the screen.
    const float garage = DayLength + 10400 - static_cast<float>(3 * I5_Width);
    return {{.threshold = -2500, .guard = inZoom(Zoom::Opening), .action = [this] { soundHorn(); }},
            {.threshold = -4600, .guard = inZoom(Zoom::Widening), .action = closeUp},
            {.threshold = FollowFrom, .guard = inZoom(Zoom::CloseUp), .action = [this] { followCar(); }},
            {.threshold = -(DayLength - 1000), .guard = during(Story::Day), .action = [this] { nightFalls(); }},
            {.threshold = -(DayLength + 5500), .guard = during(Story::Night), .action = [this] { lightsFlicker(); }},
            {.threshold = -(DayLength + 6000), .guard = during(Story::LightsFailing), .action = [this] { park(); }},
            {.threshold = -garage, .guard = during(Story::Morning), .action = [this] { arrive(); }}};
}

void Phase5_View1_CarMove::onTouchesEnded(const Touches& touches) {
    // IsDriving is read here, before DriveJoystick handles the release. By day the brake light
    // stays dark.
    if (IsDriving && !Blocked && story_ != Story::Day) BrakeLight->run(sequence(show(), delay(0.3f), hide()));
    TouchPoint = BackdropLayer->toLocal(touches.front().location);
    DriveJoystick::onTouchesEnded(touches);
}

// ---- The view

void Phase5_View1_CarMove::onScroll() {
    // The car itself gains 16 a tick in this view. The horn comes after about 47 ticks, so it has
    // run some 750 to the right by the time cutTo puts it back in the middle.
    if (zoom_ == Zoom::Opening) Car->run(moveBy(ScrollTick, by(16, 0)));
    if (zoom_ == Zoom::Widening) {
        for (const ScrollingLayer& scenery : Drive.scrollLayers) shrinkTowards(*scenery.layer, 1);
        shrinkTowards(*Car, 0.65f);
    }
    log("Layer Pos:%f", FrontLayer->x());
}

void Phase5_View1_CarMove::cutTo(Zoom zoom, float carScale, float carY, std::array<float, 3> sceneryScales) {
    zoom_ = zoom;
    // A move or shrink still under way would carry on from the new place and spoil the cut.
    Car->stopAllActions();
    resize(*Car, carScale);
    Car->setPosition({at(512, 0).x, carY});

    // This tick has already set the scenery moving and shrinking as for the view before, which would undo the cut.
    auto scale = sceneryScales.begin();
    // The scales are taken in the order of scrollLayers: backdrop, road, front. There must be as
    // many of them as there are layers.
    for (const auto& [layer, step] : Drive.scrollLayers) {
        layer->stopAllActions();
        layer->setScale(*scale++);
        layer->run(moveBy(ScrollTick, by(step, 0)));
    }
}

void Phase5_View1_CarMove::soundHorn() {
    playSound("Car horn.mp3");
    cutTo(Zoom::Widening, 0.9f, Car->y(), {1.2f, 1.5f, 1.4f});
}

// From here on the three layers make one picture.
void Phase5_View1_CarMove::followCar() {
    // The steps are changed by reference in Drive itself and before cutTo, which already moves the
    // layers by the new -54.
    for (auto& [layer, step] : Drive.scrollLayers) {
        layer->setPosition(at(FollowFrom, 0));
        step = -54;
    }
    cutTo(Zoom::Following, 0.65f, at(0, 270).y, {1, 1, 1});
}

// ---- The night

void Phase5_View1_CarMove::nightFalls() {
    story_ = Story::Night;
    scheduleOnce(&Self::GoodKnight, 0);
    run(sequence(say("SWITCH ON THE HEAD LIGHTS .mp3", 4), say("AW IT'S ALMOST EVENING.mp3", 3),
                 say("LOOK IT'S DARK NOW .mp3", 3)));
    stopSound(ambienceId_);
    ambienceId_ = playLoop("Night ambiance.mp3");
    Birds->setVisible(false);
}

void Phase5_View1_CarMove::GoodKnight() {
    // The beam comes on at 0.5 seconds, goes off at 1 and stays on from 1.5, the moment when
    // ShowLights lights the rays on the car's own drawing.
    HeadlightBeam->run(after(0.5f, show(), delay(0.5f), hide(), delay(0.5f), show()));
    scheduleOnce(&Self::ShowLights, 1.5f);
    SkyOverlay->setVisible(true);
    dusk_.play();
}

void Phase5_View1_CarMove::ShowLights() { Car->setSlotAlpha("front-light-ray", 1); }

void Phase5_View1_CarMove::lightsFlicker() {
    story_ = Story::LightsFailing;
    Sky->setVisible(false);
    const auto flash = [](float dark, float lit) { return after(dark, show(), delay(lit), hide()); };
    // The beam flashes from 0.1 to 0.2, from 0.5 to 0.8 and from 1.0 to 1.1 seconds, then stays
    // dark. The brake light comes on only after that, at 1.5.
    HeadlightBeam->run(sequence(hide(), flash(0.1f, 0.1f), flash(0.3f, 0.3f), flash(0.2f, 0.1f)));
    BrakeLight->run(sequence(hide(), delay(1.5f), show()));
}

void Phase5_View1_CarMove::halt() {
    Blocked = 1;
    stopScrolling();
    stopSteering();
    recentreKnob();
}

void Phase5_View1_CarMove::park() {
    story_ = Story::Parked;
    halt();
    IsDriving = false;
    stopDriveSound();
    playSound(ParkingClick);
    // The car rolls out for another 300. RoadLayer is left alone, since it has no tiles past the
    // country. Setknight follows after the same 1.2 seconds, so that the scenery is at rest when
    // the passed tiles are measured.
    for (const Ref<Layer>& layer : {BackdropLayer, FrontLayer}) layer->run(moveBy(1.2f, by(-300, 0)));
    fadeChildrenOut(*JoystickLayer, 1);
    Car->setSlotAlpha("front-light-ray", 0);
    scheduleOnce(&Self::Setknight, 1.2f);
}

void Phase5_View1_CarMove::Setknight() {
    run(sequence(say("THE LIGHTS ARE NOT WORKING .mp3", 3), say("IT'S NOT SAFE TO DRIVE WITHOUT LIGHTS .mp3", 3),
                 say("LET'S STOP HERE ONLY.mp3", 3), say("DRIVE WHEN THERE IS DAY LIGHT .mp3", 4)));
    BrakeLight->setVisible(true);
    Car->setAnimation(MainTrack, "break_EB", Once);
    CloudParticles->restart();
    releasePassedScenery();
    scheduleOnce(&Self::GoodMorning, 10);
    // Both lights get the same rhythm at the same moment and so blink together.
    for (const Ref<Sprite>& light : {BrakeLight, SideLight}) {
        light->run(forever(delay(0.5f), hide(), delay(0.5f), show()));
    }
    SideLight->run(forever(delay(0.5f), sound(ParkingClick, 0.5f)));  // on the light, so that it ends with the blinking
}

// ---- The morning

void Phase5_View1_CarMove::GoodMorning() {
    story_ = Story::Morning;
    HintLayer->BlinkHint(HintLayer->toLocal(JoystickKnob->worldPosition()) + by(34, -51));
    stopSound(ambienceId_);
    run(sequence(say("HM HM IT'S MORNING .mp3", 3), say("THE CAR NEEDS TO GO TO THE DR.OLVO'S GARAGE .mp3", 3)));

    CloudParticles->stop();
    std::vector<Ref<Node>> nightLife = nodes(CloudParticles, BrakeLight, SideLight);
    nightLife.insert(nightLife.end(), eyes_.begin(), eyes_.end());
    // The actions have to stop before the hiding, or the next show() of a blinking loop would
    // bring the light or the eye back.
    for (const Ref<Node>& node : nightLife) {
        node->stopAllActions();
        node->setVisible(false);
    }

    // This also lets the guard of the last road event pass again, which halt() had closed.
    Blocked = 0;
    fadeChildrenIn(*JoystickLayer, 1);
    dawn_.play();
    ambienceId_ = playLoop("morning bird Ambiance.mp3");
}

void Phase5_View1_CarMove::arrive() {
    // story_ stays at Morning, so it is Blocked, set in here, that keeps this event from coming
    // twice during the 3 seconds.
    halt();
    Car->setAnimation(MainTrack, "break_EB", Once);
    scheduleOnce(&Self::View_Complete, 3);
}

void Phase5_View1_CarMove::View_Complete() {
    stopAllSounds();
    changeScene(Phase5_View2_GarageView::scene);
}
