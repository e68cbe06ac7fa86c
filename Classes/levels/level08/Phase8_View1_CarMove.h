// Level 8, the drive: the little electric car's battery dies, and the child hooks a tractor onto it.
#pragma once

#include <array>

#include "kit/DriveJoystick.h"
#include "shell/LevelScene.h"

class Phase8_View1_CarMove : public LevelScene<Phase8_View1_CarMove, DriveJoystick> {
public:
    Phase8_View1_CarMove();

private:
    // How far the child has got. SetTractor moves NotYet to HookOffered, and a tap opens the
    // close-up. CloseUpOpen and HookHeld then alternate as the hook is taken and let go, until
    // joinHook ends in Hooked, which ignores further touches.
    enum class Task { NotYet, HookOffered, CloseUpOpen, HookHeld, Hooked };

    // Layout.
    void buildRoad();
    void buildVehicles();
    void buildForeground();
    void buildGauge();
    void buildCloseUp();

    // The breakdown.
    void onScroll() override { log("%f", RoadLayer->x()); }
    void batteryDies();
    void OpenBatteryView();
    void BettryComplete();
    void TracroEntry();
    void Reverse();
    void SetTractor();

    // The child's task.
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;
    void offerZoomHook();
    void liftHookTo(float y);
    void joinHook();

    // The tow.
    void StarToing();
    void ViewComplete();
    void Next_View();

    Ref<Layer> RoadLayer, FrontLayer;
    Ref<SkeletonAnimation> BatteryCar, Tractor;
    Ref<Sprite> TractorViewBackground, TractorHook;
    // Used for two loops in turn, the arrival and the tow; the first is stopped before the second
    // starts.
    EffectId TractorSoundId = 0;

    Ref<Layer> BatteryLayer;
    std::array<Ref<Sprite>, 3> GreenStrips;
    Ref<Sprite> RedStrip;

    Ref<Layer> ZoomLayer;
    Ref<Sprite> TowEye, ZoomRope, ZoomHook;
    // Gates the hook's touches, which would otherwise act during the drive.
    Task HookTask = Task::NotYet;
};
