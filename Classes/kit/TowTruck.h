// The tow truck with the crane. The rope and hook of its rig are hidden; in their place a scene may hang two pictures
// from the crane's tip, which the child can then drag about.
#pragma once

#include "kit/Design.h"
#include "kit/SkeletonSprite.h"

class TowTruck : public SkeletonAnimation {
public:
    /// It is driving. A scene places it with `add`.
    TowTruck();

    static Ref<TowTruck> create() { return std::make_shared<TowTruck>(); }

    /// How the rope and the hook hang, in the truck's units.
    struct Tackle {
        float ropeScale = 0.3f;
        float ropeRotation = -90;
        float hookDrop = 135;  ///< below the crane's tip
        Scale hookScale = 1.1f;
    };

    /// Makes `RopeSprite` and `PulleySprite`. Both follow the crane.
    void hangHook(const Tackle& tackle);
    /// Takes the hook to a point of the screen, where it stays whatever the crane does, and stretches the rope to it.
    void pullHookTo(Point onScreen);
    /// Swaps the two pictures for the rig's own rope and hook, which hold a car in "Car_Up" and while driving.
    void showOwnHook();

    Ref<SkeletonSprite> RopeSprite;
    Ref<SkeletonSprite> PulleySprite;

private:
    Ref<SkeletonSprite> hang(const std::string& file, Point offset, const Look& look);
};
