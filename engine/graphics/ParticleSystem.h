// A node that emits the particles of a property-list file, from the moment it is on stage. Its scale and rotation apply
// to the particles; its opacity does not. Once the last particle has gone it costs nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/ParticleRecipe.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"

namespace velkit {

class ParticleSystem : public Node {
public:
    static Ref<ParticleSystem> create(const std::string& file) { return std::make_shared<ParticleSystem>(file); }
    explicit ParticleSystem(const std::string& file);

    /// Drops the living particles and emits afresh.
    void restart();
    /// Emits no more; the living particles live out their lives.
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    std::size_t particleCount() const;

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// Only what is decided at birth: where a particle is and how it looks follow from its age when it is drawn.
    struct Particle {
        double birth;
        float life;
        Point origin, velocity;
        float size, angle, spin, swayPhase;
        Color color;
        float scale = 1;  // of a trailing particle: the system's scale in the world at its birth
    };

    struct Emitter {
        EmitterRecipe recipe;
        std::shared_ptr<Texture> texture;
        std::vector<Particle> particles;
        bool hasBurst = false;
        double nextBirth = 0;
    };

    void emitDue(Emitter& emitter);
    void emit(Emitter& emitter, double birth, float degrees);
    Quad quadOf(const Emitter& emitter, const Particle& particle, const Affine& toWorld) const;

    std::vector<Emitter> emitters_;
    double clock_ = 0;
    bool emitting_ = true;
};

}  // namespace velkit
