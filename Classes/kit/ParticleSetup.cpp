/*
 * A request is only stored here; a one-shot timer reads it later and picks the sound and particle
 * file. The large burst ignores the stored point.
 */
#include "kit/ParticleSetup.h"

#include "kit/Design.h"
#include "kit/ScriptedActions.h"

void ParticleSetup::ResetParticle(bool big, Point point, float wait) {
    isBig_ = big;
    point_ = point;
    scheduleOnce(&ParticleSetup::ResetTimer, wait);
}

void ParticleSetup::ResetTimer() {
    if (isBig_) {
        playSound("particle 2.mp3");
        addParticles(this, "PhaseCompleteParticle.plist", at(512, 768), {.z = 9990});
    } else {
        playSound("particle 1.mp3");
        addParticles(this, "eventPartical1.plist", point_, {.z = 10000});
    }
}
