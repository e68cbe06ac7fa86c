// The reward: a burst of particles with its sound, small at a point or large from the top of the screen.
#pragma once

#include "kit/Engine.h"

class ParticleSetup : public Layer {
public:
    static Ref<ParticleSetup> create() { return std::make_shared<ParticleSetup>(); }

    /// One burst is pending at most: a second call changes its kind and place, but not its moment.
    void ResetParticle(bool big, Point point, float wait);

private:
    void ResetTimer();

    bool isBig_ = false;
    Point point_;
};
