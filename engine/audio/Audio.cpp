/*
 * Starts, queues and stops sounds on a backend, letting spoken lines take turns. A request goes
 * through `start`, which begins the sound or hands a line to `wait` while another speaks; `tend`
 * later gives that line its turn through the same `begin`. `effects_` may still hold sounds that
 * have ended, so the backend is asked what plays. Turns and time limits move on when `tend` runs,
 * so it must be called regularly.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/Gains.h"
#include "engine/audio/SilentBackend.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Immortal.h"
#include "engine/platform/Log.h"

namespace velkit {

Audio::Audio() { reset(); }

Audio& Audio::shared() {
    static Immortal<Audio> audio;
    return audio.value;
}

void Audio::reset(std::unique_ptr<AudioBackend> backend) {
    // `lastId_` is not reset with the rest, so an id handed out earlier cannot match a sound begun
    // on the new backend.
    backend_ = backend ? std::move(backend) : std::make_unique<SilentBackend>();
    effects_.clear();
    waiting_.reset();
    effectsVolume_ = musicVolume_ = 1;
}

void Audio::readVoices(const std::string& table) {
    voices_.clear();
    const std::optional<std::string> text = Assets::read(table);
    // Without exceptions, broken JSON gives a discarded value, which fails the object test below
    // as a missing file does. `voices_` is then empty and all files count as effects.
    const nlohmann::json rows = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!rows.is_object() || !rows.contains("lines") || !rows["lines"].is_array()) {
        reportMissing("voice table", table);
        return;
    }
    for (const nlohmann::json& row : rows["lines"]) {
        if (row.is_array() && !row.empty() && row[0].is_string()) voices_.insert(row[0].get<std::string>());
    }
}

EffectId Audio::start(const std::string& file, Event kind, const Timeliness& isTimely) {
    // Comes first so that a line already waiting gets its turn; a new line then finds it speaking
    // and waits behind it.
    tend();
    std::erase_if(effects_, [this](const auto& effect) { return !isPlaying(effect.first); });

    const Playing sound{.file = file, .isVoice = isVoice(file), .loops = kind == Event::Loop};
    if (sound.isVoice && isSpeaking()) return wait(file, isTimely);
    const EffectId id = ++lastId_;
    return begin(id, sound, kind) ? id : 0;
}

EffectId Audio::wait(const std::string& file, const Timeliness& isTimely) {
    if (isTimely && !isTimely()) {
        log("Spoken line \"%s\" is dropped: its step has passed", file.c_str());
        return 0;
    }
    // Checked before the waiting place is touched, so that an unplayable file does not push out
    // the line in it.
    if (!backend_->canPlay(Assets::pathOf(file))) {
        reportMissing("sound", file);
        return 0;
    }
    if (waiting_) dropWaiting(waiting_->id, "a newer line waits in its place");
    waiting_ = Waiting{.id = ++lastId_, .file = file, .isTimely = isTimely, .askedAt = Clock::milliseconds()};
    return waiting_->id;
}

bool Audio::begin(EffectId id, Playing sound, Event kind) {
    tell(kind, sound.file);
    if (!backend_->startEffect(id, Assets::pathOf(sound.file), sound.loops,
                               sound.isVoice ? Part::Voice : Part::Effect)) {
        reportMissing("sound", sound.file);
        return false;
    }
    // Runs after the backend has accepted the sound, so a failed start leaves the old copy
    // playing, and before the new entry is stored, or the sound would match its own file name and
    // be stopped.
    makeRoomFor(sound);
    effects_[id] = std::move(sound);
    return true;
}

void Audio::tend() {
    const std::int64_t now = Clock::milliseconds();
    // Gathered first, because `stop` takes entries out of the map this loop walks.
    std::vector<EffectId> timeIsUp;
    for (const auto& [id, playing] : effects_) {
        if (playing.endsAt && *playing.endsAt <= now) timeIsUp.push_back(id);
    }
    for (const EffectId id : timeIsUp) stop(id, StopFade);

    if (!waiting_ || isSpeaking()) return;
    // The waiting place is emptied before the callback and `begin` run. The line keeps the id that
    // `wait` returned, so its caller can still stop it.
    const Waiting next = *std::exchange(waiting_, std::nullopt);
    if (next.isTimely && !next.isTimely()) {
        log("Spoken line \"%s\" is dropped: its step passed while it waited", next.file.c_str());
        return;
    }
    const std::int64_t lateBy = now - next.askedAt;
    log("Spoken line \"%s\" starts %.2f s late", next.file.c_str(), static_cast<double>(lateBy) / 1000);
    begin(next.id, {.file = next.file, .isVoice = true, .lateBy = lateBy}, Event::Sound);
}

bool Audio::isSpeaking() const {
    return std::ranges::any_of(effects_,
                               [this](const auto& effect) { return effect.second.isVoice && isPlaying(effect.first); });
}

void Audio::makeRoomFor(const Playing& sound) {
    if (sound.loops) return;
    std::vector<EffectId> replaced;
    for (const auto& [id, playing] : effects_) {
        if (!playing.loops && playing.file == sound.file) replaced.push_back(id);
    }
    for (const EffectId id : replaced) stop(id, StopFade);
}

bool Audio::dropWaiting(EffectId id, const char* why) {
    if (!waiting_ || waiting_->id != id) return false;
    log("Spoken line \"%s\" is dropped: %s", waiting_->file.c_str(), why);
    waiting_.reset();
    return true;
}

void Audio::stopEffect(EffectId id) {
    if (dropWaiting(id, "it was stopped while it waited")) return;
    stop(id, StopFade);
    // A stopped line no longer counts as speaking although it fades, so the waiting line can start
    // here rather than at the next tick.
    tend();
}

void Audio::endEffect(EffectId id) {
    if (dropWaiting(id, "its time ran out while it waited")) return;
    const auto effect = effects_.find(id);
    if (effect == effects_.end() || !effect->second.lateBy) return stopEffect(id);
    // A line asked for at 1000 ms that starts at 2500 has `lateBy` 1500. If this is called at
    // 4000, it ends at 5500, still 3000 ms after its start.
    effect->second.endsAt = Clock::milliseconds() + effect->second.lateBy;
}

void Audio::stop(EffectId id, std::int64_t fadeFrames) {
    // The entry goes even if the sound is already over, which is what lets the loop in
    // `stopAllEffects` finish.
    const auto effect = effects_.extract(id);
    if (!effect || !isPlaying(id)) return;
    backend_->stopEffect(id, fadeFrames);
    tell(Event::Stop, effect.mapped().file);
}

void Audio::stopAllEffects() {
    waiting_.reset();
    while (!effects_.empty()) stop(effects_.begin()->first, StopFade);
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
