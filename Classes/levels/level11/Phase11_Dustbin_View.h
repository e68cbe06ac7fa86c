// Level 11, in one scene whose views are shown in turn: a cement truck is rebuilt as a crane, which repairs a road;
// the child clears up garbage; the crane is rebuilt as a garbage truck, which empties the bin.
#pragma once

#include <array>

#include "kit/MechanicIdle.h"
#include "kit/StepSceneController.h"
#include "levels/level11/Phase11_View1_CarMove.h"
#include "shell/LevelScene.h"

class Phase11_Dustbin_View : public LevelScene<Phase11_Dustbin_View, StepSceneController> {
public:
    Phase11_Dustbin_View();

private:
    /// A part's state is kept in its opacity, where the eye cannot tell it.
    enum PartState : std::uint8_t { Free = 255, Done = 254, TakenOff = 253 };

    /// A part that slides in from above the screen and is dragged onto the truck. Points are in plain design units.
    struct Fitting {
        Ref<Sprite> sprite;
        Point place;
        Point waiting;  ///< clear of the panel, whose buttons would take the touch and leave the level
        Point hand;
        int z = 5;
    };

    /// A part that is tapped off the truck, and how it flies away.
    struct Removal {
        Ref<Sprite> part;
        Ref<HintAnimation> hint;
        const char* line;
        Point lift;
        Point away;
        float secondsAway = 1.5f;
        TweenPtr (*easeLift)(TweenPtr) = easeBackIn;
    };

    struct Bin {
        Ref<Sprite> back, dust, lid;
    };

    static constexpr int GarbageCount = 7;
    static constexpr Point BinHome{99, 318};

    // DustbinLayout.cpp
    void buildFarm();
    void buildSite();
    void buildCarParts();
    void buildGarbageView();
    void buildStreet();
    void buildDustbinCar();
    static Bin addBin(Parent parent, const Look& look, bool isFull);

    // DustbinMechanic.cpp
    void buildIdleCycle();
    void Task_Animation();
    void placeMechanic(float x, float y, float scale);
    void watchTruck();
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;

    // DustbinStory.cpp
    void addRoadTrip(int z, void (Self::*next)(), float wait, std::vector<std::string> nextPictures = {},
                     std::vector<std::string> nextRigs = {});
    void removeRoad();
    void showSite(bool isShown);
    void Show_View2();
    void Show_View3();
    void Entry_Cement_Car();
    void Zoom_Cement_View3_Stop_Car();
    void craneIsReady();
    void Crane_Goes_Away();
    void Call_RoadView_ForRepair();
    void Show_RoadView_Second();
    void Show_View7();
    void Show_View8();
    void Crane_Entry();
    void dustTruckIsReady();
    void DustbinCar_Goes_Away();
    void Show_View9();
    void Show_CustomDusbin_Car();
    void View9_Dusbin_Car_Goes_Away();
    void Show_View10();
    void View_Complete();

    // DustbinSiteSteps.cpp
    void setTouchOn() override;
    void settouchon(float wait);
    void addCementCarSteps();
    void addCraneBuildSteps();
    void addConversionSteps();
    void beginRemoval(HintAnimation& hint, const char* line);
    void takeOff(const Removal& removal);
    void takeHookOff();
    void takeLegOff(const Removal& leg);
    void addFittingSteps(const Fitting& part, int step, Point offset, int nextStep, WorkStep::Script onFitted);
    void offer(const Fitting& part, float seconds);
    void pick(const Fitting& part);
    void fit(const Fitting& part);
    void putBack(const Fitting& part);
    void cranePartFitted(const Fitting& part, const char* noise, const Fitting& next);

    // DustbinGarbageSteps.cpp
    void addGarbageSteps();
    void Dust_Indication();
    void pickGarbage(int piece);
    void openBin();
    void binGarbage(Sprite& piece);
    void putGarbageBack(Sprite& piece, Point home);
    void addStreetSteps();
    void moveLift(bool isUp);
    void scale_jumppart();
    void unscale_jumppart();
    void openStreetBin();
    void showBinDrag(float wait);
    void pickBin();
    void putBinBack();
    void emptyBin();

    Ref<SkeletonAnimation> Mechanic;
    Ref<MechanicIdle> IdleCycle;
    Ref<Phase11_View1_CarMove> RoadViewLayer;
    Ref<Layer> FarmLayer, SiteLayer, GarbageLayer, StreetLayer, FinaleLayer;
    Ref<SkeletonAnimation> Rooster, FrontHen, SideHen, SideHenFlipped;

    // The building site. `CarPartsLayer` stands in for whichever skeleton is being rebuilt.
    Ref<SkeletonAnimation> CementTruck, Crane, SiteDustTruck;
    Ref<Layer> CarPartsLayer;
    Ref<Sprite> BackGate, MainPart, FrontStand, YellowPart;
    std::array<Fitting, 7> CraneParts;  ///< from 1
    Fitting HookPart1, GarbageTruckBody;
    Ref<Sprite> HookPart2, DropProbe;
    Ref<HintAnimation> hint11_2, hint11_3, hint11_4;
    const Fitting* PickedCranePart = nullptr;

    // The garbage.
    std::array<Ref<Sprite>, GarbageCount + 1> GarbagePieces;  ///< from 1
    Ref<Sprite> BinBack, BinLid;
    int PickedGarbagePiece = 0;
    int BinnedGarbageCount = 0;
    bool BinLidOpen = false;

    // The street. The child drags `CarriedBin` over the truck, and `StreetBin` is tipped out behind its side.
    Ref<SkeletonAnimation> StreetDustTruck;
    Ref<Layer> DustbinCarLayer;
    Ref<Sprite> DustbinCarPart3, LiftBackPart, LiftPart2, LiftCylinder, LiftPart4;
    Bin StreetBin, CarriedBin;
    int StreetStep = 0;
};
