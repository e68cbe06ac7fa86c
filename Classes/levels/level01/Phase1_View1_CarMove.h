// Level 1, the drive: the car runs over a nail, and the child hooks the tow truck's rope onto it.
#pragma once

#include "kit/DriveJoystick.h"
#include "shell/LevelScene.h"

class Phase1_View1_CarMove : public LevelScene<Phase1_View1_CarMove, DriveJoystick> {
public:
    Phase1_View1_CarMove();

private:
    enum class Tow { NotYet, LadderOffered, HookOffered, HookHeld, HookOn };

    // Layout.
    void buildLandscape();
    void buildTruck();
    void buildCar();

    // The breakdown.
    void onScroll() override { log("Road Pos%f", RoadLayer->x()); }
    void nailAhead();
    void StartPunture();
    void TruckBreak();
    void TruckReverse();

    // The child's task.
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;
    void OpenTrolly();
    void pullHook(Point finger);
    void dropHook();

    // The tow.
    void winchCarUp();
    void ToingComplete();
    void TruckGoes();
    void TruckStart();
    void ViewComplete();

    Ref<Layer> MountainLayer, RoadLayer, FrontLayer;
    Ref<SkeletonAnimation> Car, Truck;
    Ref<Sprite> Ladder, TruckRope, TowRope, Hook;
    Ref<Sprite> TowRing, Nail, Bubble;
    Tow towState_ = Tow::NotYet;
    bool hasTruckStopped_ = false;
};
