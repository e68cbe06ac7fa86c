// Level 3, the garage: the child picks the bonnet that fits the bus, and paints it in the bus's colour.
#pragma once

#include <array>

#include "engine/graphics/RenderTexture.h"
#include "kit/Garage_View_Common.h"
#include "kit/StepSceneController.h"
#include "shell/LevelScene.h"

class Phase3_View2_GarageView : public LevelScene<Phase3_View2_GarageView, StepSceneController>, public LiftGarage {
public:
    Phase3_View2_GarageView();

private:
    /// A bonnet to choose from.
    struct Part {
        Ref<Sprite> button;
        /// The same bonnet as it is tried on the bus.
        Ref<Sprite> inUse;
        Point home;
    };

    struct Paint {
        Ref<Sprite> bucketBack, brush, bucketFront;
        Point home;
    };

    /// Both count from 1, as their pictures do.
    static constexpr int RightPart = 3, RightColour = 3;
    /// A cue that starts again after a try runs for this many pulses more.
    static constexpr unsigned CueRepeats = 50;

    // GarageLayout.cpp
    void buildBusParts();
    void buildBus();
    void buildPartButtons();
    void buildPainting();

    // GarageStory.cpp
    void busArrives();
    void Start_Car_Sound();
    void Car_Break();
    void Stop_Car_Entry();
    Ref<Node> liftLoad() const override { return BusPartsLayer; }
    void liftSwitched(LiftWay way) override;
    void Remove_Bonate_Indication();
    void Show_Skeleton_BUs();
    void Move_Bus_OutofGarage();
    void Bus_StartEnd();
    void Stop_Move_Bus();
    void Character_Anim_WhenCarGoes();
    void View_Complete();

    // GarageBonnet.cpp
    void addBonnetSteps();
    void knockBonnetOff();
    void cueParts(unsigned repeats, float wait);
    void Bonate_Indication();
    void pickUpPart(Part& part);
    void letPartGo(Part& part);
    void tryPartOn(Part& part);
    void fitPart(Part& part);
    void refusePart(Part& part);

    // GaragePainting.cpp
    void addPaintingSteps();
    void Bonat_Render_Create();
    void cueBrushes();
    void Brush_Indication();
    void pickUpBrush(int number);
    void startColour(int number);
    void rub();
    void CHeck_Paint_Sound();
    void putBrushBack();
    void letBrushGo();
    void completeColour();
    void finishPainting();

    ActionPtr react(int reaction) {
        return call([this, reaction] { GarageCommon->Task_Animation(reaction); });
    }

    Ref<Garage_View_Common> GarageCommon;
    Ref<SkeletonAnimation> Bus, Helper;
    Ref<ParticleSystem> BusSmoke;
    Ref<Sprite> HelperPopup;
    EffectId busSoundId_ = 0;

    Ref<Layer> BusPartsLayer;
    Ref<Sprite> DriverSeat, Handle, DamagedBonnet;

    std::array<Part, 4> parts_;
    Part* pickedPart_ = nullptr;
    Ref<Sprite> DropProbe;
    int partCues_ = 0;

    /// The canvas holds the unpainted bonnet, and rubbing erases it to uncover the coloured one beneath.
    Ref<RenderTexture> Canvas;
    Ref<Sprite> ColourBonnet, UnpaintedBonnet, Stamp, ColourPopup;
    std::vector<Ref<Sprite>> BonnetDetails, CheckPoints;
    std::array<Paint, 8> paints_;
    /// The brush in hand or last held, and so the colour beneath the canvas; 0 before the first.
    int pickedBrush_ = 0;
    std::size_t paintCount_ = 0;
    bool isPaintDone_ = false;
    bool hasAskedToPaint_ = false;
    std::optional<EffectId> paintSound_;
};
