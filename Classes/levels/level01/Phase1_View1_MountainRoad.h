// Level 1 opens with a film: a little car drives up the hill, back along the far road and across the foreground.
#pragma once

#include "shell/LevelScene.h"

class Phase1_View1_MountainRoad : public LevelScene<Phase1_View1_MountainRoad, LevelLayer> {
public:
    Phase1_View1_MountainRoad();

private:
    void buildLandscape();
    void driveUpTheHill();
    void setcarOrder();
    void setcarOrder1();
    void ViewComplete();

    void onTouchesEnded(const Touches&) override { log("POSX*%0.0f,POSY*%0.0f", TouchPoint.x, TouchPoint.y); }

    Ref<SkeletonAnimation> Car;
    Ref<ParticleSystem> ExhaustParticles;
};
