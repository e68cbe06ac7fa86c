// The audible backend. Music is streamed; effects are decoded whole and kept in a cache of bounded size.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SoundFile.h"

namespace velkit {

class MixerBackend final : public AudioBackend {
public:
    /// About three minutes of sound.
    static constexpr std::size_t DefaultCacheBytes = 32 << 20;

    /// Null, with a line in the log, if there is no sound device.
    static std::unique_ptr<MixerBackend> open(std::size_t cacheBytes = DefaultCacheBytes);

    explicit MixerBackend(std::size_t cacheBytes) : cacheLimit_(cacheBytes) {}

    bool startEffect(EffectId id, const std::string& path, bool loops) override;
    bool isPlaying(EffectId id) const override { return channelOf(id) >= 0; }
    void stopEffect(EffectId id) override;
    bool startMusic(const std::string& path) override;
    void setVolumes(float effects, float music) override;

    std::size_t cachedBytes() const;

private:
    using Samples = std::shared_ptr<Mix_Chunk>;

    struct Decoded {
        std::string path;
        Samples samples;
    };

    /// Holds its samples, so that the cache may drop a sound that still plays.
    struct Voice {
        EffectId id = 0;
        Samples samples;
    };

    Samples samplesOf(const std::string& path);
    int freeChannel();
    /// -1 unless the effect is playing.
    int channelOf(EffectId id) const;

    MixerDevice device_{nullptr};
    SoundFiles files_;
    std::size_t cacheLimit_;
    std::list<Decoded> cache_;   ///< last used first
    std::vector<Voice> voices_;  ///< by mixer channel
    MusicStream music_;
    int effectsVolume_ = MIX_MAX_VOLUME;
};

}  // namespace velkit
