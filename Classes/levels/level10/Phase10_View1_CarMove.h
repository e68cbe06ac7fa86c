// The dumper's drive in level 10. The first time it ends at a digging site, where the child works the excavator and
// tips the load; the second time (`isPhase10Next`) the dumper only drives back.
#pragma once

#include "kit/DriveJoystick.h"

class Phase10_View1_CarMove : public DriveJoystick {
public:
    /// `onDone` is called when there is nothing more to do here.
    explicit Phase10_View1_CarMove(std::function<void()> onDone);

    static Ref<Phase10_View1_CarMove> create(std::function<void()> onDone) {
        return std::make_shared<Phase10_View1_CarMove>(std::move(onDone));
    }

private:
    using Self = Phase10_View1_CarMove;

    void buildDumper();
    void CreateDigingLayer();
    void Update();
    void arrive();

    void onTouchesBegan(const Touches& touches) override;
    void acknowledgeTap();
    /// Slides the site and the dumper on it across the screen.
    void pan(float distance);
    void driveExcavator(Point offset);
    void dumperDrivesOn();
    void dumperStops(const char* line);

    void StartView();
    void TruckBreak();
    void backExcavatorUp();
    void StopJCB();
    void dig();
    void ShowSand();
    void SetJcb();
    void carrySoil();
    void loadDumper();
    void SwitchToView();
    void SandTruckMove();
    void TruckBreak1();
    void tipLoad();
    void SandAnimation();
    void TruckComplete();
    void sendDumperAway();
    void ViewComplete();

    std::function<void()> onDone_;
    Ref<Layer> RoadLayer, TreeLayer, DigLayer;
    Ref<SkeletonAnimation> DumperSkeleton, ExcavatorSkeleton;
    Ref<SkeletonSprite> UpPartFollower;
    Ref<Sprite> BodySandSprite, SandFallSprite, PitSprite, LandSandSprite;
    Ref<Sprite> BoxSprite, CrawSprite, FlyingCrawSprite;
    /// A tap backs it up at 1, digs at 2, carries at 4 and loads at 5.
    int ExcavatorStep = 0;
    /// A tap tips at 1 and drives off at 3.
    int DumperStep = 0;
    EffectId TruckSoundId = 0;
};
