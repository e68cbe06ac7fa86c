#include "kit/Garage_View_Common.h"

#include <algorithm>

#include "engine/graphics/ProgressBar.h"
#include "kit/Design.h"
#include "kit/ScriptedActions.h"
#include "kit/SkeletonSprite.h"

namespace {

constexpr int UpTag = 101, DownTag = 102;
constexpr std::uint8_t Dimmed = 120;
constexpr const char* LampOn = "ph1_grage_Lamp_On.png";
constexpr const char* LampOff = "ph1_grage_Lamp_Off.png";
constexpr const char* LiftNoise = "Car checking machine Up - Down.mp3";

std::string switchPicture(LiftWay way, const std::string& state = "") {
    return (way == LiftWay::Up ? "ph1_grage_SwtichUp_Button" : "ph1_grage_SwtichDown_Button") + state + ".png";
}

ActionPtr swing(float degrees, float seconds) {
    return sequence(rotateTo(seconds, -degrees), rotateTo(seconds, 0), rotateTo(seconds, degrees),
                    rotateTo(seconds, 0));
}

}  // namespace

Garage_View_Common::Garage_View_Common() {
    emptyTextureCache();
    setTouchEnabled(true);
    buildBackdrop();
    buildLift();
    buildSwitchPanel();

    RepairManSkeleton = addSkeleton(BackdropLayer, "front_view", at(2030, 213), {.z = 100, .scale = 0.58f});
    RepairManSkeleton->setAnimation(MainTrack, "idel", Loop);
    GarageBoy = addSkeleton(BackdropLayer, "Boy_2_Side", at(900, 205), {.z = 99, .scale = 0.7f, .hidden = true});
    GarageBoy->setAnimation(MainTrack, "Walk", Loop);

    IdleCycle = addChild(MechanicIdle::create(RepairManSkeleton));
    IdleCycle->countIdleSeconds();
    IdleCycle->Random_Animation_Scheudle();
}

void Garage_View_Common::buildBackdrop() {
    BackdropLayer = addLayer(this);
    BackdropLayer->setContentSize({3072, 768});

    const char* wall = isIphone5 ? "phase1_garage_iphone_Background_%d.png" : "phase1_garage_Background_%d.png";
    int number = 0;
    for (const Point left : {at(0, 384) - wideShift(), at(1024, 384), at(2048, 384)}) {
        addSprite(BackdropLayer, numbered(wall, ++number), left, {.anchor = LeftMiddle});
    }
    WheelStand = addSprite(BackdropLayer, "phase1_garage_Bg_Wheel_Stand.png", at(2370, 358));
    GarageShutter =
        addSprite(BackdropLayer, isIphone5 ? "ph1_garge_bg_Shutter_iphone.png" : "ph1_garge_bg_Shutter_ipad.png",
                  at(35.125f, 390.1797f) - wideShift());
    addScenery(BackdropLayer, {{"phase1_garage_Bg_Back_Items_1.png", {1137.289f, 508.3164f}, {.z = 2}},
                               {"phase1_garage_Bg_Back_Items_2.png", {2024.117f, 500.8047f}, {.z = 2}},
                               {"phase1_garage_Bg_Back_Items_3.png", {2723.699f, 550.9336f}, {.z = 2}},
                               {"ph1_grage_Items_Hanging_0.png", {1396, 627}, {.z = 3}}});

    const Look hanging{.z = 3, .anchor = TopMiddle};
    number = 0;
    for (const Point hook : {at(1447, 641), at(1507, 635), at(1308, 639), at(1372, 643)}) {
        tools_.push_back(addSprite(BackdropLayer, numbered("ph1_grage_Items_Hanging_%d.png", ++number), hook, hanging));
    }
    for (const Point hook : {at(2195, 801), at(1233, 801)}) {
        lamps_.push_back(addSprite(BackdropLayer, LampOn, hook, hanging));
        lamps_.back()->run(forever(swing(7, 0.7f)));
    }
    chain_ = addSprite(BackdropLayer, "ph1_grage_BG_Chain.png", at(799, 975), hanging);
}

void Garage_View_Common::buildLift() {
    LiftLayer = addLayer(BackdropLayer, {}, {.z = 10});
    for (const float x : {1303, 1797}) {
        const auto cylinder =
            add(LiftLayer, ProgressBar::create("Ph1_grage_Machine_BackPipe.png"), at(x, 299), {.z = 1});
        cylinder->setMidpoint(BottomMiddle);
        cylinder->setChangeRate({0, 1});
        backCylinders_.push_back(cylinder);
    }
    for (const float x : {1251.973f, 1857.605f}) {
        frontCylinders_.push_back(
            addSprite(LiftLayer, "Ph1_grage_Machine_FrontPipe.png", at(x, 74.1406f), {.z = 4, .hidden = true}));
    }
    addScenery(LiftLayer,
               {{"Ph1_grage_Machine_Ground_Hole.png", {1527.648f, 174.168f}, {.z = 2}},
                {"Ph1_grage_Machine_BackPipe_Cover.png", {1292, 213}, {.z = 1}},
                {"Ph1_grage_Machine_BackPipe_Cover.png", {1785, 213}, {.z = 1}},
                {"Ph1_grage_Machine_FrontPipe_Cover.png", {1239.578f, 63.625f}, {.z = 4, .scale = {1, 1.5f}}},
                {"Ph1_grage_Machine_FrontPipe_Cover.png", {1846.082f, 63.625f}, {.z = 4, .scale = {1, 1.5f}}}});
    plates_ = {addSprite(LiftLayer, "Ph1_grage_Machine_Front_Plate.png", at(1532.289f, 144.4414f), {.z = 11}),
               addSprite(LiftLayer, "Ph1_grage_Machine_Back_Plate.png", at(1533.246f, 241.0391f), {.z = 3})};
}

void Garage_View_Common::buildSwitchPanel() {
    SwitchPanelLayer = addLayer(this, at(0, 500), {.z = 10});
    addSprite(SwitchPanelLayer, "ph1_grage_Swtich_Panel.png", at(107, 720), {.z = 50});

    const auto addSwitch = [this](LiftWay way, Point position) {
        const auto item = MenuItem::create(switchPicture(way), [this](MenuItem& pressed) { Up_Down_Action(pressed); });
        item->setTag(way == LiftWay::Up ? UpTag : DownTag);
        const Ref<Sprite> image = addSprite(item, switchPicture(way), item->contentSize().centre(), {.z = 11});
        return std::tuple{add(SwitchPanelLayer, Menu::create({item}), position, {.z = 50}), item, image};
    };
    std::tie(UpSwitchMenu, UpSwitchItem, UpSwitchImage) = addSwitch(LiftWay::Up, at(114, 555));
    std::tie(DownSwitchMenu, DownSwitchItem, DownSwitchImage) = addSwitch(LiftWay::Down, at(114, 462));
    DownSwitchMenu->setEnabled(false);
    DownSwitchItem->setOpacity(Dimmed);
}

void Garage_View_Common::openShutter(float wait, float seconds) {
    GarageShutter->run(after(wait, spawn(moveBy(seconds, by(0, 1500)), sound("Shutter open.mp3", 3))));
}

void Garage_View_Common::touchesBegan(const Touches& touches) {
    IdleCycle->cheerUp();

    const auto isTouched = [&](const Ref<Sprite>& thing) { return thing->holds(touches.front().location); };
    const auto canSwing = [&](const Ref<Sprite>& thing) { return isTouched(thing) && !thing->isRunningActions(); };
    if (const auto tool = std::ranges::find_if(tools_, canSwing); tool != tools_.end()) (*tool)->run(swing(5, 0.2f));
    if (const auto lamp = std::ranges::find_if(lamps_, isTouched); lamp != lamps_.end()) {
        (*lamp)->setImage((*lamp)->imageName() == LampOn ? LampOff : LampOn);
    } else if (canSwing(chain_)) {
        chain_->run(swing(7, 0.7f));
    }
}

void Garage_View_Common::touchesEnded(const Touches&) { IdleCycle->countIdleSeconds(); }

void Garage_View_Common::offerSwitch(LiftWay way) {
    const bool isUp = way == LiftWay::Up;
    (isUp ? UpSwitchMenu : DownSwitchMenu)->setEnabled(true);
    UpSwitchItem->setOpacity(isUp ? 255 : Dimmed);
    UpSwitchImage->setOpacity(isUp ? 255 : Dimmed);
    DownSwitchItem->setOpacity(isUp ? Dimmed : 255);
    DownSwitchImage->setOpacity(isUp ? Dimmed : 255);
}

ActionPtr Garage_View_Common::switchPanelComesIn() {
    return spawn(sound("Arrow panel Pop Up Down.mp3", 2), moveBy(1, by(0, -500)));
}

Point Garage_View_Common::handOnSwitch(LiftWay way) const {
    return (way == LiftWay::Up ? UpSwitchMenu : DownSwitchMenu)->position() + by(80, -50);
}

void Garage_View_Common::Up_Down_Action(MenuItem& item) {
    const bool isUp = item.tag() == UpTag;
    const LiftWay way = isUp ? LiftWay::Up : LiftWay::Down;
    if (isUp) playSound(LiftNoise);
    playSound("Tap button.mp3");
    (isUp ? UpSwitchMenu : DownSwitchMenu)->setEnabled(false);
    (isUp ? UpSwitchImage : DownSwitchImage)
        ->run(repeat(
            4, sequence(changeImage(switchPicture(way, "_Selected"), 0.3f), changeImage(switchPicture(way), 0.3f))));

    auto* garage = dynamic_cast<LiftGarage*>(parent());
    if (!garage) return;
    if (const Ref<Node> load = garage->liftLoad()) moveLift(way, *load);
    garage->liftSwitched(way);
}

void Garage_View_Common::moveLift(LiftWay way, Node& load) {
    constexpr float Seconds = 2;
    const bool isUp = way == LiftWay::Up;
    const float sign = isUp ? 1 : -1;
    if (!isUp) playSound(LiftNoise);

    for (const Ref<Sprite>& cylinder : backCylinders_) {
        cylinder->run(isUp ? progressTo(Seconds, 100) : progressFromTo(Seconds, 100, 0));
    }
    for (const Ref<Sprite>& cylinder : frontCylinders_) {
        cylinder->run(moveBy(Seconds, by(0, sign * 100)));
        cylinder->run(isUp ? show() : after(Seconds, hide()));
    }
    for (const Ref<Sprite>& plate : plates_) plate->run(moveBy(Seconds, by(0, sign * 150)));
    load.run(moveBy(Seconds, by(0, sign * 150)));
    SwitchPanelLayer->run(after(Seconds, spawn(sound("Arrow panel Pop Up- UP.mp3", 2), moveBy(1, by(0, 500)))));
}
