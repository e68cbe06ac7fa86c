// Level 8, the garage: the child looks for the electric car's engine, takes the car apart down to its battery, replaces
// two damaged cells, puts it all together again and charges it.
#pragma once

#include <array>

#include "kit/Garage_View_Common.h"
#include "kit/StepSceneController.h"
#include "shell/LevelScene.h"

class Phase8_View2_GarageView : public LevelScene<Phase8_View2_GarageView, StepSceneController> {
public:
    Phase8_View2_GarageView();

private:
    /// Much of the work comes in twos: index 0 is the left or the first, index 1 the right or the second.
    template <class T>
    using Both = std::array<T, 2>;
    static constexpr Both<int> Sides{0, 1};

    /// Two like parts that wait to be fitted, in either order. The points are plain design units.
    struct PartPair {
        Both<Point> waitsAt;
        Both<Point> handAt;
        Both<Ref<Sprite>> parts;
        Both<bool> isPlaced{};

        bool areBothPlaced() const { return isPlaced[0] && isPlaced[1]; }
    };

    // Where the parts sit in `CarPartsLayer`.
    static constexpr Both<Point> SpringHomes{{{231, 259}, {613, 259}}};
    static constexpr Both<Point> WheelHomes{{{238, 212}, {616, 219}}};
    static constexpr Point PackHome{423, 224};
    /// The hubs on the screen, once the car has moved right.
    static constexpr Both<Point> HubRings{{{433, 214}, {812, 220}}};
    static constexpr Both<Point> ChainHomes{{{438, 1174}, {814, 1174}}};
    static constexpr float ChainOfferY = 600;
    /// From the plug to its pins.
    static constexpr float PinsAbovePlug = 153;
    /// The car's owner, as he gets out and as he comes back.
    static constexpr float BoyScale = 0.5f;
    /// The mechanic's rigs are drawn alike, so he keeps his size as he turns from one to another.
    static constexpr float MechanicScale = 0.65f;

    // GarageLayout.cpp
    void buildTow();
    void buildCarParts();
    void buildCloseUps();
    void buildBatteryPanel();

    // GarageStory.cpp
    void towIn();
    void Start_Car_Sound();
    void Stop_Car_Sound();
    void unhook();
    void Boy_Outside_Car();
    void Repair_Man_Animation();
    ActionPtr nextPhase() { return call(this, &Self::Repair_Man_Animation); }
    void tractorLeaves();
    void turnToBonnet();
    void openBonnet();
    void stepUpToBonnet();
    void lookUnderBonnet();
    void stepForward();
    void walkAlongCar();
    void stepBehindCar();
    void turnToTrunk();
    void openTrunk();
    void wonder();
    void closeBonnet();
    void closeTrunk();
    void driveOff();
    void Start_Car_Sound_InEnd();
    void Stop_Car_Sound_InEnd();
    void View_Complete();

    // GarageSteps.cpp
    void setTouchOn() override;
    void addTapOnRing(int step, void (Self::*script)());
    void addRingOffer(int step, Point design, float wait = 0, const char* line = nullptr);
    const Ref<HintAnimation>& hintFor(int side) const { return side == 0 ? HintLayer : hint2; }
    void addSearchSteps();
    void addChainSteps(int side);
    void offerChain(int side, float wait);
    void pickUpChain(int side);
    void letChainGo(int side);
    void hookChain(int side);
    void addTakeApartSteps();
    void moveBody(float rise);
    void liftBody();
    void takeHoldOfWheel();
    void throwWheel(int side);
    void pullRearSpring();
    void pullFrontSpring();
    void liftPack();

    // GarageBattery.cpp
    void addCellSteps();
    void openBatteryPanel();
    void takeOutCell(int side);
    void offerNewCells();
    bool isInEmptySlot(int slot) const;
    void fitCell(int slot);
    void letCellGo();
    void offerCellAgain();
    void addChargerSteps();
    void openChargerView();
    void openChargerCap();
    void offerPlug();
    void pickUpPlug();
    void movePlug();
    void letPlugGo();
    void charge();
    void unplug();
    void closeChargerCap();
    void closeChargerView();

    // GarageAssembly.cpp
    void addAssemblySteps();
    void addPickUpSteps(int step, const PartPair& pair, const WorkStep::Script& then = {});
    void pickUp(const PartPair& pair, int side);
    void pointAtLooseParts(const PartPair& pair, float wait = 0);
    void sayFixAgain();
    void offerPack(float wait);
    void pickUpPack();
    void carryOverProbe(const Ref<Sprite>& part);
    void letPackGo();
    void fitPack();
    void addHubSteps(int step, PartPair& pair, void (Self::*fit)());
    void offerParts(const PartPair& pair);
    void startForHub(const PartPair& pair);
    void letPartGo(const PartPair& pair);
    void fitOnHub(PartPair& pair, const Both<Point>& homes, int z);
    void fitSpring();
    void fitWheel();
    void lowerBody();
    void offerChainRelease();
    void releaseChain(int side);

    Ref<Garage_View_Common> GarageCommon;
    /// The hand and the ring for the second of two things.
    Ref<HintAnimation> hint2;
    Ref<Sprite> DropProbe;

    Ref<SkeletonAnimation> OwnerBoy, SideMechanic, BackMechanic, BatteryCar, Tractor;
    Ref<Sprite> HitchRope, HitchHook;
    /// The tractor's, then the car's.
    EffectId VehicleSoundId = 0;
    std::size_t CutScenePhase = 0;

    /// The car as loose parts, which takes the skeleton's place while it is repaired.
    Ref<Layer> CarPartsLayer;
    Ref<Sprite> CarBody, FrontBonnet, BackBonnet, BatteryPack;
    Both<Ref<Sprite>> WheelBackParts, LiftChains;
    Both<bool> ChainReleased{};
    PartPair Springs{.waitsAt = {{{230, 400}, {660, 400}}}, .handAt = {{{504, 323}, {885, 326}}}};
    PartPair Wheels{.waitsAt = {{{0, 116}, {700, 116}}}, .handAt = {{{305, 94}, {947, 98}}}};
    /// Which part of a pair is held, or on its way back.
    std::optional<int> PickedIndex;

    Ref<Layer> BatteryPanelLayer;
    /// Null once taken out.
    Both<Ref<Sprite>> DamagedCells;
    Both<Ref<Sprite>> EmptySlotMarks;
    PartPair NewCells{.waitsAt = {{{150, 403}, {920, 403}}}, .handAt = {{{170, 403}, {960, 403}}}};
    bool FixAgainVoicePlayed = false;

    Ref<Layer> FrontZoomLayer, BackZoomLayer, ChargeLayer;
    Ref<Sprite> ChargerCap, Plug, PlugFront;
    std::vector<Ref<Sprite>> ChargeStrips;
};
