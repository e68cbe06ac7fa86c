/*
 * Replays a list of timed sound calls, block by block, into two wave files. Calls due in a block
 * first update the gain model and the list of sounding effects; then effects and music are added
 * at their gains into a voice buffer and another for the rest. The limiter judges the sum of both,
 * and its gains scale the delayed frames of each. The calls must be in order of time, because one
 * index walks through them once.
 */
#include "tools/replay/Stems.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/audio/Gains.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SoundFile.h"

using namespace velkit;

namespace replay {
namespace {

using Call = SilentBackend::Call;

// The samples belong to the map of decoded sounds in writeStems, whose entries stay in place as
// others are added, so the pointer holds.
struct Sounding {
    EffectId id;
    const std::vector<float>* samples;
    Frames start;
    bool loops;
    bool isVoice;
    Frames until;  ///< when it is surely silent
};

Frames lengthOf(const std::vector<float>& samples) { return std::ssize(samples) / MixChannels; }

/// Adds a block of the sound that started at `start` into the stem, each frame at its gain.
void addBlock(const std::vector<float>& samples, Frames start, bool loops, Frames block, const float* gains,
              std::vector<float>& stem) {
    const Frames length = lengthOf(samples);
    for (int i = 0; i < BlockFrames; ++i) {
        // Negative before the sound starts: with a start at frame 100, block 0 is skipped up to i
        // = 100, which plays frame 0. The remainder below needs a length above zero, so callers
        // leave out empty sounds.
        Frames at = block + i - start;
        if (at < 0 || (!loops && at >= length)) continue;
        at %= length;
        stem[2 * i] += samples[2 * at] * gains[i];
        stem[2 * i + 1] += samples[2 * at + 1] * gains[i];
    }
}

}  // namespace

WaveFile::WaveFile(const std::filesystem::path& path) : file_(path, std::ios::binary) {
    // Holds the place with a data size of zero until finish knows the real one.
    file_.write(header(0).data(), 44);
}

void WaveFile::add(float left, float right) {
    for (const float value : {left, right}) {
        // Full scale 1.0 becomes 32767 and -1.0 becomes -32767; a value of 1.5 is held at 32767
        // instead of wrapping round.
        const auto sample = static_cast<std::int16_t>(std::clamp(std::lround(value * 32767), -32768L, 32767L));
        file_.write(reinterpret_cast<const char*>(&sample), 2);
    }
    ++frames_;
}

bool WaveFile::finish() {
    file_.seekp(0);
    // A frame is two channels of two bytes, so 1000 frames make 4000 bytes. The new header is as
    // long as the first and leaves the samples untouched.
    file_.write(header(frames_ * 4).data(), 44);
    file_.close();
    return !file_.fail();
}

std::string WaveFile::header(std::uint32_t bytes) {
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const auto half = [](std::uint16_t value) { return std::string(reinterpret_cast<const char*>(&value), 2); };
    // The first size counts what follows its own field: the 44 bytes of header less 8, plus the
    // data.
    return "RIFF" + word(36 + bytes) + "WAVEfmt " + word(16) + half(1) + half(MixChannels) + word(MixRate) +
           word(MixRate * 4) + half(4) + half(16) + "data" + word(bytes);
}

std::vector<float> samplesForMix(const std::string& path) {
    const MixerDevice device("dummy");  // the decoder gives samples in the format of the open device
    const std::shared_ptr<Mix_Chunk> chunk = device.isOpen() ? SoundFiles().decode(path) : nullptr;
    if (!chunk) return {};
    const auto* begin = reinterpret_cast<const float*>(chunk->abuf);
    // The chunk's length is in bytes. The samples are copied because the chunk is let go on
    // return.
    return std::vector<float>(begin, begin + chunk->alen / sizeof(float));
}

StemsReport writeStems(const std::vector<Call>& calls, double seconds, const std::string& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    WaveFile voices(std::filesystem::path(folder) / "voices.wav");
    WaveFile rest(std::filesystem::path(folder) / "rest.wav");

    std::map<std::string, std::vector<float>> decoded;
    const auto samplesOf = [&decoded](const std::string& path) -> const std::vector<float>& {
        // Each path is decoded once; a failure stays in the map as an empty sound and is not tried
        // again.
        auto [entry, isNew] = decoded.try_emplace(path);
        if (isNew) entry->second = samplesForMix(path);
        return entry->second;
    };

    GainModel gains;
    Limiter limiter;
    std::vector<Sounding> sounding;
    const std::vector<float>* music = nullptr;
    Frames musicStart = 0;

    const Frames total = framesIn(seconds);
    constexpr int Delay = Limiter::LookAhead;
    std::vector<float> voice(2 * BlockFrames), other(2 * BlockFrames), mix(2 * BlockFrames);
    std::vector<float> gain(BlockFrames), limit(BlockFrames);
    std::vector<float> delayed(4 * Delay);  // voice and rest, frame by frame, as they wait for the limiter
    StemsReport report;

    std::size_t next = 0;
    // Runs on past the end by the limiter's delay, so that the last frames still come out.
    for (Frames block = 0; block < total + Delay; block += BlockFrames) {
        for (; next < calls.size() && calls[next].at < block + BlockFrames; ++next) {
            const Call& call = calls[next];
            if (call.kind == Call::Start) {
                const std::vector<float>& samples = samplesOf(call.path);
                if (samples.empty()) continue;
                const Frames length = call.loops ? Endless : lengthOf(samples);
                gains.start(call.id, call.part, call.at, length);
                sounding.push_back({call.id, &samples, call.at, call.loops, call.part == Part::Voice,
                                    call.loops ? Endless : call.at + length});
            } else if (call.kind == Call::Stop) {
                gains.stop(call.id, call.at, call.fade);
                for (Sounding& sound : sounding) {
                    // A stopped sound stays listed through its fade, but never beyond its own end:
                    // one ending at 5000, stopped at 4900 with a fade of 480, keeps 5000.
                    if (sound.id == call.id) sound.until = std::min(sound.until, call.at + call.fade);
                }
            } else if (call.kind == Call::Music) {
                music = &samplesOf(call.path);
                musicStart = call.at;
            } else {
                gains.setVolumes(call.effects, call.music, call.at);
            }
        }

        std::ranges::fill(voice, 0.f);
        std::ranges::fill(other, 0.f);
        for (const Sounding& sound : sounding) {
            gains.gainsOf(sound.id, block, BlockFrames, gain.data());
            addBlock(*sound.samples, sound.start, sound.loops, block, gain.data(), sound.isVoice ? voice : other);
        }
        if (music && !music->empty()) {
            std::ranges::fill(gain, gains.musicGain(block));  // the music's volume changes only between blocks
            addBlock(*music, musicStart, true, block, gain.data(), other);
        }
        // Comes after the mixing, so a sound that ends inside this block has had its last frames
        // added.
        std::erase_if(sounding, [&](const Sounding& sound) { return sound.until <= block + BlockFrames; });
        gains.forgetEnded(block);

        for (int i = 0; i < 2 * BlockFrames; ++i) mix[i] = voice[i] + other[i];
        limiter.gainsFor(mix.data(), BlockFrames, limit.data());
        for (int i = 0; i < BlockFrames; ++i) {
            const Frames at = block + i;
            // A ring with four floats a frame. The slot still holds the frame from Delay earlier,
            // so it must be read before the new one is stored below.
            float* slot = delayed.data() + 4 * (at % Delay);
            const Frames out = at - Delay;  // the frame that leaves the limiter now
            // The first Delay frames only fill the ring; at frame Delay, output frame 0 is
            // written.
            if (out >= 0 && out < total) {
                voices.add(slot[0] * limit[i], slot[1] * limit[i]);
                rest.add(slot[2] * limit[i], slot[3] * limit[i]);
                // Measured on the sum of both stems, before the files round and clip it.
                report.peakOut = std::max({report.peakOut, std::abs((slot[0] + slot[2]) * limit[i]),
                                           std::abs((slot[1] + slot[3]) * limit[i])});
            }
            slot[0] = voice[2 * i];
            slot[1] = voice[2 * i + 1];
            slot[2] = other[2 * i];
            slot[3] = other[2 * i + 1];
        }
    }
    report.peakIn = limiter.highestPeak();
    report.isWritten = voices.finish() && rest.finish() && !failure;
    return report;
}

}  // namespace replay
