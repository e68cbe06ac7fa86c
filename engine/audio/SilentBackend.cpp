#include "engine/audio/SilentBackend.h"

#include <limits>

#include "engine/platform/Clock.h"

namespace velkit {

bool SilentBackend::startEffect(EffectId id, const std::string& path, bool loops) {
    const std::int64_t length = millisecondsOf(path);
    if (length <= 0) return false;

    const std::int64_t now = Clock::milliseconds();
    std::erase_if(endTimes_, [now](const auto& effect) { return effect.second <= now; });
    endTimes_[id] = loops ? std::numeric_limits<std::int64_t>::max() : now + length;
    return true;
}

bool SilentBackend::isPlaying(EffectId id) const {
    const auto effect = endTimes_.find(id);
    return effect != endTimes_.end() && Clock::milliseconds() < effect->second;
}

std::int64_t SilentBackend::millisecondsOf(const std::string& path) {
    const auto [entry, isNew] = lengths_.try_emplace(path, 0);
    if (isNew) {
        if (!device_) device_.emplace("dummy");
        if (const auto samples = files_.decode(path)) entry->second = SoundFiles::millisecondsOf(*samples);
    }
    return entry->second;
}

}  // namespace velkit
