/*
 * Simulates and draws the emitters of a particle file. Each update advances the clock, gives birth
 * to the particles that are due and drops those whose life is over; drawing computes a particle's
 * place, size and opacity from its age, so nothing in it changes after birth. Trailing particles
 * are fixed in world space when born, the others follow the node. Once nothing is emitting or
 * alive the updates stop, until a restart.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>

#include "engine/graphics/TextureCache.h"
#include "engine/platform/Random.h"

namespace velkit {
namespace {

constexpr float SwayRadiansPerSecond = 2.2f;

float pick(Spread spread) { return std::lerp(spread.low, spread.high, particleRandom()); }

/// Rises from 0 to 1 over `span`, and stays there.
float ramp(float value, float span) { return value < span ? value / span : 1; }

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) {
    for (EmitterRecipe& recipe : loadParticleFile(file)) {
        auto texture = TextureCache::shared().get(recipe.picture);
        emitters_.push_back({std::move(recipe), std::move(texture)});
    }
    restart();
}

void ParticleSystem::restart() {
    for (Emitter& emitter : emitters_) {
        emitter.particles.clear();
        emitter.hasBurst = false;
        // Births before time zero: a head start of 3 at rate 2 makes the first update create six
        // from -3 to -0.5, already part of the way through their lives.
        emitter.nextBirth = -emitter.recipe.headStart;
    }
    clock_ = 0;
    emitting_ = true;
    setUpdating(true);
}

std::size_t ParticleSystem::particleCount() const {
    std::size_t count = 0;
    for (const Emitter& emitter : emitters_) count += emitter.particles.size();
    return count;
}

void ParticleSystem::update(float seconds) {
    clock_ += seconds;
    for (Emitter& emitter : emitters_) {
        if (emitting_) emitDue(emitter);
        // After the births, so that particles of the head start that have already outlived their
        // life are never drawn.
        std::erase_if(emitter.particles, [&](const Particle& each) { return clock_ - each.birth >= each.life; });
    }
    // Judged after the births, so the update that passes the duration still makes those due before
    // it.
    emitting_ = emitting_ && std::ranges::any_of(emitters_, [&](const Emitter& emitter) {
                    return emitter.recipe.rate > 0 && clock_ < emitter.recipe.duration;
                });
    if (emitting_ || particleCount() > 0) return;

    // The game leaves its spent bursts in the scene.
    for (Emitter& emitter : emitters_) emitter.particles.shrink_to_fit();
    setUpdating(false);
}

void ParticleSystem::emitDue(Emitter& emitter) {
    const EmitterRecipe& recipe = emitter.recipe;
    if (!emitter.hasBurst) {
        // Each takes its own slice of the fan, or a small burst would often come out lopsided.
        const float slice = (recipe.heading.high - recipe.heading.low) / recipe.burst;
        // Headings 0 to 360 with a burst of 4 give slices of 90 degrees, and the third particle
        // lands between 180 and 270.
        for (int i = 0; i < recipe.burst; ++i) emit(emitter, 0, recipe.heading.low + slice * (i + particleRandom()));
        emitter.hasBurst = true;
    }
    // Each birth keeps its exact time, so a slow frame does not bunch them: rate 8 and a first
    // step of half a second give 0, 0.125, 0.25 and 0.375, and leave 0.5 for later.
    for (; recipe.rate > 0 && emitter.nextBirth < std::min<double>(clock_, recipe.duration);
         emitter.nextBirth += 1.0 / recipe.rate) {
        emit(emitter, emitter.nextBirth, pick(recipe.heading));
    }
}

void ParticleSystem::emit(Emitter& emitter, double birth, float degrees) {
    const EmitterRecipe& recipe = emitter.recipe;
    const float heading = degrees / DegreesPerRadian;
    Particle particle{.birth = birth,
                      .life = pick(recipe.life),
                      .origin = {pick(recipe.x), pick(recipe.y)},
                      .velocity = Point{std::sin(heading), std::cos(heading)} * pick(recipe.speed),
                      .size = pick(recipe.size),
                      .angle = pick(recipe.angle),
                      .spin = pick(recipe.spin),
                      .swayPhase = pick({0, 2 * std::numbers::pi_v<float>}),
                      .color = recipe.colors[static_cast<std::size_t>(particleRandom() * recipe.colors.size())]};
    if (recipe.trails) {
        const Affine world = worldTransform();
        particle.velocity = world.apply(particle.velocity) - world.apply(Point{});
        particle.origin = world.apply(particle.origin);
        // The square root of the change in area: a node scaled by 2 and 0.5 gives 1.
        particle.scale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));
    }
    emitter.particles.push_back(particle);
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    for (const Emitter& emitter : emitters_) {
        if (emitter.particles.empty()) continue;
        // Trailing particles are in the screen's space already; what remains is the view of a canvas, if any.
        const Affine space = emitter.recipe.trails ? toWorld * worldTransform().inverse().value_or(Affine{}) : toWorld;
        for (const Particle& particle : emitter.particles) {
            renderer.draw(emitter.texture, quadOf(emitter, particle, space));
        }
    }
}

Quad ParticleSystem::quadOf(const Emitter& emitter, const Particle& particle, const Affine& toWorld) const {
    const EmitterRecipe& recipe = emitter.recipe;
    const auto age = static_cast<float>(clock_ - particle.birth);
    const float lived = age / particle.life;

    // The seconds of undamped flight that would carry it as far, and how far a unit of gravity has drawn it.
    const float flight = recipe.drag > 0 ? -std::expm1(-recipe.drag * age) / recipe.drag : age;
    // Drag 1 at age 1 gives a flight of 0.632 and a fall of 0.368, against 1 and 0.5 without drag.
    const float fall = recipe.drag > 0 ? (age - flight) / recipe.drag : age * age / 2;
    const float swing = std::sin(particle.swayPhase + SwayRadiansPerSecond * age) - std::sin(particle.swayPhase);
    const Point drift{recipe.sway * swing, -recipe.gravity * fall};
    // For trailing particles emit() has already scaled the velocity, while gravity and sway are
    // scaled here.
    const Point position = particle.origin + particle.velocity * flight + drift * particle.scale;

    const Size picture = emitter.texture->size();
    const float width = particle.size * particle.scale * std::lerp(1.f, recipe.growth, lived);
    // Size 10 with growth 3 is 20 wide at half its life, so a picture 40 wide is scaled by 0.5.
    // The floor of 1 avoids a division by zero.
    const float scale = width / std::max(picture.width, 1.f);
    // A span of 0 means no fade, since ramp() then gives 1 without dividing. With fadeIn 0.25, an
    // eighth of the life gives half the opacity.
    const float opacity = recipe.opacity * ramp(lived, recipe.fadeIn) * ramp(1 - lived, recipe.fadeOut);

    Color tint = particle.color;
    tint.a = static_cast<std::uint8_t>(255 * std::clamp(opacity, 0.f, 1.f));
    return {.source = emitter.texture->bounds(),
            .box = Rect::around({}, picture),
            .toWorld = toWorld * Affine::placing(position, particle.angle + particle.spin * age, scale, scale),
            .tint = tint};
}

}  // namespace velkit
