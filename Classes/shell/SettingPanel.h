// The panel on top of every level.
#pragma once

#include "kit/Engine.h"

class SettingPanel : public Layer {
public:
    static Ref<SettingPanel> create() { return std::make_shared<SettingPanel>(); }

    void Next_Button_Highlight() {}
    void ShowSettingPanel() {}
};
