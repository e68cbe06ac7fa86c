// Level 4, the factory: the child fits eighteen parts, cuts two of them out with a laser, and paints the car.
// The car stands still on the screen, and the assembly line moves past it from station to station.
#pragma once

#include <array>

#include "engine/graphics/RenderTexture.h"
#include "kit/StepSceneController.h"
#include "shell/LevelScene.h"

class Phase4_View2_Make_Car : public LevelScene<Phase4_View2_Make_Car, StepSceneController> {
public:
    Phase4_View2_Make_Car();

private:
    /// Things that go by their number, from 1.
    template <class T, int Count>
    using Numbered = std::array<T, Count + 1>;
    using Sprites = std::vector<Ref<Sprite>>;

    /// `Step` counts the parts on the car. From the seats on, that is also the number of the part whose turn it is.
    enum PartNumber {
        NoPart,
        Chassis,
        FirstTyre,
        Seats,
        Accessories,
        Body,
        WheelCovers,
        FrontDoor,
        RearDoor,
        Windows,
        Engine,
        Bonnet,
        Spoiler,
        Mirror,
        FrontBumper,
        RearBumper,
        Headlight,
        TailLight,
        SecondTyre,
    };
    static constexpr int PartCount = 18;
    static constexpr int ColourCount = 8;

    enum MechanicCue { Greets = 1, LooksAtPart, Praises, StopsWalking, WatchesCrane, WatchesLaser };
    /// The first three cut the body.
    enum LaserStage { BodyStage, DoorStage, LampStage, WheelCoverStage, StageCount };
    enum PaintState { Unpainted, Painting, Painted };

    struct Crane {
        Ref<Sprite> body, trolley;
        Sprites wheels;
    };

    // FactoryLayout.cpp
    void buildHall();
    void buildStation(int station);
    void buildCranes();
    void buildCar();
    void buildLaser();
    void buildPaintShop();

    // FactoryMechanic.cpp
    void GameStart();
    void ViewStart();
    void viewEnabled() { setTouchOn(); }
    void playSFX(int id);
    void PlayAnim(MechanicCue cue);
    void IdelAnimation();
    void showMechanicWalking(bool isWalking);

    // FactoryLine.cpp
    void schedule_Move_Bg();
    void unSchedule_Move_Bg();
    void move_Bg();
    void reachStation();
    void putOnLift(int part, float x);
    void raiseLift(int lift, int part, float promptAfter);
    void crane_Come();
    void bringPart(int part, float x, float y);
    void bringSheets(const Sprites& sheets, const Sprites& outlines, float partTravel, Point firstCut);
    void crane_Go();
    void takeScrapAway(const Sprites& sheets, const Sprites& outlines, float distance);
    void moveCrane(int crane, float distance);
    void StopCrane();
    void playCraneSound();
    void SetSound();

    // FactoryParts.cpp
    void addPartSteps(int part);
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;
    void pickUp(int part);
    void putBack(int part);
    void install(int part, int place);
    void fitChassis();
    void fitTyre(int tyre, int wheel);
    void fitPart(int part);
    void sendForNextPart(int fitted);
    void indication_Position(Point point, int which);
    void hide_Indication();

    // FactoryLaser.cpp
    static Point firstWaypoint(int stage);
    void fireLaser();
    void VisitDots();
    void cutLampHole();
    void finishStage();
    void stopLaser(float clearAfter);
    void lockTouch();
    void StartCutting();
    void EndCutting();
    void revealCutPart(int part);
    void CarPartScale();
    void paintIntoCanvas(Node& node);
    void clear_texture();
    void draw_taxture() { paintIntoCanvas(*Eraser); }
    void startRender() { draw_taxture(); }
    void ResetFun();

    // FactoryPaint.cpp
    void addPaintSteps();
    void StartColor();
    void grabTool();
    void letToolGo();
    void chooseColour(int colour);
    void rubPaintOn();
    void finishPaint();
    void StartCar();
    void leaveTheLine();
    void setCar();
    void ViewCompelete();

    // The line.
    Ref<Layer> AssemblyStrip;
    Ref<SkeletonAnimation> FrontMechanic, WalkingMechanic;
    Sprites Machine1Lines, Machine2Lines, MachineWheels;
    Numbered<Ref<Sprite>, 4> Machine2Shadows, LiftFloor;
    Numbered<Crane, 3> CraneParts;
    bool MechanicsHalted = false;

    // The car.
    Ref<Layer> CarLayer;
    Numbered<Ref<Sprite>, PartCount> Part, PartInstalled;
    Numbered<Point, PartCount> PartHome;
    Numbered<bool, PartCount> PartTouched{};
    int PickedPart = NoPart;
    Ref<Sprite> TargetMarker1, TargetMarker2;

    // The laser.
    Sprites BodySheets, WheelCoverSheets, BodyOutlines, WheelCoverOutlines;
    Ref<RenderTexture> CutTexture;
    Ref<Sprite> LaserGun, Eraser;
    Ref<ParticleSystem> WeldingParticles;
    int CutStage = BodyStage;
    std::array<bool, StageCount> CutStarted{};
    std::size_t DotIndex = 0;

    // The paint. The opacity of `PaintBody` is how much of it is on.
    Ref<Sprite> BareCar, PaintBody, ColourTool, TestDriver;
    Sprites PaintedCarWheels;
    Numbered<Ref<Sprite>, ColourCount> Buckets;
    PaintState PaintPhase = Unpainted;
    int PaintColour = 1;
    bool ToolGrabbed = false;
    bool PaintSoundBusy = false;

    EffectId ConveyorLoopId = 0, LaserSoundId = 0, VoiceId = 0;
    /// The latest noise of a crane, a lift or the car.
    EffectId OneShotSoundId = 0;
};
