// Level 2, the garage: the child throws the ruined tyre away and picks the matching tyre and rim from the rack.
#pragma once

#include <array>

#include "kit/Garage_View_Common.h"
#include "kit/StepSceneController.h"
#include "shell/LevelScene.h"

class Phase2_View2_GarageView : public LevelScene<Phase2_View2_GarageView, StepSceneController>, public LiftGarage {
public:
    Phase2_View2_GarageView();

private:
    struct Piece {
        Ref<Sprite> onRack;
        Ref<Sprite> dragged;
        /// Where the rack's place is on the screen while the view shows the rack.
        Point home;
    };

    /// The tyres, or the rims. The last piece is the one that matches the car.
    struct Shelf {
        int heldStep;
        int droppedStep;
        float rackScale;
        Point onWheel;
        const char* dropSound;
        Ref<Sprite> fitted;
        std::array<Piece, 3> pieces;
        bool isFitted = false;
    };

    // GarageLayout.cpp
    void buildCar();
    void buildRack();
    void stock(Shelf& shelf, const char* pictures, int z, std::array<Point, 3> homes);

    // GarageStory.cpp
    void carLimpsIn();
    void Start_Car_Damage_Sound();
    void Stop_Car_Entry();
    void Girl_Walk_Away();
    Ref<Node> liftLoad() const override { return CarLayer; }
    void liftSwitched(LiftWay way) override;
    void Remove_Tire_Indication();
    void Girl_Enter();
    void Complete_View();
    void View_Redirect();

    // GarageSteps.cpp
    void addSteps();
    void addRackSteps(Shelf& shelf, Piece& piece);
    void takeTyreOff();
    void throwTyreAway();
    void Move_To_Parts_FirstTime();
    void Tires_Wheels_Indication();
    void panTo(float backdropX, float seconds, float wait = 0);
    void pickUp(Piece& piece);
    void Start_Intersection() { isDropArmed_ = true; }
    void letGo();
    void drop(Shelf& shelf, Piece& piece);
    void refuse(Piece& piece);
    void fit(Shelf& shelf, Piece& piece);
    void Move_BackFrom_WheelParts();
    bool isWheelWhole() const { return tyres_.isFitted && rims_.isFitted; }
    void setTouchOn() override;

    Ref<Garage_View_Common> GarageCommon;
    Ref<HintAnimation> HandLayer;  // `HintLayer`, with the ring, moves with the car
    Ref<SkeletonAnimation> Girl, Car;

    Ref<Layer> CarLayer;
    Ref<Sprite> GirlsHand, GirlInCar, CarBody, RearWheel, DamagedTyre, WholeWheel;
    Ref<ParticleSystem> ExhaustParticles;

    Shelf tyres_, rims_;
    Piece* picked_ = nullptr;
    bool isDropArmed_ = false;
};
