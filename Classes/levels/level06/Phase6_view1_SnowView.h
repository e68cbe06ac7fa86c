// Level 6, the snowy street: the child works the lights for the mechanic and for the traffic, phones for the tow truck
// when a car breaks down, and hooks the car on.
#pragma once

#include "kit/StepSceneController.h"
#include "kit/TowTruck.h"
#include "shell/LevelScene.h"

// Plays the street as a chain of timed calls. The constructor builds the whole street, hidden
// close-ups included, and starts the traffic; from there the story methods schedule one another
// with fixed delays. The chain halts where the child has to tap or drag, and the handlers
// registered in addSteps set it going again. The flags and the hook state at the end of the class
// decide which touch counts at the moment. The last link changes to the garage scene.
class Phase6_view1_SnowView : public LevelScene<Phase6_view1_SnowView, StepSceneController> {
public:
    Phase6_view1_SnowView();

private:
    // StreetLayout.cpp
    void buildStreet();
    void buildVehicles();
    Ref<SkeletonAnimation> addVehicle(const char* rig, const char* animation, Point position, Scale scale);
    void buildVehicleSignal();
    void CreatePole();
    void CreateFrontSignalZoom();
    void CreateSnowLayer();
    void CreateCallLayer();
    void releaseCloseUps();

    // StreetStory.cpp
    void trafficPasses();
    void DrZoppleEntry();
    void SetOrder();
    void EntryComplete();
    void PlayAnim(int number);
    void ShowTraffic();
    void BackToMainView();
    void setLights(bool isGreenForWalkers);
    void StopCar();
    void LookAside();
    void CrossRoad();
    void openTraffic();
    void DamageCar();
    void Repair();
    void GetHelp();
    void BackTocall();
    void SetTruck();
    void StartToing();
    void TruckStand();
    void TruckRun();
    void ViewComplete();
    void Next_View();

    // StreetSteps.cpp
    void addSteps();
    void acceptTap();
    void pressPoleButton();
    void changeTrafficLight();
    void switchPhoneOn();
    void callForHelp();
    void offerHook();
    void pickUpHook();
    void Update();
    void hookCarOn();

    Ref<SkeletonAnimation> MechanicSkeleton;
    Ref<Sprite> DoorLeftSprite, DoorRightSprite;
    Ref<Sprite> PoleRedLamp, PoleGreenLamp;
    Ref<Layer> VehicleSignalLayer;
    Ref<Sprite> VehicleRedLamp, VehicleGreenLamp;

    Ref<SkeletonAnimation> TrafficCar02, TrafficBlueCar, TrafficCar, TrafficBus, TrafficBatteryCar, TrafficRedCar,
        TrafficCementTruck;
    Ref<TowTruck> TowTruckSkeleton;
    Ref<SkeletonAnimation> CarSkeleton;
    Ref<ParticleSystem> SmokeParticles;

    Ref<Layer> CloseUpLayer;
    Ref<Sprite> CloseUpBackground;
    Ref<Layer> PoleZoomLayer;
    std::vector<Ref<Sprite>> PoleZoomRedParts, PoleZoomButtonParts;
    Ref<Layer> SignalZoomLayer;
    Ref<Sprite> SignalZoomLight;
    std::vector<Ref<Sprite>> SignalZoomTopParts, SignalZoomMiddleParts, SignalZoomBottomParts;
    Ref<Layer> PhoneBackdropLayer, CallLayer;
    Ref<Sprite> PhoneScreenOn, HelpButton, HelpLabel, PhoneSwitch;

    // Steps are registered for HookAtRest and HookHeld only. HookNotOffered therefore keeps the
    // pulley dead until offerHook runs, and HookOnCar makes the lifting of the finger after
    // success count for nothing.
    enum { HookAtRest = 0, HookHeld = 1, HookOnCar = 2, HookNotOffered = 5 };
    int HookState = HookNotOffered;
    // Set by the first ShowTraffic and not cleared again; it makes the second call open the
    // traffic light instead of the pedestrian light.
    bool PoleZoomShown = false;
    bool SwitchPressed = false;
    bool HelpPressed = false;
    // Names the running traffic noise, so that it can be stopped while the city ambiance plays on;
    // openTraffic stores a new one.
    EffectId CarSoundId = 0;
};
