#include "engine/audio/MixerBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace velkit {
namespace {

constexpr int Forever = -1;
constexpr int AllChannels = -1;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::open(std::size_t cacheBytes) {
    auto backend = std::make_unique<MixerBackend>(cacheBytes);
    if (!backend->device_.isOpen()) {
        logError("No sound: %s", Mix_GetError());
        return nullptr;
    }
    backend->setVolumes(1, 1);
    return backend;
}

bool MixerBackend::startEffect(EffectId id, const std::string& path, bool loops) {
    const Samples samples = samplesOf(path);
    if (!samples) return false;

    const int channel = freeChannel();
    voices_[channel] = {id, samples};
    Mix_Volume(channel, effectsVolume_);
    return Mix_PlayChannel(channel, samples.get(), loops ? Forever : 0) == channel;
}

void MixerBackend::stopEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

bool MixerBackend::startMusic(const std::string& path) {
    music_ = files_.stream(path);
    return music_ && Mix_PlayMusic(music_.get(), Forever) == 0;
}

void MixerBackend::setVolumes(float effects, float music) {
    effectsVolume_ = mixerVolume(effects);
    Mix_Volume(AllChannels, effectsVolume_);
    Mix_VolumeMusic(mixerVolume(music));
}

std::size_t MixerBackend::cachedBytes() const {
    std::size_t total = 0;
    for (const Decoded& sound : cache_) total += sound.samples->alen;
    return total;
}

MixerBackend::Samples MixerBackend::samplesOf(const std::string& path) {
    if (const auto cached = std::ranges::find(cache_, path, &Decoded::path); cached != cache_.end()) {
        cache_.splice(cache_.begin(), cache_, cached);
        return cached->samples;
    }
    const Samples samples = files_.decode(path);
    if (!samples) return nullptr;
    cache_.push_front({path, samples});
    while (cachedBytes() > cacheLimit_) cache_.pop_back();
    return samples;
}

/// Adds a channel when all are busy, so that no sound ever starves another.
int MixerBackend::freeChannel() {
    const int count = std::ssize(voices_);
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    voices_.emplace_back();
    Mix_AllocateChannels(count + 1);
    return count;
}

int MixerBackend::channelOf(EffectId id) const {
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    const int channel = voice - voices_.begin();
    return voice != voices_.end() && Mix_Playing(channel) ? channel : -1;
}

}  // namespace velkit
