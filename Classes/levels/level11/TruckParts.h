// The works truck as loose pictures, as the building site, the street and the road repair each put it together.
#pragma once

#include "kit/Design.h"

inline std::string cranePicture(int part) { return numbered("ph11_crane_car_part_%d.png", part); }

struct Chassis {
    Ref<Sprite> cab;
    std::vector<Ref<Sprite>> wheels;
};

/// How far the street and the road repair lay the chassis out from where the building site has it.
inline constexpr Point StreetShift{259, 50};

/// `shift` is in plain design units.
Chassis addChassis(const Ref<Layer>& layer, Point shift = {});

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
