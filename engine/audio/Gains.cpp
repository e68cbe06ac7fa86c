/*
 * Works out gains frame by frame from when sounds start and stop, and limits the finished mix. A
 * sound's gain is the effects volume times its own fade and, unless it is a voice, the duck. The
 * duck depends on its own past, so `duckFor` walks it forward one frame at a time and keeps the
 * last window; `duckAgainFrom` winds it back when a line starts or stops inside that window.
 * `Limiter` is separate and keeps its own state from frame to frame.
 */
#include "engine/audio/Gains.h"

#include <algorithm>
#include <cmath>

namespace velkit {
namespace {

// Decibels per frame, both positive: 9 dB over 3840 frames going down, and over 14400 coming back.
constexpr float DownStep = -DuckDecibels / DuckDown;
constexpr float UpStep = -DuckDecibels / DuckUp;

float gainOf(float decibels) { return std::pow(10.f, decibels / 20); }

struct Span {
    Frames start, end;
};

}  // namespace

float GainModel::Sound::fadeAt(Frames at) const {
    if (at < start || at >= end) return 0;
    if (at < stopAt) return 1;
    // With a fade of 960 frames, the gain 240 frames after the stop is 0.75. A fade of 0 cuts at
    // once and must not reach the division.
    return fade > 0 ? std::max(0.f, 1 - static_cast<float>(at - stopAt) / fade) : 0;
}

float GainModel::Ramp::at(Frames frame) const {
    if (frame >= start + VolumeFade) return to;
    return frame <= start ? from : from + (to - from) * static_cast<float>(frame - start) / VolumeFade;
}

void GainModel::start(EffectId id, Part part, Frames at, Frames length) {
    // `Endless` is the largest value the type holds, so adding `at` to it would overflow.
    sounds_[id] = {part, at, length == Endless ? Endless : at + length};
    if (part == Part::Voice) duckAgainFrom(at);
}

void GainModel::stop(EffectId id, Frames at, Frames fade) {
    const auto sound = sounds_.find(id);
    // A later stop is ignored, so a fade under way does not jump back to full gain and start over.
    if (sound == sounds_.end() || sound->second.stopAt <= at) return;
    sound->second.stopAt = at;
    sound->second.fade = fade;
    if (sound->second.part == Part::Voice) duckAgainFrom(at);
}

void GainModel::setVolumes(float effects, float music, Frames at) {
    // Starts from where the old ramp has got to: a move from 1 to 0 turned round halfway goes on
    // from 0.5, without a jump.
    effects_ = {effects_.at(at), effects, at};
    music_ = {music_.at(at), music, at};
}

void GainModel::forgetEnded(Frames at) {
    std::erase_if(sounds_, [at](const auto& entry) { return entry.second.audibleEnd() <= at; });
}

void GainModel::duckFor(Frames from, int count) {
    if (duckFrom_ >= 0 && from >= duckFrom_ && from + count <= duckFrom_ + std::ssize(duck_)) return;
    // Even a request for one frame fills a whole block, so that further questions about that block
    // find it ready.
    count = std::max(count, BlockFrames);
    from = std::max(from, duckTime_);

    std::vector<Span> lines;
    for (const auto& [id, sound] : sounds_) {
        if (sound.part == Part::Voice && sound.audibleEnd() > duckTime_) lines.push_back({sound.start, sound.audibleEnd()});
    }
    const auto speaks = [&lines](Frames at) {
        return std::ranges::any_of(lines, [at](const Span& line) { return line.start <= at && at < line.end; });
    };
    const auto step = [&](Frames at) {
        duckLevel_ = std::clamp(duckLevel_ + (speaks(at) ? -DownStep : UpStep), DuckDecibels, 0.f);
    };

    // Frames that were skipped are walked too, since the level at `from` depends on who spoke
    // during them.
    for (; duckTime_ < from; ++duckTime_) step(duckTime_);
    duck_.resize(count);
    duckLevels_.resize(count);
    for (int i = 0; i < count; ++i) {
        // The level is stored before the step, so entry i is the level on reaching that frame;
        // `duckAgainFrom` can resume from it exactly.
        duckLevels_[i] = duckLevel_;
        duck_[i] = gainOf(duckLevel_);
        step(duckTime_++);
    }
    duckFrom_ = from;
}

void GainModel::duckAgainFrom(Frames at) {
    if (at >= duckTime_ || duckFrom_ < 0) return;
    const Frames from = std::max(at, duckFrom_);
    duckLevel_ = duckLevels_[from - duckFrom_];
    duckTime_ = from;
    // Marks the window as empty, so the next `duckFor` fills it again from the restored level.
    duckFrom_ = -1;
}

float GainModel::cachedDuck(Frames at) const {
    return duck_[std::clamp<Frames>(at - duckFrom_, 0, std::ssize(duck_) - 1)];
}

void GainModel::gainsOf(EffectId id, Frames from, int count, float* gains) {
    const auto found = sounds_.find(id);
    if (found == sounds_.end()) {
        std::fill(gains, gains + count, 0.f);
        return;
    }
    const Sound& sound = found->second;
    const bool isDucked = sound.part != Part::Voice;
    duckFor(from, count);
    for (int i = 0; i < count; ++i) {
        const Frames at = from + i;
        gains[i] = effects_.at(at) * sound.fadeAt(at) * (isDucked ? cachedDuck(at) : 1);
    }
}

float GainModel::gainAt(EffectId id, Frames at) {
    float gain = 0;
    gainsOf(id, at, 1, &gain);
    return gain;
}

float GainModel::duckAt(Frames at) {
    duckFor(at, 1);
    return cachedDuck(at);
}

// At the full duck and volume 1, the gain 0.355 is 45.4 steps, which rounds to 45/128.
float GainModel::musicGain(Frames from) { return std::round(music_.at(from) * duckAt(from) * MusicSteps) / MusicSteps; }

float Limiter::next(float peak) {
    static const float ceiling = gainOf(CeilingDecibels);
    highestPeak_ = std::max(highestPeak_, peak);
    if (!isPrimed_) {
        // The array begins as zeros, which would read as frames that need silence.
        wanted_.fill(1);
        isPrimed_ = true;
    }
    position_ = (position_ + 1) % std::ssize(wanted_);
    wanted_[position_] = peak > ceiling ? ceiling / peak : 1;

    // Each frame in the delay line asks for a gain that falls in a straight line to what it needs by the time it
    // leaves; the frame that arrived `age` frames ago has `LookAhead - age` frames to go.
    float attack = 1;
    for (int age = 0; age <= LookAhead; ++age) {
        const float need = wanted_[(position_ - age + std::ssize(wanted_)) % std::ssize(wanted_)];
        // For a needed gain of 0.5, a frame asks for 1 on arrival, 0.75 at age 48 and 0.5 at age
        // 96, when it leaves.
        attack = std::min(attack, need + (1 - need) * (LookAhead - age) / LookAhead);
    }
    constexpr float Release = 1.f / (0.1f * MixRate);  // about 100 ms back to full gain
    gain_ = std::min(attack, gain_ + (1 - gain_) * Release);
    return gain_;
}

void Limiter::gainsFor(const float* mix, int count, float* gains) {
    for (int i = 0; i < count; ++i) gains[i] = next(std::max(std::abs(mix[2 * i]), std::abs(mix[2 * i + 1])));
}

void Limiter::process(float* stream, int count) {
    for (int i = 0; i < count; ++i) {
        float* frame = stream + 2 * i;
        const float gain = next(std::max(std::abs(frame[0]), std::abs(frame[1])));
        const int slot = 2 * delayIndex_;
        // Takes out the frame that came in `LookAhead` frames ago, the oldest one `next` has
        // allowed for. The first 96 frames out are therefore silence.
        const float left = delay_[slot], right = delay_[slot + 1];
        delay_[slot] = frame[0];
        delay_[slot + 1] = frame[1];
        delayIndex_ = (delayIndex_ + 1) % LookAhead;
        frame[0] = left * gain;
        frame[1] = right * gain;
    }
}

}  // namespace velkit
