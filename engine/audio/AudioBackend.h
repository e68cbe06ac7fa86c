// What `Audio` needs from whatever makes the sound: the real mixer or its silent twin.
#pragma once

#include <string>

namespace velkit {

/// Names one playing of an effect. Ids are not used again, and 0 is none.
using EffectId = unsigned;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// False if the file is missing or damaged.
    virtual bool startEffect(EffectId id, const std::string& path, bool loops) = 0;
    virtual bool isPlaying(EffectId id) const = 0;
    /// Harmless if the effect is over.
    virtual void stopEffect(EffectId id) = 0;
    /// Loops the file in place of any earlier music. False if it is missing or damaged.
    virtual bool startMusic(const std::string& path) = 0;
    virtual void setVolumes(float effects, float music) = 0;
};

}  // namespace velkit
