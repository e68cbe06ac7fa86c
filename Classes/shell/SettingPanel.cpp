/*
 * Builds the gear menu and the two level buttons, and sends their taps through one handler that
 * tells them apart by tag. Opening and closing share beginSlide, which clears what an earlier
 * slide left behind before new moves start. Two flags guard the rest, isSharing and
 * isReplaceScene: sharing and leaving refuse to start while either is set. leaveFor is the common
 * way out for the home button and both level buttons.
 */
#include "shell/SettingPanel.h"

#include "bridge/demoClass.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/platform/Settings.h"
#include "shell/Level_Screen.h"

namespace {

constexpr float SlideSeconds = 1;
constexpr Size WidePhonePicture{568, 320};

float baseScale() { return isIphone5 ? 1.2f : 1; }
bool hasPrevious() { return Running_View != 1; }
bool hasNext() { return Running_View != LevelCount; }
bool isBusy() { return isReplaceScene || isSharing; }

}  // namespace

SettingPanel::SettingPanel() {
    setTouchEnabled(true);
    const MenuItem::Handler handler = [this](MenuItem& item) { ActionOnSettingPanel(item); };

    gear_ = MenuItem::create("Setting_setting.png", handler);
    HomeButton = MenuItem::create("Setting_menu.png", handler);
    musicSwitch_ = SoundSwitch::create(SoundSwitch::Music, handler);
    effectsSwitch_ = SoundSwitch::create(SoundSwitch::Effects, handler);
    share_ = MenuItem::create("Setting_share.png", handler);
    const Ref<Menu> gearMenu = addChild(Menu::create({HomeButton, musicSwitch_, effectsSwitch_, share_, gear_}));
    for (const Ref<Node>& item : gearMenu->children()) item->setPosition(at(80, 711) - wideShift());
    // The row still lies where the gear is, so it must not take taps until it has slid out.
    DisabledPanel();

    next_ =
        addButton(this, MenuItem::create("setting_next.png", handler), hasNext() ? at(950, 711) + wideShift() : Parked);
    previous_ = addButton(this, MenuItem::create("setting_prev.png", handler), Parked);
    // besideGear measures from the gear, so this has to follow the gear's placing.
    if (hasPrevious()) previous_.menu->setPosition(isIphone5 ? besideGear(1) + by(20, 0) : besideGear(1.2f));

    const Ref<MenuItem> inTagOrder[] = {gear_,  HomeButton, musicSwitch_,  effectsSwitch_,
                                        share_, next_.item, previous_.item};
    // The list has to keep the order of Tag: gear_ gets 1000, HomeButton 1001, and so on to
    // previous_ with 1006. The switch in the handler relies on it.
    for (int tag = GearTag; const Ref<MenuItem>& item : inTagOrder) {
        item->setTag(tag++);
        resize(*item, baseScale());
    }
}

// Only now is it known how the level has shifted and stretched the panel.
void SettingPanel::onEnter() {
    if (!isIphone5) return;
    const Point shift = shiftOntoScreen(*gear_);
    for (const Ref<Node>& item : gear_->parent()->children()) item->setPosition(item->position() + shift);
    // Previous takes the gear's shift and so keeps its distance from it; Next stands elsewhere and
    // needs a shift of its own.
    if (hasPrevious()) previous_.menu->setPosition(previous_.menu->position() + shift);
    if (hasNext()) next_.menu->setPosition(next_.menu->position() + shiftOntoScreen(*next_.item));
}

// The timer dies with the scene, and the flag must not outlive both.
void SettingPanel::onExit() {
    if (isLeaving_) setTouchEnable();
}

void SettingPanel::Next_Button_Highlight() { next_.item->run(forever(resizeTo(0.3f, 1.1f), resizeTo(1, 1))); }

void SettingPanel::ShowSettingPanel() {
    gear_->setVisible(true);
    for (MenuItem* item : row()) item->setVisible(true);
}

void SettingPanel::ActionOnSettingPanel(MenuItem& item) {
    switch (item.tag()) {
        case GearTag: return isOpen_ ? closePanel() : OpenSettingPanel();
        case HomeTag: return goHome();
        case MusicTag: return toggle(*musicSwitch_);
        case EffectsTag: return toggle(*effectsSwitch_);
        case ShareTag: return share();
        case NextTag: return goToLevel(Running_View + 1);
        case PreviousTag: return goToLevel(Running_View - 1);
    }
}

// The gear and its row.

void SettingPanel::OpenSettingPanel() {
    // This goes first: it unschedules EnabledPanel and stops the row's actions, so later on it
    // would undo the timer and the moves set below.
    beginSlide(true);
    scheduleOnce(&SettingPanel::EnabledPanel, SlideSeconds);
    for (float place = 1; MenuItem * item : row()) {
        // The distance grows by whole places: with buttons 70 wide and a gap of 10, they stop 80,
        // 160, 240 and 320 from the gear.
        const Point step = Point{item->box().width, 0} + by(10, 0);
        item->run(easeBackOut(moveTo(SlideSeconds, gear_->position() + step * place++)));
    }
    slidePrevious(easeBackOut(moveTo(1.1f, besideGear(5.8f))));
}

void SettingPanel::closePanel() {
    beginSlide(false);
    // No EnabledPanel is scheduled here, so the row stays disabled under the gear.
    for (MenuItem* item : row()) item->run(moveTo(SlideSeconds, gear_->position()));
    slidePrevious(moveTo(SlideSeconds, besideGear(1.2f)));
}

void SettingPanel::beginSlide(bool opening) {
    // The gear rests for as long as the row slides, so a tap on it cannot turn the slide round
    // halfway.
    gear_->setEnabled(false);
    scheduleOnce(&SettingPanel::enaable_main_setting, SlideSeconds);
    click();
    isOpen_ = opening;
    DisabledPanel();
    // A timer left by an earlier opening would otherwise enable the row during this slide.
    unschedule(&SettingPanel::EnabledPanel);
    for (MenuItem* item : row()) {
        item->stopAllActions();
        resize(*item, baseScale());
    }
}

void SettingPanel::slidePrevious(TweenPtr move) {
    if (!hasPrevious()) return;
    previous_.menu->stopAllActions();  // its way out outlasts the gear's rest, and two moves would add up
    previous_.menu->run(std::move(move));
}

Point SettingPanel::besideGear(float buttonWidths) const {
    return gear_->position() + Point{buttonWidths * previous_.item->box().width, 0};
}

std::array<MenuItem*, 4> SettingPanel::row() const {
    return {HomeButton.get(), musicSwitch_.get(), effectsSwitch_.get(), share_.get()};
}

void SettingPanel::enableRow(bool enabled) {
    for (MenuItem* item : row()) item->setEnabled(enabled);
}

void SettingPanel::click() {
    // Quick taps cut the previous click short instead of piling up.
    stopSound(clickId_);
    clickId_ = playClick();
}

void SettingPanel::toggle(SoundSwitch& soundSwitch) {
    if (isSharing) return;
    click();
    soundSwitch.toggle();
}

// Sharing.

void SettingPanel::share() {
    // The delay below runs on the panel itself, so isRunningActions finds it until its second is
    // over.
    if (isBusy() || isRunningActions()) return;
    isSharing = true;
    run(delay(1));  // one picture a second at most
    click();
    emptyTextureCache();

    // The level is painted while the panel is hidden, which keeps the buttons out of the picture.
    setVisible(false);
    const bool isSaved = savePicture();
    setVisible(true);

    if (isSaved) {
        log("Image Captured Successfully");
        // isSharing is still set when the method returns on this path; only a failed save clears
        // it here.
        demoClass::Open_Share_Sheet();
    } else {
        logError("The picture to share could not be saved");
        isSharing = false;
    }
}

bool SettingPanel::savePicture() {
    const Size view = My_ScreenSize;
    const Size size = isIphone5 ? WidePhonePicture : view;
    const Ref<RenderTexture> picture =
        RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    parent()->setScaleY(1);
    // The whole view is fitted into the picture: a view of 1136 by 640 goes into 568 by 320 at a
    // scale of 0.5 each way. When the picture has the view's own size, the scale is 1.
    picture->paint(*parent(), Affine::placing({}, 0, size.width / view.width, size.height / view.height));

    const std::string path = Settings::shared().writablePath(demoClass::SharedPicture);
    return !path.empty() && picture->savePng(path);
}

// Leaving the level.

void SettingPanel::goHome() {
    if (isBusy()) return;
    DisabledPanel();
    leaveFor(Level_Screen::scene);
}

void SettingPanel::goToLevel(int level) {
    if (isBusy()) return;
    for (const Button& button : {next_, previous_}) {
        button.menu->setEnabled(false);
        button.item->setEnabled(false);
    }
    emptyTextureCache();
    leaveFor([level] { return firstSceneOf(level); });
}

void SettingPanel::leaveFor(const SceneMaker& makeScene) {
    // Set before the change starts, so that isBusy and backToLevelSelection refuse a second one.
    isReplaceScene = isLeaving_ = true;
    scheduleOnce(&SettingPanel::setTouchEnable, FadeSeconds);
    demoClass::QELPromotion_HideMoreButton();
    parent()->unscheduleAll();
    parent()->stopAllActions();
    // changeScene calls the function before it returns, so capturing by reference is enough.
    leaveLevel([&] {
        playClick();  // here, after the level's effects have been stopped
        return makeScene();
    });
}

void SettingPanel::setTouchEnable() { isReplaceScene = isLeaving_ = false; }
