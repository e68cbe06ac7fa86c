// The main menu: the mechanic in front of his garage, the title, Play, and the two sound switches.
#pragma once

#include "shell/Buttons.h"

/// The setting that holds the address of the maker's store page.
inline constexpr const char* StoreAddressKey = "Store_Address";

class HelloWorld : public Layer, public Screen<HelloWorld> {
public:
    using Screen::create;

    HelloWorld();

    void touchesBegan(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void keyBackClicked() override;

private:
    void TitleEntry();
    void addTraffic();
    void dropIn(const Ref<SoundSwitch>& soundSwitch, float startY, float drop);

    void Action_Play();
    void Action_Sound();
    void Action_Vocal();

    void TitleVocal();
    void EnableScreen();
    void changeTitleFlag() { isTitleLocked_ = false; }
    void ButtonsIdleEffects();

    bool isTitleLocked_ = false;
    Ref<Sprite> title_;
    Ref<Sprite> moreApps_;
    Ref<MenuItem> play_;
    Ref<SoundSwitch> musicSwitch_;
    Ref<SoundSwitch> effectsSwitch_;
};
