// Level 4, the drive: the mechanic crosses the city to visit the car factory.
#pragma once

#include "kit/DriveJoystick.h"
#include "shell/LevelScene.h"

class Phase4_View1_CarMove : public LevelScene<Phase4_View1_CarMove, DriveJoystick> {
public:
    Phase4_View1_CarMove();

private:
    void buildStreet();
    void buildCar();
    void buildForeground();

    void IdelExpression();
    void reachFactory();
    void viewComplete();

    Ref<Layer> BuildingsLayer, RoadLayer, FrontLayer;
    Ref<Sprite> FactoryRoad;
    Ref<SkeletonAnimation> Car;
};
