// What a particle file says: a list of emitters, drawn in order. assets/particles/README.md describes the keys.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace velkit {

/// Each particle takes a value of its own between the two ends.
struct Spread {
    float low = 0;
    float high = 0;
};

struct EmitterRecipe {
    std::string picture;
    std::vector<Color> colors{White};

    float burst = 0;
    float rate = 0;
    float duration = INFINITY;
    float headStart = 0;
    bool trails = false;

    Spread life{1, 1};
    Spread x, y;
    Spread heading{0, 360};
    Spread speed;
    float drag = 0;
    float gravity = 0;
    float sway = 0;

    Spread size{32, 32};
    float growth = 1;
    Spread angle, spin;
    float opacity = 1;
    float fadeIn = 0;
    float fadeOut = 0;
};

/// A missing or damaged file is reported, and has no emitters.
std::vector<EmitterRecipe> loadParticleFile(const std::string& file);

}  // namespace velkit
