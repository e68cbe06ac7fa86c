// Level 7, the garage: the child tops up oil, coolant and screen wash, changes the air filter and fits a new tyre.
#pragma once

#include "engine/graphics/ProgressBar.h"
#include "kit/Garage_View_Common.h"
#include "kit/StepSceneController.h"
#include "shell/LevelScene.h"

class Phase7_View2_GarageView : public LevelScene<Phase7_View2_GarageView, StepSceneController> {
public:
    Phase7_View2_GarageView();

private:
    /// Something in the engine bay that the child drags to a ring. The points are in plain design units.
    struct Part {
        Ref<Sprite> sprite;
        Point entry;  ///< its move into view
        Point home;   ///< where it goes when it is let go
        Point hand;
        Point ring;
    };

    /// One of the three liquids. Each takes the same steps: cap off, bottle to the filler, cap back on.
    struct Fluid {
        int firstStep;
        const char* line = nullptr;  ///< said as the cap comes off
        Point filler;
        Point capFlight;
        Point capOutOfView;
        Part cap;
        Part bottle;
        float tilt;
        Point bottleExit;
        float bottleExitSeconds = 1;
        Ref<Sprite> stream;
        Ref<ProgressBar> bar;
        Point barEntry;
        Point burstWhenFull;
        float burstWaitWhenClosed = 0;
        WorkStep::Script whilePouring;
        WorkStep::Script whenClosed;
    };

    // GarageLayout.cpp
    void buildCast();
    void buildCarLayer();
    void buildTowTackle();
    void buildZoomLayer();
    void buildFluids();
    void buildFillBars();

    // GarageStory.cpp
    void truckArrives();
    void Start_Car_Sound();
    void Stop_Car();
    void lowerCar();
    void Truck_Goes_Away();
    void Girl_Walk_Out();
    void Front_Char_Walk();
    void Show_Side_Char();
    void Stop_Side_Char_Walk();
    void Layer_Show();
    void Layer_Hide();
    void Show_Back_Char();
    void Show_Front_Char_InEnd();
    void Car_Start_InEnd();
    void View_Comeplete();

    // GarageSteps.cpp
    void addSteps();
    void Set_Hand_Indication(const Ref<Sprite>& part, Point hand, float wait = 0);
    void pickUp(const Ref<Sprite>& part, Point ringPlace);
    void endDrag(float touchOffSeconds);
    void letGo(const Part& part);
    void addAirFilterSteps();
    void offerOldFilter();
    void removeOldFilter();
    void pickUpNewFilter();
    void letNewFilterGo();
    void fitNewFilter();
    void addTyreSteps();
    Part newTyre() const;
    void rollTyreIn();
    void fitTyre();
    void closeBonnet();

    // GarageFluids.cpp
    Fluid oil();
    Fluid coolant();
    Fluid screenWash();
    void addFluidSteps(const Fluid& fluid);
    void offerNextTank(const Ref<Sprite>& cap, Point hand, const Node& bar);
    void openTank(const Fluid& fluid);
    void pour(const Fluid& fluid);
    void drainWaterCane();
    void Petrol_Pour_Sound();
    void offerCap(const Fluid& fluid);
    void closeTank(const Fluid& fluid);

    Ref<Garage_View_Common> GarageCommon;
    Ref<SkeletonAnimation> SideMechanic, BackMechanic, Girl, CarSkeleton, TowTruckSkeleton;

    /// The car as loose parts, until the skeleton drives away in its place.
    Ref<Layer> CarLayer;
    Ref<Sprite> CarShadow, CarBody, Bonnet, NewTyre, RearWheel, GirlBody, GirlHandBack;
    Ref<Sprite> CarFrontAngle, TowRope, TowPulley, LowerRope, LowerPulley;

    /// The engine bay.
    Ref<Layer> ZoomLayer;
    Ref<Sprite> BadCoilSmall, BadCoilBig, GoodCoilSmall, GoodCoilBig;
    Ref<Sprite> OilCap, OilBottle, OilPour;
    Ref<Sprite> CoolantCap, CoolantBottle, CoolantPour;
    Ref<Sprite> WaterCap, WaterCane, CaneInUse, WaterPour;
    Ref<ProgressBar> OilBar, CoolantBar, WaterBar;
    Ref<Sprite> BarGlow, BarCover;

    /// A step number of its own: 1 while the ring waits on the tow hook.
    int CarLowerState = 0;
    int PourCount = 0;
    /// The truck's, then each pour's.
    EffectId LoopSoundId = 0;
    EffectId RopePullSoundId = 0;
};
