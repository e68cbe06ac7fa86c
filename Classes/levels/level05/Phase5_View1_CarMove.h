// Level 5, the drive: day turns to night, the headlights fail in the forest, and the car waits there for the morning.
#pragma once

#include "kit/DriveJoystick.h"
#include "shell/LevelScene.h"

class Phase5_View1_CarMove : public LevelScene<Phase5_View1_CarMove, DriveJoystick> {
public:
    Phase5_View1_CarMove();

private:
    enum class Zoom { Opening, Widening, CloseUp, Following };
    enum class Story { Day, Night, LightsFailing, Parked, Morning };

    /// Scenery that gives way to other scenery as the light changes.
    struct Dissolve {
        std::vector<Ref<Sprite>> from, to;

        void add(const Ref<Sprite>& leaving, const Ref<Sprite>& coming);
        void play() const;
    };

    /// How far the road runs before the forest; all that comes later is measured from here.
    static constexpr float DayLength = 8500;

    // DriveLayout.cpp
    void buildSky();
    void buildBackdrop();
    void buildRoad();
    void buildCar();
    void buildForeground();
    void plantTrees();
    void PhaseBlinker();
    void releasePassedScenery();

    // DriveStory.cpp
    std::vector<RoadEvent> roadEvents();
    void onScroll() override;
    void onTouchesEnded(const Touches& touches) override;
    void cutTo(Zoom zoom, float carScale, float carY, std::array<float, 3> sceneryScales);
    void soundHorn();
    void followCar();
    void nightFalls();
    void GoodKnight();
    void ShowLights();
    void lightsFlicker();
    void halt();
    void park();
    void Setknight();
    void GoodMorning();
    void arrive();
    void View_Complete();

    Ref<Layer> Sky, Birds, BackdropLayer, RoadLayer, FrontLayer;
    Ref<Sprite> SkyOverlay;
    Ref<ParticleSystem> CloudParticles;
    Ref<SkeletonAnimation> Car;
    Ref<Sprite> HeadlightBeam, BrakeLight, SideLight;
    std::vector<Ref<Sprite>> eyes_;
    Dissolve dusk_, dawn_;

    Zoom zoom_ = Zoom::Opening;
    Story story_ = Story::Day;
    /// The birds' or the crickets'.
    EffectId ambienceId_ = 0;
};
