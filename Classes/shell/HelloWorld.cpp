/*
 * Runs the main menu: the constructor lays out the scenery, sends the title, buttons and traffic
 * in from outside, and leaves the rest to timers and touches. The screen's own touches and back
 * key stay off until EnableScreen runs. Play leads to level selection, while the two sound
 * switches act on flags that outlive this screen.
 */
#include "shell/HelloWorld.h"

#include "bridge/demoClass.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "kit/SkyLayer.h"
#include "shell/Level_Screen.h"
#include "shell/Navigation.h"

HelloWorld::HelloWorld() {
    isMainScreen = true;
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
    if (isIphone5) setX(44);

    addChild(SkyLayer::create());
    addSprite(this, isIphone5 ? "MainScrenIPH.png" : "MainScreenBG.png", at(512, 384));
    addSkeleton(this, "front_view", at(373, 256), {.scale = 0.35f})->setAnimation(1, "idel", Loop);
    TitleEntry();
    addTraffic();

    scheduleOnce(&HelloWorld::TitleVocal, 1);
}

void HelloWorld::TitleEntry() {
    // Four seconds outlast the entrances below, the longest of which takes 2.
    scheduleOnce(&HelloWorld::EnableScreen, 4);

    title_ = addSprite(this, "title.png", at(512, 1350));
    title_->run(moveBy(2, by(0, -700)));
    // The bob has no net displacement, so the title still settles at 1350 - 700 = 650.
    title_->run(forever(delay(0.5f), jumpBy(0.5f, {}, 10, 2)));

    addSprite(this, "MainGarage.png", at(794, 322));

    play_ = MenuItem::create("play.png", [this](MenuItem&) { Action_Play(); });
    addButton(this, play_, at(512, -700), 1);
    // The item moves inside its menu, which stays at -700; the button comes to rest at -700 + 1000
    // = 300.
    play_->run(easeBackOut(moveBy(1.5f, by(0, 1000))));
    play_->run(forever(resizeTo(0.5f, 1.1f), resizeTo(0.5f, 1)));

    musicSwitch_ = SoundSwitch::create(SoundSwitch::Music, [this](MenuItem&) { Action_Sound(); });
    effectsSwitch_ = SoundSwitch::create(SoundSwitch::Effects, [this](MenuItem&) { Action_Vocal(); });
    // The switches end one above the other: 1200 - 500 = 700 and 1300 - 700 = 600.
    dropIn(musicSwitch_, 1200, 500);
    dropIn(effectsSwitch_, 1300, 700);

    moreApps_ = addSprite(this, "MainMoreAPp.png", at(965, 700) + wideShift(), {.z = 4});
    moreApps_->setPosition(moreApps_->position() + shiftOntoScreen(*moreApps_));
    // The random pause is drawn once, when the action is built, so it stays 1 or 2 seconds for as
    // long as this screen lives.
    moreApps_->run(forever(resizeTo(0.5f, 0.9f), resizeTo(0.5f, 1), delay(randomBelow(2) == 0 ? 1 : 2)));

    schedule(&HelloWorld::ButtonsIdleEffects, 3);
}

void HelloWorld::dropIn(const Ref<SoundSwitch>& soundSwitch, float startY, float drop) {
    // Brings the volume in line with the flag as soon as the switch appears, without waiting for a
    // first click.
    soundSwitch->applyVolume();
    addButton(this, soundSwitch, at(50, startY) - wideShift());
    soundSwitch->run(easeBackOut(moveBy(1.5f, by(0, -drop))));
}

void HelloWorld::addTraffic() {
    const auto car = addSkeleton(this, "blue-car", at(-500, 122), {.scale = 0.6f});
    car->setSlotAlpha("front-light-ray", 0);  // it is broad daylight
    car->setAnimation(1, "Run_EB", Loop);
    // The delay of 2.8 falls just short of the 3 second move.
    car->addAnimation(1, "break_EB", Once, 2.8f);  // as it arrives
    car->run(moveTo(3, at(125, 122)));

    const auto bus = addSkeleton(this, "Bus", at(1500, 53));
    bus->setSlotAlpha("part01", 0);  // the crumpled bonnet
    bus->setAnimation(1, "Bus_Run_Eb", Loop);
    bus->run(moveTo(3, at(832, 53)));
    bus->addAnimation(1, "Bus_Run", Loop);
    bus->addAnimation(1, "Bus_Idel", Loop);
}

void HelloWorld::TitleVocal() { playSound("tinkerlot.mp3"); }

void HelloWorld::EnableScreen() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
}

void HelloWorld::ButtonsIdleEffects() {
    constexpr float Waits[] = {0.9f, 0.3f, 0.5f};
    // The longest wait plus the pulse is 0.9 + 0.4 = 1.3 seconds, so one pulse is over before the
    // next call 3 seconds later.
    musicSwitch_->run(after(Waits[randomBelow(3)], resizeTo(0.2f, 1.1f), resizeTo(0.2f, 1)));
}

void HelloWorld::touchesBegan(const Touches& touches) {
    const Point finger = touches.front().location;
    if (title_->holds(finger) && !isTitleLocked_) {
        // The lock holds for 2.5 seconds, longer than the 1 second jump, so quick taps can't pile
        // up jumps and voices.
        isTitleLocked_ = true;
        TitleVocal();
        title_->run(jumpBy(1, {}, 20, 2));
        scheduleOnce(&HelloWorld::changeTitleFlag, 2.5f);
    }
    if (moreApps_->holds(finger)) {
        playClick();
        Application::openURL(Settings::shared().getString(StoreAddressKey));
    }
}

void HelloWorld::touchesEnded(const Touches& touches) { logTouchPoint(toLocal(touches.front().location)); }

void HelloWorld::keyBackClicked() { demoClass::getInstance(); }

void HelloWorld::Action_Play() {
    emptyTextureCache();
    isMainScreen = false;
    playSound("particle 1.mp3");
    addParticles(play_, "dressParticle.plist", play_->contentSize().centre(), {.z = 1000});
    // Play and the back key go off, so a second tap can't start another scene change.
    play_->setEnabled(false);
    setKeypadEnabled(false);
    changeScene(Level_Screen::scene, 2);
}

void HelloWorld::Action_Sound() {
    playClick();
    musicSwitch_->toggle();
}

void HelloWorld::Action_Vocal() {
    playClick();
    effectsSwitch_->toggle();
}
