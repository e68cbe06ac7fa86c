/*
 * Builds the whole sky in the constructor: a backdrop, six clouds that cross it for ever, one
 * cloud that crosses once, and two particle systems. After that the actions run by themselves.
 */
#include "kit/SkyLayer.h"

#include "kit/Design.h"

namespace {

struct Crossing {
    float wait;
    float seconds;
};

constexpr Crossing Timetable[] = {{0, 20}, {1, 22}, {5, 20}, {10, 22}, {14, 20}, {20, 22}};

// Both ends are included: between(550, 750) draws from 201 values.
float between(int least, int most) { return static_cast<float>(least + randomBelow(most - least + 1)); }

}  // namespace

SkyLayer::SkyLayer() {
    setTouchEnabled(true);
    emptyTextureCache();
    Sky = addSprite(this, "Phase2_view1_sky.png", at(512, 580));

    const auto addCloud = [this] {
        return addSprite(this, numbered("phase1_view1_Cloud_%d.png", 1 + randomBelow(2)), Parked);
    };
    const auto crossFrom = [](float x, float seconds) {
        const Point start = at(x, between(550, 750));
        return sequence(place(start), moveTo(seconds, at(1500, between(650, 750))));
    };
    for (const auto [wait, seconds] : Timetable) {
        const Ref<Sprite> cloud = addCloud();
        // The wait is part of the loop and comes before every crossing, so {5, 20} makes a round
        // of 25 seconds. The heights are drawn once, when the chain is built, and each round
        // repeats them.
        cloud->run(forever(delay(wait), crossFrom(-200, seconds)));
    }
    // One more starts in view, so that the sky is not empty while the others come.
    const Ref<Sprite> cloud = addCloud();
    cloud->run(crossFrom(between(300, 600), 20));

    addParticles(this, "SkyParticle.plist", at(512, 600), {.scale = {1.2f, 1}});
    addParticles(this, "Cloud_Particle1.plist", at(1400, 600), {.scale = {1.2f, 1}});
}
