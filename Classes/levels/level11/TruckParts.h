// What level 11 adds to the works truck: the crane's pictures and hook, and a shadow under every vehicle.
#pragma once

#include "kit/Yards.h"

inline std::string cranePicture(int part) { return numbered("ph11_crane_car_part_%d.png", part); }

/// How far the street and the road repair lay the chassis out from where the building site has it.
inline constexpr Point StreetShift{259, 50};

/// `shift` is in plain design units.
Chassis addShadowedChassis(Parent layer, Point shift = {});

struct Hook {
    Ref<Sprite> holder;
    /// Hangs from the holder, and starts swung back against the bumper.
    Ref<Sprite> cable;
    Ref<Sprite> end;
};

Hook addHook(Parent parent, Point position);

// The rigs, each with its shadow.
Ref<SkeletonAnimation> addCementTruck(Parent parent, Point position, const Look& look = {});
Ref<SkeletonAnimation> addCrane(Parent parent, Point position, const Look& look = {});
Ref<SkeletonAnimation> addDustTruck(Parent parent, Point position, const Look& look = {});
