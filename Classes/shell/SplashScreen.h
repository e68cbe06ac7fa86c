// An optional first scene: the maker's logo for one second, then the main menu.
#pragma once

#include "kit/Engine.h"

class SplashScreen : public Layer, public Screen<SplashScreen> {
public:
    using Screen::create;

    SplashScreen();

private:
    void RunMyScene();
};
