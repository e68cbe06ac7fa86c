// The mixer's silent twin. It knows how long each sound is, so it can tell one that ended from one that was cut.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SoundFile.h"

namespace velkit {

class SilentBackend final : public AudioBackend {
public:
    bool startEffect(EffectId id, const std::string& path, bool loops) override;
    bool isPlaying(EffectId id) const override;
    void stopEffect(EffectId id) override { endTimes_.erase(id); }
    bool startMusic(const std::string& path) override { return millisecondsOf(path) > 0; }
    void setVolumes(float, float) override {}

private:
    /// As the mixer would play the file: 0 or less if it would refuse it.
    std::int64_t millisecondsOf(const std::string& path);

    std::optional<MixerDevice> device_;
    SoundFiles files_;
    std::map<std::string, std::int64_t> lengths_;
    std::map<EffectId, std::int64_t> endTimes_;
};

}  // namespace velkit
