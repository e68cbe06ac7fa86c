// The sky behind the main menu and the roads, with its drifting clouds.
#pragma once

#include "kit/GestureLayer.h"

class SkyLayer : public GestureLayer {
public:
    SkyLayer();

    static Ref<SkyLayer> create() { return std::make_shared<SkyLayer>(); }

    Ref<Sprite> Sky;
};
