// Level 5, the garage: the mechanic checks the car's lights, and the child gives the headlight two new bulbs.
#pragma once

#include "kit/Garage_View_Common.h"
#include "kit/StepSceneController.h"
#include "shell/LevelScene.h"

class Phase5_View2_GarageView : public LevelScene<Phase5_View2_GarageView, StepSceneController> {
public:
    Phase5_View2_GarageView();

private:
    /// A bulb is shown small in its socket, and large while it is out. Both show the same bulb, the old or the new.
    struct Bulb {
        Ref<Sprite> small, large;
    };
    static constexpr const char *BurntBulb = "ph5_garage_bulb_burnt.png", *NewBulb = "ph5_garage_bulb.png";

    static constexpr Point HeadlightOnCar{712, 318}, GlassOnLamp{381, 418};
    static constexpr float SmallBulbScale = 0.4f;

    // GarageLayout.cpp
    void buildArrivals();
    void buildServiceCarLayer();
    void buildCarOnStand();
    void buildCloseUp();

    // GarageStory.cpp
    void carArrives();
    void Start_Car_Sound();
    void Stop_Car_Sound();
    void Show_Custom_Car();
    void Show_Custom_MiniCar();
    void Repair_Man_Side_DownWalk_Move();
    void Repair_Man_Side_Walk_Move();
    void Repair_Man_Front_Walk();
    void Repair_Man_Front_Walk_Stop();
    void Show_Repair_Man_Side();
    void Light_Hide_Show_Stop();
    void girlGetsBackIn();
    void Repair_Man_CalpJump_InEnd();
    void Start_Car_Sound_inEnd();
    void Stop_Car_Sound_inEnd();

    // GarageSteps.cpp
    void setTouchOn() override;
    void pickUp(const Carried& part, Point target);
    void drop();
    void letGo();
    void addHeadlightSteps();
    void offerHeadlightOnCar();
    void offerHeadlightInHand();
    void handHeadlightOver();
    void returnHeadlightToCar();
    void Repair_Man_Side_Walk();
    void Layer_FadeOut();
    void Repair_Man_Side_Walk_Stop();
    void takeHeadlightBack(const Carried& headlight);
    void returnHeadlightToHand();
    void fitHeadlight();

    // GarageCloseUp.cpp
    void addCloseUpSteps();
    void addRemoval(int step, const Ref<Sprite>& part, Point hand, std::optional<Point> nextHand);
    void addFitting(int step, const Ref<Sprite>& part, Point place);
    const Bulb* bulbOf(const Ref<Sprite>& part) const;
    void openCloseUp();
    void takeOut(const Ref<Sprite>& part);
    void throwAway(const Ref<Sprite>& part, std::optional<Point> nextHand);
    void putInLamp(const Ref<Sprite>& part);
    void offerOnTray(const Ref<Sprite>& part);
    void returnToTray(const Ref<Sprite>& part);
    void closeLamp();

    Ref<Garage_View_Common> GarageCommon;
    Ref<SkeletonAnimation> Car, Girl, ServiceCar;
    Ref<ParticleSystem> ExhaustParticles;
    Ref<Sprite> HeadlightBeam;

    /// The service car as loose parts, from which the mechanic can step down.
    Ref<Layer> ServiceCarLayer;
    Ref<SkeletonAnimation> FrontView, SideView;
    Ref<Sprite> HeadlightInHand;

    /// The customer's car as loose parts, from which the headlight can be taken.
    Ref<Layer> CarOnStand;
    Ref<Sprite> Headlight, BrakeLight, SideLight, DropProbe;

    Ref<Layer> CloseUpLayer, LampLayer;
    Bulb Bulb1, Bulb2;
    Ref<Sprite> Glass;

    EffectId carSoundId_ = 0;
};
