/*
 * Shows the level buttons on a two-page board and leads on to the picked level or back to the main
 * menu. Buttons for both pages exist from the start; turning a page only grows one set and shrinks
 * the other. Level buttons and arrows report to level_Clicked, which tells them apart by tag. A
 * pick is stored in Running_View, and the board opens on that level's page next time.
 */
#include "shell/Level_Screen.h"

#include "bridge/demoClass.h"
#include "engine/graphics/Label.h"
#include "kit/NodeEffects.h"
#include "kit/ParticleSetup.h"
#include "shell/HelloWorld.h"

namespace {

// One page's grid, row by row. Both pages share it: level 8 takes index (8 - 1) % 6 = 1, the same
// place as level 2.
constexpr Point Places[] = {{380, 530}, {630, 530}, {880, 530}, {380, 310}, {630, 310}, {880, 310}};
constexpr int LevelsPerPage = std::size(Places);

/// The board reaches to the screen's right edge, so it stays put when the rest shifts on a wide phone.
Point onBoard(Point design) { return at(design) - wideShift(); }

/// Lets the screen see the finger as well, so that the burst of a pick appears under it.
struct LevelMenu : Menu {
    using Menu::Menu;

    bool swallowsTouches() const override { return false; }
};

}  // namespace

Level_Screen::Level_Screen() {
    emptyTextureCache();
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    isMainScreen = false;
    setTouchEnabled(true);
    // The whole layer is shifted, so a child that must keep its place on the screen subtracts
    // wideShift() again.
    setPosition(wideShift());

    addSprite(this, isIphone5 ? "QV_Level_BG_I5.png" : "QV_Level_BG.png", at(512, 384));
    addCar();
    addBoard();
    back_ = addButton(this, MenuItem::create("setting_prev.png", [this](MenuItem&) { back_Clicked(); }),
                      at(70, 710) - wideShift());
    back_.item->run(forever(delay(3), resizeTo(0.5f, 1.1f), resizeTo(0.5f, 1)));

    schedule(&Level_Screen::level_Random_Effect, 2);
    scheduleOnce(&Level_Screen::Load_Full_Ad, 1.5f);
    scheduleOnce(&Level_Screen::Set_Keypad_On, 2);
}

void Level_Screen::addCar() {
    car_ = addSkeleton(this, "Car", at(-600, 160));
    car_->setTimeScale(0.9f);
    car_->setAnimation(1, "Run_Car", Once);
    car_->addAnimation(1, "Run_Car", Once);
    // The clip is queued three times instead of looped, so the car's run ends by itself; pickLevel
    // loops it for the drive away.
    car_->addAnimation(1, "Run_Car", Once);
    car_->run(moveTo(2.5f, at(-50, 160) - wideShift()));
}

void Level_Screen::addBoard() {
    const auto itemFor = [this](const std::string& picture, int tag) {
        const Ref<MenuItem> item = MenuItem::create(picture, [this](MenuItem& clicked) { level_Clicked(clicked); });
        item->setTag(tag);
        return item;
    };
    const Page page = pageOf(Running_View);

    addSprite(this, "QV_Level_Popup_Bg.png", onBoard({625, 418}), {.scale = {1, 1.2f}});
    for (int level = 1; level <= LevelCount; ++level) {
        const Button button = addButton<LevelMenu>(this, itemFor(numbered("QV_Level_level%d.png", level), level),
                                                   onBoard(Places[(level - 1) % LevelsPerPage]));
        if (pageOf(level) != page) {
            // This must follow addButton, which sets the item's size to 1 and would undo the zero
            // scale.
            button.item->setScale(0);
            button.menu->setTouchEnabled(false);
        }
        // Filled in level order, so level n sits at index n - 1; level_Clicked and
        // level_Random_Effect rely on it.
        levels_.push_back(button);
    }
    add(this, Label::create("Select view", "Arial Rounded MT Bold", 35), onBoard({627, 730}))->setColor(Black);
    next_ = addButton(this, itemFor("QV_Level_Next.png", NextTag), onBoard({730, 150}));
    previous_ = addButton(this, itemFor("QV_Level_Prev.png", PreviousTag), onBoard({530, 150}));
    setArrowsFor(page);
}

void Level_Screen::level_Clicked(MenuItem& item) {
    selectedTag_ = item.tag();
    log("Level Selected = %d", selectedTag_);
    emptyTextureCache();
    switch (selectedTag_) {
        case NextTag: return turnTo(SecondPage);
        case PreviousTag: return turnTo(FirstPage);
        // Only level tags get here, as both arrow tags lie above LevelCount.
        default: return pickLevel(levels_[selectedTag_ - 1]);
    }
}

// The two pages.

Level_Screen::Page Level_Screen::pageOf(int level) { return level <= LevelsPerPage ? FirstPage : SecondPage; }

// The page is not stored but read back from the next arrow's opacity. Whatever fades that menu for
// another reason would change the answer, so setArrowsFor must stay the one place that sets it.
Level_Screen::Page Level_Screen::shownPage() const { return next_.menu->opacity() == 255 ? FirstPage : SecondPage; }

void Level_Screen::setArrowsFor(Page page) {
    next_.menu->setOpacity(page == FirstPage ? 255 : 150);
    next_.item->setEnabled(page == FirstPage);
    previous_.menu->setOpacity(page == SecondPage ? 255 : 155);
    previous_.item->setEnabled(page == SecondPage);
}

void Level_Screen::turnTo(Page page) {
    playClick();
    // Going forward, the old buttons vanish almost at once; going back, they take 0.2 seconds. The
    // new ones grow for 0.5 either way.
    const float vanishSeconds = page == SecondPage ? 0.01f : 0.2f;
    for (const Button& button : levels_) {
        button.item->run(pageOf(button.item->tag()) == page ? resizeTo(0.5f, 1) : resizeTo(vanishSeconds, 0));
    }
    setArrowsFor(page);
    setTouchOff();
    // Touches return after 1.2 seconds, well after the growth has ended. This wakes the menus of
    // both pages, so from then on hidden buttons differ from shown ones by their zero scale.
    scheduleOnce(&Level_Screen::setTouchOn, 1.2f);
}

void Level_Screen::level_Random_Effect() {
    const int index =
        shownPage() == FirstPage ? randomBelow(LevelsPerPage) : LevelsPerPage + randomBelow(LevelCount - LevelsPerPage);
    MenuItem& item = *levels_[index].item;
    // Skips a button that is still small from a page turn or busy with another action, so the
    // shake can't disturb its scaling.
    if (item.scaleX() > 0.5f * DesignScaleX() && !item.isRunningActions()) {
        NodeEffects::EntryAction(item, 0.5f, ActionEffects::Shake);
    }
}

// Leaving, for a level or for the main menu.

void Level_Screen::pickLevel(const Button& button) {
    Running_View = selectedTag_;
    for (const Button& level : levels_) level.item->setEnabled(false);
    setTouchOff();
    setKeypadEnabled(false);
    // A pick within the first 2 seconds comes before this timer has fired; left running, it would
    // switch the back key on again during the exit.
    unschedule(&Level_Screen::Set_Keypad_On);

    playSound("particle 1.mp3");
    addParticles(this, "eventPartical1.plist", touchPoint_, {.z = 10000});
    addChild(ParticleSetup::create(), 10000)->ResetParticle(false, button.menu->position(), 0);
    NodeEffects::EntryAction(*button.item, 0.5f, ActionEffects::PulseUp);
    car_->setAnimation(1, "Run_Car", Loop);
    car_->run(moveTo(3, at(1500, 80)));

    // The scene change starts after 2 seconds, while the car is still on its 3 second drive.
    scheduleOnce(&Level_Screen::navigate_To_Level, 2);
}

void Level_Screen::navigate_To_Level() {
    demoClass::QELPromotion_HideMoreButton();
    changeScene([this] { return firstSceneOf(selectedTag_); });
}

void Level_Screen::back_Clicked() {
    setTouchOff();
    playClick();
    setTouchEnabled(false);
    changeScene(HelloWorld::scene);
}

void Level_Screen::keyBackClicked() {
    Audio::shared().stopAllEffects();
    changeScene(HelloWorld::scene);
}

void Level_Screen::Load_Full_Ad() { demoClass::ShowFullScreenAd(); }

void Level_Screen::enableButtons(bool enabled) {
    for (const Button& button : levels_) button.menu->setTouchEnabled(enabled);
    for (const Button& button : {next_, previous_, back_}) button.menu->setTouchEnabled(enabled);
}

void Level_Screen::touchesEnded(const Touches& touches) {
    // Stores the final position as well, so touchPoint_ is current when it is logged.
    touchesBegan(touches);
    logTouchPoint(touchPoint_);
}
