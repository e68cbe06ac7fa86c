// Level 9, the garage: the child lifts the body off the car, hammers and welds the cracked tank, and fills it up.
#pragma once

#include "engine/graphics/ProgressBar.h"
#include "kit/Garage_View_Common.h"
#include "kit/StepSceneController.h"
#include "shell/LevelScene.h"

class Phase9_View2_GarageView : public LevelScene<Phase9_View2_GarageView, StepSceneController>, public LiftGarage {
public:
    Phase9_View2_GarageView();

private:
    static constexpr Point HammerHome{822, 90}, TorchHome{881, 26}, NozzleHome{84, 141};
    /// How far beside its place a tool or the trolley waits.
    static constexpr float Offstage = 800;
    /// How far above the car the chains wait, and take the body.
    static constexpr float HoistHeight = 1000;
    static constexpr int LastStep = 100;
    /// The mechanic's three rigs are drawn alike, so he keeps his size as he turns from one to another.
    static constexpr float MechanicScale = 0.56f;
    static constexpr float GirlScale = 0.38f;

    // GarageLayout.cpp
    void buildCars();
    void buildPeopleBehind();
    void buildLiftLayer();
    void buildMechanic();
    void buildWorkshopGear();
    void buildZoomLayer();
    void buildFuelPump();

    // GarageMechanic.cpp
    void startIdleCycle();
    void Task_Animation(int reaction);
    ActionPtr reaction(int number);
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;

    // GarageStory.cpp
    void towArrives();
    void Start_Car_Sound();
    void Stop_Car_Sound();
    void Start_RepairCar_Sound();
    void Stop_RepairCar_Sound();
    void Girl_WalkAway();
    void RepairMain_Comes();
    void RepairMain_FrontShow();
    void mechanicStepsAside();
    void Show_Back_RepairMan();
    void Show_Front_RepairMan();
    void Car_End_Goes();
    void View_Complete();

    // GarageSteps.cpp
    void addRingStep(int step, WorkStep::Script onHit);
    void addTankSteps();
    void offerDownSwitch(float wait);
    Ref<Node> liftLoad() const override { return nullptr; }
    void liftSwitched(LiftWay way) override;
    void sendSwitchPanelAway(const char* noise);
    void lowerChains(float secondsDown, float secondsUp);
    void liftBody();
    void raiseTank();
    void putTankBack();
    void lowerBody();
    void offerTool(const Ref<Sprite>& tool, Point hand);
    void pickUpTool(const Ref<Sprite>& tool, Point target);
    void putBackTool(const Ref<Sprite>& tool, Point home);
    void addFuelSteps();
    void openFuelLid();
    void offerNozzle();
    void carryNozzle();
    void fillTank();
    void Stop_Petrol_Sound();
    void closeFuelLid();

    // GarageCloseUp.cpp
    void addCloseUpSteps();
    void openCloseUp();
    void fadeCloseUpIn(float wait);
    void fadeCloseUpOut(float wait);
    void Hammer_Indication();
    void hammerCrack();
    void bringTrolley();
    void Zoom_Layer_ShowFor_Wedling();
    void Welding_Indication();
    void offerTorch();
    void carryTorch();
    void lightTorch();
    void showWeldDirection();
    void weld();
    void finishWeld();

    Ref<Garage_View_Common> GarageCommon;
    Ref<SkeletonAnimation> ChildCar, TowCar, Girl;
    Ref<Sprite> TowRope, ChildCarHook;
    Ref<ParticleSystem> ExhaustParticles;

    /// The scene walks its own mechanic about, so he is three rigs of which one shows at a time.
    Ref<SkeletonAnimation> FrontMechanic, SideMechanic, BackMechanic;
    Ref<MechanicIdle> IdleCycle;

    /// The car as loose parts, which takes the skeleton's place for the repair.
    Ref<Layer> LiftLayer;
    Ref<Sprite> CarBody, FuelTank, FuelLid;
    std::array<Ref<Sprite>, 2> LiftChains;

    Ref<Layer> ZoomLayer;
    Ref<Sprite> TankCrack, Hammer, WeldTrolley, WeldTorch, WeldFlame, WeldedSeam, DropProbe;
    Ref<ProgressBar> WeldBar;

    Ref<Sprite> FuelNozzle, FuelGlow, FuelCover;
    Ref<ProgressBar> FuelBar;

    EffectId CarSoundId = 0;
    /// The torch's, then the nozzle's.
    EffectId LoopSoundId = 0;
    bool SureVoicePlayed = false;
};
