// The audible backend. Music is streamed; effects are decoded whole and kept in a cache of bounded size.
// Every sound passes through the shared gain model on its way into the mix, and a limiter guards the output.
#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Gains.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SoundFile.h"

namespace velkit {

class MixerBackend final : public AudioBackend {
public:
    /// About a minute and a half of sound.
    static constexpr std::size_t DefaultCacheBytes = 32 << 20;

    /// Null, with a line in the log, if there is no sound device.
    static std::unique_ptr<MixerBackend> open(std::size_t cacheBytes = DefaultCacheBytes);

    explicit MixerBackend(std::size_t cacheBytes) : cacheLimit_(cacheBytes) {}
    ~MixerBackend() override;

    bool canPlay(const std::string& path) override { return samplesOf(path) != nullptr; }
    bool startEffect(EffectId id, const std::string& path, bool loops, Part part) override;
    bool isPlaying(EffectId id) const override { return channelOf(id) >= 0; }
    void stopEffect(EffectId id, std::int64_t fadeFrames) override;
    bool startMusic(const std::string& path) override;
    void setVolumes(float effects, float music) override;

    std::size_t cachedBytes() const;
    /// The highest peak that reached the limiter, as a ratio to full scale.
    float highestPeak() const;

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
    /// -1 unless the effect is playing and not stopped.
    int channelOf(EffectId id) const;
    void startLimiting();

    // On the mixer's thread.
    static void applyGains(int channel, void* stream, int bytes, void* self);
    static void limit(int channel, void* stream, int bytes, void* self);

    MixerDevice device_{nullptr};
    SoundFiles files_;
    std::size_t cacheLimit_;
    std::list<Decoded> cache_;   ///< last used first
    std::vector<Voice> voices_;  ///< by mixer channel
    MusicStream music_;
    bool isLimiting_ = false;

    // Shared with the mixer's thread. Never call the mixer while holding the lock: the mixer holds its own.
    mutable std::mutex mutex_;
    GainModel gains_;
    Limiter limiter_;
    Frames mixed_ = 0;             ///< the frames mixed so far: the gain model's clock
    std::vector<EffectId> heard_;  ///< by channel, for as long as it may be heard, fading included
    std::vector<int> offsets_;     ///< by channel, the frames of the block being mixed that it has had
    std::vector<float> scratch_;
};

}  // namespace velkit
