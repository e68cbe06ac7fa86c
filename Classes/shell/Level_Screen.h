#pragma once

#include "kit/Engine.h"

class Level_Screen : public Layer, public Screen<Level_Screen> {
public:
    using Screen::create;
};
