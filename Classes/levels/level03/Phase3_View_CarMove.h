// Level 3, the drive, which is played twice. The first time the bus ignores a sign and hits a stone on the side road;
// the second time it keeps to the main road, and the level ends.
#pragma once

#include "kit/DriveJoystick.h"
#include "shell/LevelScene.h"

class Phase3_View_CarMove : public LevelScene<Phase3_View_CarMove, DriveJoystick> {
public:
    Phase3_View_CarMove();

private:
    /// The story, as `Blocked` counts it.
    enum { Driving, AtTheSign, Leaving };

    void buildRoad();
    void buildForeground();
    void onScroll() override { log("%f", RoadLayer->x()); }
    void onTouchesEnded(const Touches& touches) override;

    // The first pass.
    void stopAtBarriers();
    void ChangeRoad();
    void PlayAnim();
    void ViewDone();

    // The second.
    void keepToTheRoad();
    void driveOff();

    void ViewComplete();

    Ref<Layer> RoadLayer, FrontLayer;
    Ref<SkeletonAnimation> Bus;
    Ref<Sprite> Blast;
    EffectId birdsId_ = 0;
};
