/*
 * Plays effects as mere end times on the clock. startEffect gets a sound's length from
 * millisecondsOf, which decodes a file once, and stores when it will end; isPlaying compares that
 * with the clock. Starts, stops and volume changes also go to gains_, timed in frames.
 */
#include "engine/audio/SilentBackend.h"

#include <limits>

#include "engine/platform/Clock.h"

namespace velkit {

// Multiplying before dividing keeps the part of a second: 250 ms gives 12000 frames at 48 kHz.
Frames SilentBackend::now() { return Clock::milliseconds() * MixRate / 1000; }

bool SilentBackend::startEffect(EffectId id, const std::string& path, bool loops, Part part) {
    const std::int64_t length = millisecondsOf(path);
    if (length <= 0) return false;

    const std::int64_t now = Clock::milliseconds();
    std::erase_if(endTimes_, [now](const auto& effect) { return effect.second <= now; });
    // At 5000 ms a sound of 1200 ms gets 6200, and from that millisecond on it counts as ended.
    endTimes_[id] = loops ? std::numeric_limits<std::int64_t>::max() : now + length;
    gains_.forgetEnded(this->now());
    gains_.start(id, part, this->now(), loops ? Endless : length * MixRate / 1000);
    keep({.kind = Call::Start, .at = this->now(), .id = id, .path = path, .loops = loops, .part = part});
    return true;
}

bool SilentBackend::isPlaying(EffectId id) const {
    const auto effect = endTimes_.find(id);
    return effect != endTimes_.end() && Clock::milliseconds() < effect->second;
}

void SilentBackend::stopEffect(EffectId id, std::int64_t fadeFrames) {
    // The id goes at once, so isPlaying is false even if a fade was asked for.
    if (!endTimes_.erase(id)) return;
    gains_.stop(id, now(), fadeFrames);
    keep({.kind = Call::Stop, .at = now(), .id = id, .fade = fadeFrames});
}

bool SilentBackend::startMusic(const std::string& path) {
    if (!device_) device_.emplace("dummy");
    // Judged on a worker, as the mixer does; a twin that keeps its calls waits for the verdict, so that the same
    // calls always give the same record.
    const MusicStream music = files_.stream(path);
    // Unless calls are kept, a verdict still to come counts as success.
    if (!music || (keepsCalls_ && !music.verdict().get())) return false;
    keep({.kind = Call::Music, .at = now(), .path = path});
    return true;
}

void SilentBackend::setVolumes(float effects, float music) {
    gains_.setVolumes(effects, music, now());
    keep({.kind = Call::Volumes, .at = now(), .effects = effects, .music = music});
}

void SilentBackend::keep(Call call) {
    if (keepsCalls_) calls_.push_back(std::move(call));
}

std::int64_t SilentBackend::millisecondsOf(const std::string& path) {
    // A refused file keeps the 0, so it is not decoded again and startEffect turns it down.
    const auto [entry, isNew] = lengths_.try_emplace(path, 0);
    if (isNew) {
        if (!device_) device_.emplace("dummy");
        if (const auto samples = files_.decode(path)) entry->second = SoundFiles::millisecondsOf(*samples);
    }
    return entry->second;
}

}  // namespace velkit
