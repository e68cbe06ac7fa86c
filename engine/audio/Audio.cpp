#include "engine/audio/Audio.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/Gains.h"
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

void Audio::readVoices(const std::string& table) {
    voices_.clear();
    const std::optional<std::string> text = Assets::read(table);
    const nlohmann::json rows = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!rows.is_object() || !rows.contains("lines") || !rows["lines"].is_array()) {
        reportMissing("voice table", table);
        return;
    }
    for (const nlohmann::json& row : rows["lines"]) {
        if (row.is_array() && !row.empty() && row[0].is_string()) voices_.insert(row[0].get<std::string>());
    }
}

EffectId Audio::start(const std::string& file, Event kind) {
    std::erase_if(effects_, [this](const auto& effect) { return !isPlaying(effect.first); });

    const Playing sound{file, isVoice(file), kind == Event::Loop};
    makeRoomFor(sound);
    const EffectId id = ++lastId_;
    tell(kind, file);
    if (!backend_->startEffect(id, Assets::pathOf(file), sound.loops, sound.isVoice ? Part::Voice : Part::Effect)) {
        reportMissing("sound", file);
        return 0;
    }
    effects_[id] = sound;
    return id;
}

void Audio::makeRoomFor(const Playing& sound) {
    std::vector<EffectId> replaced;
    for (const auto& [id, playing] : effects_) {
        const bool isOwnCopy = !sound.loops && !playing.loops && playing.file == sound.file;
        if (isOwnCopy || (sound.isVoice && playing.isVoice)) replaced.push_back(id);
    }
    for (const EffectId id : replaced) stop(id, sound.isVoice ? HandOverFade : StopFade);
}

void Audio::stopEffect(EffectId id) { stop(id, StopFade); }

void Audio::stop(EffectId id, std::int64_t fadeFrames) {
    const auto effect = effects_.extract(id);
    if (!effect || !isPlaying(id)) return;
    backend_->stopEffect(id, fadeFrames);
    tell(Event::Stop, effect.mapped().file);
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
