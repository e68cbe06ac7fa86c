// The panel on top of every level: a gear that slides out home, music, effects and share, and the two buttons that lead
// to the neighbouring levels. Its parent is the level's layer.
#pragma once

#include <array>

#include "shell/Buttons.h"
#include "shell/Navigation.h"

class SettingPanel : public Layer {
public:
    enum Tag { GearTag = 1000, HomeTag, MusicTag, EffectsTag, ShareTag, NextTag, PreviousTag };

    SettingPanel();

    static Ref<SettingPanel> create() { return std::make_shared<SettingPanel>(); }

    /// The level is finished: Next pulses from now on.
    void Next_Button_Highlight();
    void ShowSettingPanel();
    /// Slides the four buttons out, as a tap on the gear does.
    void OpenSettingPanel();
    void EnabledPanel() { enableRow(true); }
    void DisabledPanel() { enableRow(false); }

    Ref<MenuItem> HomeButton;

private:
    void onEnter() override;
    void onExit() override;

    void ActionOnSettingPanel(MenuItem& item);
    void enaable_main_setting() { gear_->setEnabled(true); }
    void setTouchEnable();

    /// The four buttons that hide under the gear, from left to right.
    std::array<MenuItem*, 4> row() const;
    void enableRow(bool enabled);
    void beginSlide(bool opening);
    void closePanel();
    void slidePrevious(TweenPtr move);
    Point besideGear(float buttonWidths) const;
    void click();

    void toggle(SoundSwitch& soundSwitch);
    void share();
    bool savePicture();
    void goHome();
    void goToLevel(int level);
    void leaveFor(const SceneMaker& makeScene);

    EffectId clickId_ = 0;
    bool isOpen_ = false;
    bool isLeaving_ = false;  ///< this is the panel that set `isReplaceScene`
    Ref<MenuItem> gear_;
    Ref<SoundSwitch> musicSwitch_;
    Ref<SoundSwitch> effectsSwitch_;
    Ref<MenuItem> share_;
    Button next_;
    Button previous_;
};
