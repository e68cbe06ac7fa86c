// Level 7, the drive: a front wheel comes off, and the child hooks the tow truck's crane onto the car.
#pragma once

#include "kit/DriveJoystick.h"
#include "kit/TowTruck.h"
#include "shell/LevelScene.h"

class Phase7_View1_CarMove : public LevelScene<Phase7_View1_CarMove, DriveJoystick> {
public:
    Phase7_View1_CarMove();

private:
    enum class Hook { Free, Held, Attached };

    // Layout.
    void buildTown();
    void buildVehicles();
    void buildFrontLayer();

    // The breakdown.
    void onScroll() override { log("%f", RoadLayer->x()); }
    void tyreComesOff();
    void SetTruck();
    void Reverse();
    void StartToing();
    void TruckStand();

    // The child's task.
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;
    void Update();
    void dropHook();
    Point hookTargetInLayer() const { return toLocal(HookTarget->worldPosition()); }

    // The tow.
    void liftCar();
    void ViewComplete();
    void Next_View();

    Ref<Layer> RoadLayer, FrontLayer;
    Ref<SkeletonAnimation> CarSkeleton;
    Ref<TowTruck> TowTruckSkeleton;
    Ref<Sprite> HookTarget, LooseWheel;
    Hook HookState = Hook::Free;
    bool isHookOffered_ = false;
};
