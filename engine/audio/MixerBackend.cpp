/*
 * Plays effects on SDL_mixer channels at full volume and shapes them in callbacks with gains from
 * the shared model. `startEffect` and `stopEffect` record their events at `mixed_`, `applyGains`
 * scales each channel's samples, and `limit` then treats the whole mix and moves the clock on.
 * That clock stands still until `startLimiting` has registered `limit`, so sounds and music call
 * it before they start. `voices_` is the caller's view of the channels, while `heard_` is the
 * mixer thread's.
 */
#include "engine/audio/MixerBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace velkit {
namespace {

constexpr int LoopForever = -1;
constexpr int AllChannels = -1;
constexpr int FrameBytes = MixChannels * sizeof(float);
/// A stopped channel is halted once its fade is surely over, with room for the blocks queued ahead.
constexpr int HaltMargin = 60;

int millisecondsIn(Frames frames) { return static_cast<int>(frames * 1000 / MixRate); }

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

MixerBackend::~MixerBackend() {
    if (!device_.isOpen()) return;
    // The callbacks hold a pointer to this object, so they must be gone before its members are
    // destroyed.
    Mix_HaltChannel(AllChannels);  // which also drops the channels' effects
    if (isLimiting_) Mix_UnregisterEffect(MIX_CHANNEL_POST, limit);
    Mix_HaltMusic();
}

bool MixerBackend::startEffect(EffectId id, const std::string& path, bool loops, Part part) {
    const Samples samples = samplesOf(path);
    if (!samples) return false;
    startLimiting();

    const int channel = freeChannel();
    voices_[channel] = {id, samples};
    {
        const std::lock_guard lock(mutex_);
        gains_.forgetEnded(mixed_);
        // `alen` counts bytes: at 8 bytes a frame, 384000 bytes are 48000 frames, or one second.
        gains_.start(id, part, mixed_, loops ? Endless : samples->alen / FrameBytes);
        heard_.resize(voices_.size());
        offsets_.resize(voices_.size());
        heard_[channel] = id;
    }
    Mix_Volume(channel, MIX_MAX_VOLUME);  // the gain model has the volumes
    // Registered before the channel plays, so that the first block already has its gains.
    Mix_RegisterEffect(channel, applyGains, nullptr, this);
    if (Mix_PlayChannel(channel, samples.get(), loops ? LoopForever : 0) == channel) return true;
    Mix_UnregisterAllEffects(channel);  // or the next sound on it would have its gains twice
    return false;
}

void MixerBackend::stopEffect(EffectId id, std::int64_t fadeFrames) {
    const int channel = channelOf(id);
    if (channel < 0) return;
    // Makes `isPlaying` false at once. `heard_` keeps the id, so `applyGains` can still find the
    // sound and fade it.
    voices_[channel].id = 0;
    {
        const std::lock_guard lock(mutex_);
        gains_.stop(id, mixed_, fadeFrames);
    }
    // A fade of 960 frames is 20 ms, so the channel is halted after 80 ms. Until then it counts as
    // busy and `freeChannel` passes it over.
    Mix_ExpireChannel(channel, millisecondsIn(fadeFrames) + HaltMargin);
}

bool MixerBackend::startMusic(const std::string& path) {
    startLimiting();
    music_ = files_.stream(path);
    return music_.loop();
}

void MixerBackend::setVolumes(float effects, float music) {
    float musicGain = 0;
    {
        const std::lock_guard lock(mutex_);
        gains_.setVolumes(effects, music, mixed_);
        // The ramp begins at this very frame, so this is still the old volume; `limit` brings in
        // the new one over the following blocks.
        musicGain = gains_.musicGain(mixed_);
    }
    Mix_VolumeMusic(static_cast<int>(std::lround(musicGain * MIX_MAX_VOLUME)));
}

std::size_t MixerBackend::cachedBytes() const {
    std::size_t total = 0;
    for (const Decoded& sound : cache_) total += sound.samples->alen;
    return total;
}

float MixerBackend::highestPeak() const {
    const std::lock_guard lock(mutex_);
    return limiter_.highestPeak();
}

MixerBackend::Samples MixerBackend::samplesOf(const std::string& path) {
    if (const auto cached = std::ranges::find(cache_, path, &Decoded::path); cached != cache_.end()) {
        cache_.splice(cache_.begin(), cache_, cached);
        return cached->samples;
    }
    const Samples samples = files_.decode(path);
    if (!samples) return nullptr;
    // A sound larger than the whole limit is dropped again at once, yet still returned, because
    // `samples` shares ownership of it.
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
    // Takes the new total, not the number to add, which keeps the mixer's channels in step with
    // the indices of `voices_`.
    Mix_AllocateChannels(count + 1);
    return count;
}

int MixerBackend::channelOf(EffectId id) const {
    if (id == 0) return -1;
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    const int channel = voice - voices_.begin();
    // A voice keeps its id after its sound has run out, so the mixer must confirm that the channel
    // still plays.
    return voice != voices_.end() && Mix_Playing(channel) ? channel : -1;
}

void MixerBackend::startLimiting() {
    if (isLimiting_) return;
    // If registering fails, the flag stays false and the next start tries again.
    isLimiting_ = Mix_RegisterEffect(MIX_CHANNEL_POST, limit, nullptr, this) != 0;
}

void MixerBackend::applyGains(int channel, void* stream, int bytes, void* self) {
    auto& backend = *static_cast<MixerBackend*>(self);
    auto* samples = static_cast<float*>(stream);
    const int frames = bytes / FrameBytes;
    {
        const std::lock_guard lock(backend.mutex_);
        if (channel >= std::ssize(backend.heard_)) return;
        backend.scratch_.resize(frames);
        backend.gains_.gainsOf(backend.heard_[channel], backend.mixed_ + backend.offsets_[channel], frames,
                               backend.scratch_.data());
        // A block may reach a channel in pieces, as when a loop wraps: after 300 frames of 1024,
        // the next call asks for gains from frame 300 on.
        backend.offsets_[channel] += frames;
    }
    // `scratch_` can be read without the lock because this callback alone uses it.
    for (int i = 0; i < frames; ++i) {
        samples[2 * i] *= backend.scratch_[i];
        samples[2 * i + 1] *= backend.scratch_[i];
    }
}

void MixerBackend::limit(int, void* stream, int bytes, void* self) {
    auto& backend = *static_cast<MixerBackend*>(self);
    const int frames = bytes / FrameBytes;
    float musicGain = 0;
    {
        const std::lock_guard lock(backend.mutex_);
        backend.limiter_.process(static_cast<float*>(stream), frames);
        backend.mixed_ += frames;
        // The offsets count from `mixed_`, so they return to 0 whenever it moves on.
        std::ranges::fill(backend.offsets_, 0);
        // This is the gain for the block to come, asked for before it is known whether a line
        // starts there; `GainModel::start` winds the duck back if one does.
        musicGain = backend.gains_.musicGain(backend.mixed_);
    }
    Mix_VolumeMusic(static_cast<int>(std::lround(musicGain * MIX_MAX_VOLUME)));
}

}  // namespace velkit
