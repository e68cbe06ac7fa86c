// What levels 10 and 11 both build their views of: the yards, the farm's trees and birds, and the works truck as loose
// pictures.
#pragma once

#include <span>

#include "kit/Design.h"

/// The sky ends well above the bottom of the screen, and while two views cross-fade neither is opaque.
void addBareGround(Node& scene);
void addBackground(Parent view, const char* file, const char* widePhoneFile, int z = 0);

// ---- The farm

void addFarmTrees(Parent view);
/// The points are in plain design units.
void addHenFood(Parent view, std::span<const Point> grains);
/// The background and the trees.
void addFarmyard(Parent view);

struct Bird {
    const char* rig;
    const char* idle;
};

inline constexpr Bird RoosterRig{"Rooster_Front_Side_Exp", "Ideal_EB"};
inline constexpr Bird FrontHenRig{"front_hen_front", "idle"};
inline constexpr Bird SideHenRig{"side hen", "IDAL"};

Ref<SkeletonAnimation> addBird(Parent view, Bird bird, Point position, float scale);

struct Flock {
    Ref<SkeletonAnimation> rooster, frontHen, sideHen, nearSideHen;
};

/// The birds at their food, by the farmyard's hen house.
Flock addFlock(Parent view);

// ---- The works truck

struct Chassis {
    Ref<Sprite> driver, cab;
    std::vector<Ref<Sprite>> wheels;
};

/// `shift` is in plain design units.
Chassis addChassis(Parent layer, Point shift = {});

struct MixerParts {
    Ref<Sprite> rearStand, drum, frontStand, funnel;
};

MixerParts addMixerParts(Parent layer);

/// Where the mixer drives: far enough right for its chute to be on the screen.
inline constexpr Point MixerOnTheRoad{385, 200};

Ref<ParticleSystem> addSmoke(Parent vehicle, Point stack, const char* file = "ChimniParticle.plist");
