// Five bird buttons that wait out of sight beside the roads.
#pragma once

#include "kit/Engine.h"

class BirdLayer : public Layer {
public:
    BirdLayer();

    static Ref<BirdLayer> create() { return std::make_shared<BirdLayer>(); }

private:
    void BirdCall() {}
};
