// Level 6, the garage: the child opens the hood, tests the battery, wires it to the charger and charges it.
#pragma once

#include "kit/Garage_View_Common.h"
#include "kit/StepSceneController.h"
#include "kit/TowTruck.h"
#include "shell/LevelScene.h"

class Phase6_View2_GarageView : public LevelScene<Phase6_View2_GarageView, StepSceneController> {
public:
    Phase6_View2_GarageView();

private:
    // GarageLayout.cpp
    void buildTowTruck();
    void buildCarParts();
    void buildWalkingMechanic();
    void buildTrolley();
    void buildBatteryZoom();
    void buildTester();
    void buildTrolleyZoom();

    // GarageStory.cpp
    void truckArrives();
    void Start_Car_Sound();
    void Stop_Car_Sound();
    void addHoodSteps();
    void lowerCar();
    void carLands();
    void Truck_Goes_Away();
    void Front_RepairMan_Walking();
    void Stop_Front_RepairMan_Walking();
    void pointAtHood(float wait);
    void swingHood(float degrees);
    void openHood();
    void closeHood();
    void Girl_Entery();
    void Show_Side_RepairMan();
    void Show_Back_RepairMan();
    void Show_Front_RepairMan();
    void View_Comeplte();

    // GarageCloseUps.cpp
    void addZoomSteps();
    void addRingTap(int step, void (Self::*script)());
    void Zoom_Layer_Show();
    void Zoom_Layer_Hide();
    void offerTester();
    void switchTesterOn();
    void showMeter();
    void testBattery();
    void trolleyArrives();
    void Trolley_Action_Stop();
    void returnToBattery();
    void clearTesterAway();
    void showCablesOnCar(bool onCar);
    void showCharger();
    void charge();
    void takeRedClampOff();
    void takeBlueClampOff();
    void trolleyLeaves();

    // GarageClamps.cpp
    void addClampSteps(int firstStep);
    void offerRedClamp();
    void Red_Wire_Indication();
    void Blue_Wire_Indication();
    void pickUpClamp(const Ref<Sprite>& wire, Point terminal);
    void pickUpBlueClamp();
    void dragClamp(Sprite& wire, float rightmost, Point jaws);
    void letClampGo(Sprite& wire, Point home, void (Self::*offerAgain)());
    void letBlueClampGo();
    void fastenClamp(Sprite& wire, Point position);
    void fastenRedClamp();
    void fastenBlueClamp();

    Ref<Garage_View_Common> GarageCommon;
    Ref<TowTruck> TowTruckSkeleton;
    Ref<SkeletonAnimation> CarSkeleton, GirlSkeleton, SideRepairManSkeleton, BackRepairManSkeleton;

    /// The car as loose parts, which takes the skeleton's place while it is repaired.
    Ref<Layer> CarPartsLayer;
    Ref<Sprite> HoodSprite;

    Ref<Sprite> TrolleySprite;
    /// Of each cable, two parts lie on the trolley and the third runs to the car.
    std::vector<Ref<Sprite>> TrolleyRedWireParts, TrolleyBlueWireParts;
    std::vector<Ref<Sprite>> TrolleyTyres;

    Ref<Layer> BatteryZoomLayer;
    Ref<Sprite> RedBatteryPoint, BlueBatteryPoint, RedWire, BlueWire, WireProbe;
    /// Where the clamp in hand stands from the finger, as it was taken.
    Point ClampGrip;
    Ref<Sprite> TesterSprite, TesterButton, TesterScreen, TesterBatteryIcon, TesterMeter, TesterNeedle;

    Ref<Layer> TrolleyZoomLayer;
    Ref<Sprite> TrolleyCloseUp, ChargerRedLight, ChargerGreenLight, ChargerSwitch, ChargerNeedle;

    /// 0 to 7 the battery is tested, 8 to 14 wired to the charger, 15 to 17 charged, 18 to 20 freed; then 1000.
    int ZoomStep = 0;
    enum { HoodWaits = 0, HoodMayOpen = 1, HoodOpen = 2, HoodMayClose = 3, HoodClosed = 100 };
    int HoodStep = HoodWaits;
    bool CarLowered = false;
};
