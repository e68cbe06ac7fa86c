// A whole scene of a level: one of the kit's schemes, with the panel on top and the back key.
#pragma once

#include "kit/LevelLayer.h"
#include "shell/Navigation.h"
#include "shell/SettingPanel.h"

/// `Scheme` is `DriveJoystick`, `StepSceneController`, or plain `LevelLayer` for a scene that follows neither.
template <class SceneClass, class Scheme>
class LevelScene : public Scheme, public Screen<SceneClass> {
public:
    using Screen<SceneClass>::create;

    explicit LevelScene(int level, LevelLayer::Opening opening = LevelLayer::Plain) : Scheme(level, opening) {
        this->scheduleOnce(&LevelScene::Set_Keypad_On, KeypadDelay);
    }

    void keyBackClicked() override { backToLevelSelection(); }

protected:
    using Self = SceneClass;

    void addPanel(int z) { SettingLayer = this->addChild(SettingPanel::create(), z); }
    /// The panel is out of the way while a part is dragged.
    void hidePanel() { SettingLayer->setVisible(false); }
    void showPanel() { SettingLayer->setVisible(true); }

    void Set_Keypad_On() { this->setKeypadEnabled(true); }

    Ref<SettingPanel> SettingLayer;

private:
    static constexpr float KeypadDelay = 3;

    void showPanelButtons() override { SettingLayer->ShowSettingPanel(); }
};
