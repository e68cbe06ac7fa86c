// The driving scheme. Pulling the knob right starts the vehicle, pulling it left or letting go brakes it, and pulling
// it up or down steers. While it drives the scenery scrolls, and road events fire as the road passes their thresholds.
// A scene derives from it, builds its scenery, and then calls `addJoystick` with its parameters.
#pragma once

#include "kit/LevelLayer.h"

struct RoadEvent {
    enum Comparison { AtOrBelow, Below };

    /// The road layer's x at which the event fires, in design units: negative, since the road moves left.
    float threshold = 0;
    /// If given, a node on the road: the threshold then counts from where its x has reached the screen's left edge.
    Ref<Node> landmark;
    bool scaled = true;
    Comparison comparison = AtOrBelow;
    /// The action must make it false, so that the event fires once. Unless given: the joystick is not blocked.
    std::function<bool()> guard;
    std::function<void()> action;
};

struct ScrollingLayer {
    Ref<Node> layer;
    float step;  ///< design units a tick
};

/// What letting go does to the knob when it does not brake the vehicle.
enum ReleaseMode {
    RecentreFirst,        ///< it springs back
    RecentreAlways,       ///< it springs back, and the engine falls silent
    RecentreWhenDriving,  ///< it stays
};

struct DriveSceneParams {
    Ref<SkeletonAnimation> vehicle;
    std::string runAnimation;
    int runTrack = MainTrack;
    std::optional<float> runTimeScale;
    bool clearTracksBeforeRun = false;
    std::string brakeAnimation;
    bool clearTracksBeforeKnobBrake = false;
    bool clearTracksBeforeReleaseBrake = false;
    float laneBottom = 165;
    float laneTop = 220;
    std::vector<ScrollingLayer> scrollLayers;
    Ref<Node> roadLayer;
    std::string loopSound = "Car sound 02.mp3";
    std::optional<std::string> startSound = "Car Start & go End.mp3";
    bool showExhaustOnStart = true;
    bool hideExhaustOnKnobBrake = false;
    ReleaseMode releaseMode = RecentreWhenDriving;
    bool stopLoopOnEveryRelease = false;
    bool showPanelOnRelease = false;
    std::vector<RoadEvent> roadEvents;
};

class DriveJoystick : public LevelLayer {
public:
    using LevelLayer::LevelLayer;

    static constexpr float ScrollTick = 0.1f;

protected:
    /// Hidden until the vehicle starts. The position is in the vehicle's space.
    void addExhaust(const Ref<Node>& vehicle, Point position, Scale scale);
    /// Needs the hint layer, whose hand it sets blinking on the knob.
    void addJoystick(DriveSceneParams params, int z = 0);

    /// Takes the joystick away. The road scrolls on if it did, and letting go no longer brakes.
    void block();
    void startScrolling() { schedule(&DriveJoystick::CarRun, ScrollTick); }
    void stopScrolling() { unschedule(&DriveJoystick::CarRun); }
    /// Scrolls by itself for a number of ticks.
    void scrollOn(unsigned ticks, float wait = ScrollTick) {
        schedule(&DriveJoystick::CarRun, ScrollTick, ticks - 1, wait);
    }
    void stopSteering();
    void recentreKnob();
    void stopDriveSound();
    /// Brakes as letting go of the knob does.
    void pullUp();

    void CarRun();
    void CarUp();
    void CarDown();

    /// For a scene's own additions: on each scroll tick before the road events, and as the child starts and brakes.
    virtual void onScroll() {}
    virtual void onStart() {}
    virtual void onBrake() {}
    virtual void onSteerUp(bool /*moves*/) {}

    void onEnter() override;

    // A scene with touches of its own overrides these and calls them in turn.
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;

    /// A scene may change it on the way, its scroll steps for one.
    DriveSceneParams Drive;
    Ref<Layer> JoystickLayer;
    Ref<Sprite> JoystickBase;
    Ref<Sprite> JoystickKnob;
    Ref<ParticleSystem> ExhaustParticles;
    bool IsDriving = false;
    /// 0 while the child may drive. Some scenes count their story on from 1.
    int Blocked = 0;
    EffectId DriveSoundId = 0;
    bool IsDriveSoundPlaying = false;

private:
    Point handOnKnob() const;
    bool isOnJoystick(const Touches& touches) const;
    bool hasReached(const RoadEvent& event) const;
    void steer(void (DriveJoystick::*tick)(), bool isPulled);
    void start();
    void brake(bool clearsTracks, bool hidesExhaust);
};
