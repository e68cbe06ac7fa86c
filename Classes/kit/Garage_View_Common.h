// The garage that most levels are repaired in: a backdrop three screens wide with things to play with, a car lift with
// its two switches, and the mechanic. A level's garage adds it as a child and builds its own story on top.
#pragma once

#include "engine/scene/Menu.h"
#include "kit/MechanicIdle.h"

enum class LiftWay { Up, Down };

/// What a garage that uses the lift switch, as the parent of the backdrop, offers to it.
class LiftGarage {
public:
    /// What stands on the lift and moves with it. With nothing, the lift stays still and the switch does only what
    /// `liftSwitched` makes of it.
    virtual Ref<Node> liftLoad() const = 0;
    /// Called as the switch is pressed; the lift then moves for 2 s.
    virtual void liftSwitched(LiftWay way) = 0;

protected:
    ~LiftGarage() = default;
};

class Garage_View_Common : public Layer {
public:
    Garage_View_Common();

    static Ref<Garage_View_Common> create() { return std::make_shared<Garage_View_Common>(); }

    /// Rolls the shutter up, with its noise.
    void openShutter(float wait, float seconds = 2.5f);

    // The lift switch.

    /// Enables one switch at full opacity and dims the other.
    void offerSwitch(LiftWay way);
    /// For `SwitchPanelLayer` to run: it slides into reach, with its noise.
    static ActionPtr switchPanelComesIn();
    /// Where the hand blinks to point at a switch.
    Point handOnSwitch(LiftWay way) const;
    void Up_Down_Action(MenuItem& item);

    // The mechanic.

    /// Scripted reaction 1 to 18. Any other number only stops the idle cycle.
    void Task_Animation(int reaction);
    void jump_Animation();

    Ref<Layer> BackdropLayer;
    Ref<Sprite> GarageShutter;
    /// Stands well out on the floor; a garage that needs the room hides it.
    Ref<Sprite> WheelStand;
    Ref<Layer> LiftLayer;
    Ref<Layer> SwitchPanelLayer;
    Ref<Menu> UpSwitchMenu, DownSwitchMenu;
    Ref<MenuItem> UpSwitchItem, DownSwitchItem;
    Ref<Sprite> UpSwitchImage, DownSwitchImage;
    Ref<SkeletonAnimation> RepairManSkeleton;
    Ref<SkeletonAnimation> GarageBoy;
    /// To be stopped before a garage walks or turns the mechanic itself.
    Ref<MechanicIdle> IdleCycle;

    void touchesBegan(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;

private:
    void buildBackdrop();
    void buildLift();
    void buildSwitchPanel();
    void moveLift(LiftWay way, Node& load);

    std::vector<Ref<Sprite>> tools_, lamps_, backCylinders_, frontCylinders_, plates_;
    Ref<Sprite> chain_;
};
