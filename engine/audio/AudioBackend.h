// What `Audio` needs from whatever makes the sound: the real mixer or its silent twin.
#pragma once

#include <cstdint>
#include <string>

namespace velkit {

/// Names one playing of an effect. Ids are not used again, and 0 is none.
using EffectId = unsigned;

/// What a sound is to the mix: a spoken line comes first, and everything else steps back while it speaks.
enum class Part { Voice, Effect };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// False if the file is missing or damaged. It is then ready to start at once.
    virtual bool canPlay(const std::string& path) = 0;
    /// False if the file is missing or damaged. `part` is a voice or an effect.
    virtual bool startEffect(EffectId id, const std::string& path, bool loops, Part part) = 0;
    /// False from the moment it is stopped, even while it fades.
    virtual bool isPlaying(EffectId id) const = 0;
    /// Fades it out over `fadeFrames` frames of the mix (see Gains.h). Harmless if the effect is over.
    virtual void stopEffect(EffectId id, std::int64_t fadeFrames) = 0;
    /// Loops the file in place of any earlier music. False if it is missing or damaged.
    virtual bool startMusic(const std::string& path) = 0;
    virtual void setVolumes(float effects, float music) = 0;
};

}  // namespace velkit
