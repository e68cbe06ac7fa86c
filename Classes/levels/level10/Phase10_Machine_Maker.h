// Level 10, one scene from start to end: an unhappy garbage truck is rebuilt into a dumper, digs for a while, and is
// rebuilt again into a cement mixer. All views are built at once and shown in turn; the drives are layers laid on top.
#pragma once

#include <array>

#include "kit/StepSceneController.h"
#include "shell/LevelScene.h"

class Phase10_Machine_Maker : public LevelScene<Phase10_Machine_Maker, StepSceneController> {
public:
    Phase10_Machine_Maker();

    void setTouchOn() override;

private:
    /// A part that drops in from above, for the child to drag onto the truck. Points are in plain design units.
    struct Fitting {
        Ref<Sprite> part;
        Point waitingSpot;  ///< clear of the panel, whose buttons would take the touch and leave the level
        Point hand;
        std::optional<Point> handAfterRelease;  ///< where it differs
        bool isTestedByProbe = false;
        std::vector<std::string> sounds;
    };

    // Layout.cpp
    void buildHenYard();
    void buildForecourt();
    void buildWorkshop();
    void buildFarm();
    void buildBuildingSite();

    // Story.cpp
    void Show_View2();
    void Show_RepairMan_View2();
    void Henrandom_Animation();
    void HenIdle_Animation();
    void Show_View3();
    void Stop_Dustbin_Car();
    void Show_View3_FrontChar();
    void Show_View4();
    void Stop_Dustbin_Car_View4();
    void Show_CustomDustbin_Car_View4();
    void Show_Truck_View4();
    void Start_Truck_View4();
    void Show_Road_View_5();
    void Show_Road_View_6();
    void Show_View9();
    void Show_View10();
    void Start_View10();
    void Show_CarLayer_View10();
    void mixerComesAlive();
    void Start_CementCar_View10();
    void Stop_CementCar_View10();
    void Show_View12();
    void Show_CemnetView12_Car();
    void CementCar_GoesAway();
    void View_Done();
    /// Lays a drive over the scene. A second after its end it is taken away, and the story goes on with `next`.
    template <class DriveLayer>
    void startDrive(void (Self::*next)());

    // Steps.cpp
    void addDumperSteps();
    void addMixerSteps();
    /// Three steps a part from `firstStep` on: pick, drag, settle. The first part is offered at the step before.
    void addAssemblySteps(int firstStep, const std::vector<Fitting>& fittings, const WorkStep::Script& onComplete);
    void offer(const Fitting& fitting);
    void pickUp(const Fitting& fitting, Point home);
    void letGo(const Fitting& fitting);
    void fit(const Fitting& fitting, Point home);
    void takeOff(const Ref<Sprite>& part, float sideways, std::optional<int> zInFlight = {});
    void takeOffGarbageBody();
    void takeOffTub();
    void takeOffRam();
    void takeOffBed();
    void pourCement();

    Ref<SkeletonAnimation> FrontMechanic, SideMechanic;
    Ref<Layer> View1Layer, View2Layer, View3Layer, View4Layer, View9Layer, View12Layer;

    Ref<SkeletonAnimation> FrontHen, SideHen, SideHen2;
    int HenAnimationCount = 0;

    Ref<SkeletonAnimation> DustbinCar_View3, DustbinCar_View4, Truck_View4, CementCar_View10, CementCar_View12;
    Ref<ParticleSystem> Truck_View4_Smoke;

    /// The truck of the workshop as loose parts.
    Ref<Layer> CarPartsLayer;
    Ref<Sprite> GarbageTruckBody;
    std::array<Ref<Sprite>, 3> TruckParts;  ///< bed, tub, ram
    Ref<Sprite> BackGate, MainPart, FrontStand, YellowPart;
    Ref<Sprite> DropProbe;

    /// The mixer at the building site as loose parts, which stand among those of the basket.
    std::vector<Ref<Node>> view12Mixer_;
    Ref<Sprite> BasketCement, CementTruckPicture, CementPour;

    /// Whichever of the three drives is under way.
    Ref<Layer> RoadViewLayer;
};
