// Level 9, the drive: beyond the bridge the car hits a stone and loses its fuel, and the child ropes it to the
// mechanic's car.
#pragma once

#include "kit/DriveJoystick.h"
#include "shell/LevelScene.h"

class Phase9_View1_CarMove : public LevelScene<Phase9_View1_CarMove, DriveJoystick> {
public:
    Phase9_View1_CarMove();

private:
    /// The values that `Blocked` goes through.
    enum Stretch { OpenRoad, BridgeAhead, BridgeReached };

    // Layout.
    void buildRoad();
    void buildCars();
    void buildForeground();
    void buildSpeedometer();
    void Animation();

    // The bridge and the breakdown.
    void approachBridge();
    void crossBridge();
    void rollOn(float seconds, float length);
    void CarDone();
    void showSpeedometer();

    // The tow.
    void ToingCarEntry();
    void StopCar();
    void zoomTo(float seconds, float scale, float panelScale);
    void onTouchesBegan(const Touches& touches) override;
    void tieRope();
    void ViewComplete();
    void Next_View();

    Ref<Layer> RoadLayer, FrontLayer, SpeedoLayer;
    Ref<SkeletonAnimation> ChildCar, TowCar;
    Ref<Sprite> ChildCarHook, TowCarHook, RopeButton, TowRope;
    Ref<Sprite> Ripples, SpeedNeedle, FuelNeedle, OilNeedle;
    std::vector<Ref<Sprite>> OilDrops;
};
