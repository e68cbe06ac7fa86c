// Level 11, the road: a layer for one of the three trips, chosen by `isNextLevel`. The cement truck drives to the
// garage; the crane drives to a broken road, which the child repairs; the crane drives on.
#pragma once

#include "kit/DriveJoystick.h"
#include "levels/level11/TruckParts.h"

class Phase11_View1_CarMove : public DriveJoystick {
public:
    enum Trip { ToTheGarage, ToTheBrokenRoad, Onwards };

    /// `onCompleted` is called as the trip ends. The layer plays on until its parent removes it.
    explicit Phase11_View1_CarMove(std::function<void()> onCompleted);

    static Ref<Phase11_View1_CarMove> create(std::function<void()> onCompleted) {
        return std::make_shared<Phase11_View1_CarMove>(std::move(onCompleted));
    }

private:
    using Self = Phase11_View1_CarMove;

    /// From `RaiseArm` to `StowHook`, each step is done by the drag whose number is one higher.
    enum Repair {
        LowerLegs,
        FreeHook,
        RaiseArm,
        ExtendArm,
        ReachBlock,
        LiftBlock,
        RetractArm,
        LayBlock,
        StowHook,
        RaiseLegs = 10,
        Repaired,
    };
    static constexpr int NoDrag = 0, NotStarted = 100;

    // Phase11_View1_CarMove.cpp
    void buildRoad();
    void buildJoystick();
    void onEnter() override;
    void pullUpAtTheEnd(const std::string& animation);
    void reachGarage();
    void reachBrokenRoad();
    void ViewCompleted();

    // RoadRepair.cpp
    void buildRepairSet();
    void buildCrane();
    void StartCarne();
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;
    void finishStep(int nextStep, Point burst);
    void ViewEnabled() { setTouchEnabled(true); }

    void ringLegs();
    void shiftLegs(float drop, int nextStep);
    void lowerLegs();
    void freeHook();
    void raiseLegsAndLeave();

    Point onCrane(const Node& space, Point point) const;
    Point armTip() const;
    bool canStartDrag() const;
    void showDrag(float wait, bool isRetry = false);
    void finishDrag(float burstLeftOfTip);
    void playDragSound(const std::string& file);
    void SetSound();
    float armAngle() const;
    void turnArm(float degrees);
    void raiseArm();
    void lowerArm();
    void extendArm(bool isOutwards);
    void retractArm(bool isInwards);
    void showCarriedBlock(bool isCarried);
    void stowHook();

    const Trip trip_ = static_cast<Trip>(isNextLevel);
    std::function<void()> onCompleted_;
    Ref<Layer> RoadLayer, TreeLayer;
    Ref<SkeletonAnimation> VehicleSkeleton;

    // The repair set, which takes the place of the road and the skeleton.
    Ref<HintAnimation> SecondHintLayer;
    Ref<Layer> RepairLayer, ChassisLayer, CraneLayer;
    Ref<Sprite> CutRoadSprite, RoadBlockSprite;
    Ref<Sprite> ArmSprite, ArmMiddleSprite, ArmTipSprite, LegSpriteA, LegSpriteB;
    Ref<Sprite> HookHolderSprite, HookSprite, HookEndSprite;
    Ref<Sprite> CarriedBlockSprite, CarriedRopeSprite, CarriedRopeUpSprite;
    std::vector<Ref<Sprite>> ChassisWheels;

    int RepairStep = LowerLegs;
    int DragMode = NotStarted;
    /// The last place at which the finger had come further the right way.
    Point DragStart;
    EffectId DragSoundId = 0;
    bool IsDragSoundArmed = false;
};
