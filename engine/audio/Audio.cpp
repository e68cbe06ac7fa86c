#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/SilentBackend.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Immortal.h"
#include "engine/platform/Log.h"

namespace velkit {

Audio::Audio() { reset(); }

Audio& Audio::shared() {
    static Immortal<Audio> audio;
    return audio.value;
}

void Audio::reset(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<SilentBackend>();
    effects_.clear();
    effectsVolume_ = musicVolume_ = 1;
}

EffectId Audio::start(const std::string& file, Event kind) {
    std::erase_if(effects_, [this](const auto& effect) { return !isPlaying(effect.first); });

    const EffectId id = ++lastId_;
    tell(kind, file);
    if (!backend_->startEffect(id, Assets::pathOf(file), kind == Event::Loop)) {
        reportMissing("sound", file);
        return 0;
    }
    effects_[id] = file;
    return id;
}

void Audio::stopEffect(EffectId id) {
    const auto effect = effects_.extract(id);
    if (!effect || !isPlaying(id)) return;
    backend_->stopEffect(id);
    tell(Event::Stop, effect.mapped());
}

void Audio::stopAllEffects() {
    while (!effects_.empty()) stopEffect(effects_.begin()->first);
}

void Audio::playMusic(const std::string& file) {
    tell(Event::Music, file);
    if (!backend_->startMusic(Assets::pathOf(file))) reportMissing("sound", file);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.f, 1.f);
    backend_->setVolumes(effectsVolume_, musicVolume_);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    backend_->setVolumes(effectsVolume_, musicVolume_);
}

void Audio::tell(Event event, const std::string& file) const {
    if (listener_) listener_(event, file);
}

}  // namespace velkit
