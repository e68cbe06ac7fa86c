// Level 2, the drive, which is played twice. The first time the sports car races past the speed sign and ruins a tyre
// on the speed breaker; the second time it slows down, and the level ends.
#pragma once

#include "kit/DriveJoystick.h"
#include "shell/LevelScene.h"

class Phase2_View1_CarMove : public LevelScene<Phase2_View1_CarMove, DriveJoystick> {
public:
    Phase2_View1_CarMove();

private:
    /// The story, as `Blocked` counts it.
    enum { BeforeSign, AfterSign, AfterBreaker };

    void buildStreet();
    void buildCar();
    void addStreetLights();

    void onSteerUp(bool moves) override;
    void signAhead();
    void SpeedUp();
    void hitBreaker();
    void CarStop() { stopScrolling(); }
    void ViewComplete();

    Ref<Layer> FarLayer, RoadLayer;
    std::vector<Ref<Sprite>> RoadTiles;
    Ref<SkeletonAnimation> Car;
    Ref<Sprite> ZoomBubble, Speedometer, SpeedNeedle;
};
