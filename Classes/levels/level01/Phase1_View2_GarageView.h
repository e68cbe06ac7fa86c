// Level 1, the garage: the child brings the car down from the truck, pulls the nail, glues the hole and pumps the tyre.
#pragma once

#include "kit/Garage_View_Common.h"
#include "kit/StepSceneController.h"
#include "shell/LevelScene.h"

class Phase1_View2_GarageView : public LevelScene<Phase1_View2_GarageView, StepSceneController>, public LiftGarage {
public:
    Phase1_View2_GarageView();

private:
    // GarageLayout.cpp
    void buildTowTruck();
    void buildCarLayer();
    void buildCloseUp();
    void buildAirPump();

    // GarageStory.cpp
    void truckArrives();
    void Update();
    void Truck_MOving_Sound();
    void Truck_Idle_Animation();
    void Truck_Idle_TimeSCale_Change();
    void lowerCarFromTruck();
    void stop_Car_Anim();
    void Rope_Scaling_Stop();
    void HookOut();
    void Girl_Walk_Away();
    Ref<Node> liftLoad() const override { return CarLayer; }
    void liftSwitched(LiftWay way) override;
    void Tire_Indication();
    void Girl_Seat_inCar();
    void Car_GoesAway();
    void View_Complete();
    void Next_Level();

    // GarageSteps.cpp
    ActionPtr set_touch_on() { return touchOn(); }
    void addGarageSteps();
    void openRamp();
    void takeTyreOff();
    void putTyreBack();
    void addAirPumpSteps();
    void offerAirPump();
    void pickUpPipe();
    void letPipeGo();
    void bendPipe();
    bool pipeReachesValve() const;
    void pumpUpTyre();

    // GarageCloseUp.cpp
    void addCloseUpSteps();
    void Tyre_Zoom_Layer_Open();
    bool isLongSwipeDown(const Finger& finger) const;
    void turnTyre();
    void pickUpTool(const Ref<Sprite>& tool, const Ref<Sprite>& button);
    void putBackTool(const Ref<Sprite>& tool, const Ref<Sprite>& button, Point home, Point hand);
    void offerPliers();
    void pullNail();
    void offerGlue();
    void glueHole();
    void closeCloseUp();
    void Next_Step();

    Ref<Garage_View_Common> GarageCommon;
    Ref<SkeletonAnimation> Truck, Car, Girl;
    Ref<Sprite> TowRope, Pulley, Ladder;

    /// The car as loose parts, which takes the skeleton's place once it stands on the lift.
    Ref<Layer> CarLayer;
    Ref<SkeletonAnimation> GirlInCar;
    Ref<Sprite> BackTyre, BackRim, FlatTyre, FlatRim;
    Ref<ParticleSystem> ExhaustParticles;

    Ref<Layer> CloseUpLayer, TyreLayer;
    Ref<Sprite> FrameCut, BigTyre, Hole, Nail, WheelCover, Cream;
    Ref<Sprite> PliersButton, Pliers, TubeButton, Tube, Paste, DropProbe;

    Ref<Sprite> Pump, LoosePipe, JoinedPipe;

    static constexpr int CloseUpClosed = 100;
    int closeUpStep_ = CloseUpClosed;
    int stopCarRuns_ = 0;
    int movingSoundCalls_ = 0;
    /// The truck's, then the pump's, then the car's.
    EffectId loopId_ = 0;
};
