#include "tools/assets/Samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <ranges>
#include <span>
#include <utility>

#include "tools/assets/Files.h"

namespace workshop {
namespace {

constexpr double SilenceBelowPeak = -42;
constexpr double PauseBelowLoudest = -20;
constexpr double BlockSeconds = 0.05;
constexpr double FadeSeconds = 0.02;
constexpr double RingOutShare = 0.15;
constexpr double BlendSeconds = 0.1;

/// A tone is judged in blocks this long, a few spread over its length, which is enough to tell it from a constant.
constexpr double ToneBlockSeconds = 0.03;
constexpr std::size_t ToneBlocks = 16;
/// A sweep moves its period a little within a block.
constexpr double PeriodLeeway = 1.25;
/// Two tones together, such as a telephone's, repeat only after a few periods of either.
constexpr double PeriodsOfAChord = 3;
/// How closely a block must match itself a period or a few on.
constexpr double ToneLikeness = 0.5;
/// A block this far under the loudest has all but died away, and tells nothing however like itself it is.
constexpr double QuietestTunedBlock = -30;

double amplitude(double decibels) { return std::pow(10, decibels / 20); }

double product(const auto& a, const auto& b) { return std::inner_product(a.begin(), a.end(), b.begin(), 0.0); }

double peakOf(const Samples& sound) {
    const auto peak = std::ranges::max_element(sound, {}, [](float sample) { return std::abs(sample); });
    if (peak == sound.end() || *peak == 0) {
        fail("the sound is silent");
    }
    return std::abs(*peak);
}

double levelWhileSounding(std::span<const float> sound) {
    const std::size_t size = samplesIn(BlockSeconds);
    std::vector<double> powers;
    for (std::size_t start = 0; start < sound.size(); start += size) {
        const auto block = sound.subspan(start, std::min(size, sound.size() - start));
        powers.push_back(product(block, block) / size);
    }
    const double pause = std::ranges::max(powers) * std::pow(amplitude(PauseBelowLoudest), 2);
    std::erase_if(powers, [pause](double power) { return power < pause; });
    return std::sqrt(std::reduce(powers.begin(), powers.end()) / powers.size());
}

void scale(Samples& sound, double factor) {
    for (float& sample : sound) {
        sample *= factor;
    }
}

/// A second-order low-pass, in place.
void lowPass(std::vector<double>& sound, double hertz, double q) {
    const double turn = 2 * std::numbers::pi * hertz / SampleRate;
    const double alpha = std::sin(turn) / (2 * q);
    const double a0 = 1 + alpha;
    const double b0 = (1 - std::cos(turn)) / 2 / a0, b1 = 2 * b0, a1 = -2 * std::cos(turn) / a0, a2 = (1 - alpha) / a0;
    double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
    for (double& sample : sound) {
        const double out = b0 * (sample + in2) + b1 * in1 - a1 * out1 - a2 * out2;
        in2 = std::exchange(in1, sample);
        out2 = std::exchange(out1, out);
        sample = out;
    }
}

/// How closely the block matches itself at the best lag from `shortest` to `longest` samples, from 0 to 1.
double likenessOfBlock(std::span<const float> stretch, std::size_t size, std::size_t shortest, std::size_t longest) {
    const double mean = std::reduce(stretch.begin(), stretch.end(), 0.0) / stretch.size();
    std::vector<double> samples(stretch.begin(), stretch.end());
    for (double& sample : samples) sample -= mean;
    const std::span<const double> head(samples.data(), size);
    const double headEnergy = product(head, head);

    // The energy of the block a lag on is carried along from one lag to the next.
    const std::span<const double> before(samples.data() + shortest - 1, size);
    double laterEnergy = product(before, before);
    double best = 0;
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
        laterEnergy += std::pow(samples[lag + size - 1], 2) - std::pow(samples[lag - 1], 2);
        const double energy = std::sqrt(headEnergy * laterEnergy);
        if (energy > 0) best = std::max(best, product(head, std::span(samples.data() + lag, size)) / energy);
    }
    return best;
}

/// Fades in over the first samples of the range; given reverse iterators it fades out.
void fadeFrom(auto first, auto last, double seconds = FadeSeconds) {
    const auto length = std::min<std::ptrdiff_t>(samplesIn(seconds), last - first);
    for (std::ptrdiff_t i = 0; i < length; ++i) {
        first[i] *= static_cast<float>(i) / length;
    }
}

}  // namespace

std::size_t samplesIn(double seconds) { return std::lround(std::max(seconds, 0.0) * SampleRate); }

double secondsOf(const Samples& sound) { return static_cast<double>(sound.size()) / SampleRate; }

void setPeak(Samples& sound, double decibels) { scale(sound, amplitude(decibels) / peakOf(sound)); }

void setLoudness(Samples& sound, double decibels, double ceiling) {
    const double most = amplitude(ceiling) / peakOf(sound);
    scale(sound, std::min(amplitude(decibels) / levelWhileSounding(sound), most));
}

void addAt(Samples& mix, const Samples& layer, double seconds) {
    const std::size_t start = samplesIn(seconds);
    mix.resize(std::max(mix.size(), start + layer.size()));
    std::transform(layer.begin(), layer.end(), mix.begin() + start, mix.begin() + start, std::plus{});
}

void trimSilence(Samples& sound) {
    const auto isHeard = [floor = peakOf(sound) * amplitude(SilenceBelowPeak)](float sample) {
        return std::abs(sample) > floor;
    };
    // What is kept beyond the heard part is faded, which spares soft consonants.
    const auto silenceBetween = [&](auto first, auto last) {
        return std::max<std::ptrdiff_t>(std::find_if(first, last, isHeard) - first - samplesIn(FadeSeconds), 0);
    };
    sound.erase(sound.end() - silenceBetween(sound.rbegin(), sound.rend()), sound.end());
    sound.erase(sound.begin(), sound.begin() + silenceBetween(sound.begin(), sound.end()));
    fadeFrom(sound.begin(), sound.end());
    fadeFrom(sound.rbegin(), sound.rend());
}

void endWithin(Samples& sound, double seconds) {
    sound.resize(std::min(sound.size(), samplesIn(seconds)));
    fadeFrom(sound.rbegin(), sound.rend(), secondsOf(sound) * RingOutShare);
}

void closeLoop(Samples& sound, double seconds) {
    const std::size_t length = samplesIn(seconds);
    const std::size_t blend = std::min(samplesIn(BlendSeconds), length);
    if (sound.size() < length + blend) {
        fail("the layers of a loop must run on a little past its length");
    }
    const std::span head(sound.data(), blend);
    const std::span sequel(sound.data() + length, blend);

    // Like waves (a hum) add up louder than unlike ones (noise); the blend allows for that and so keeps its level.
    const double energy = std::sqrt(product(head, head) * product(sequel, sequel));
    const double likeness = energy > 0 ? std::max(product(head, sequel) / energy, 0.0) : 0;
    for (std::size_t i = 0; i < blend; ++i) {
        const double in = static_cast<double>(i) / blend;
        const double out = 1 - in;
        head[i] = (head[i] * in + sequel[i] * out) / std::sqrt(in * in + out * out + 2 * likeness * in * out);
    }
    sound.resize(length);

    // Beginning at a zero crossing, the loop also starts without a click, and ends without one when played once.
    std::rotate(sound.begin(), std::ranges::adjacent_find(sound, [](float a, float b) { return a * b <= 0; }),
                sound.end());
}

double offsetOf(const Samples& sound) {
    const double mean = std::reduce(sound.begin(), sound.end(), 0.0) / sound.size();
    const double level = std::sqrt(product(sound, sound) / sound.size());
    if (level == 0) fail("the sound is silent");
    return std::abs(mean) / level;
}

double shareUnder(const Samples& sound, double hertz) {
    std::vector<double> low(sound.begin(), sound.end());
    // Two sections of a Butterworth filter.
    for (const double q : {0.5412, 1.3066}) lowPass(low, hertz, q);
    const double energy = product(sound, sound);
    if (energy == 0) fail("the sound is silent");
    return product(low, low) / energy;
}

bool hasTone(const Samples& sound, double lowest, double highest) {
    const auto shortest = std::max(static_cast<std::size_t>(SampleRate / (highest * PeriodLeeway)), std::size_t{1});
    const auto longest = static_cast<std::size_t>(std::ceil(SampleRate * PeriodLeeway * PeriodsOfAChord / lowest));
    const std::size_t size = samplesIn(ToneBlockSeconds);
    if (sound.size() < size + longest) return false;

    // Blocks spread evenly over the sound, each with the stretch after it that the lags reach into.
    const std::size_t room = sound.size() - size - longest;
    const std::size_t count = std::min(ToneBlocks, room / size + 1);
    std::vector<std::span<const float>> stretches;
    for (std::size_t i = 0; i < count; ++i)
        stretches.emplace_back(sound.data() + (count > 1 ? room * i / (count - 1) : 0), size + longest);

    const auto energyOf = [size](std::span<const float> stretch) {
        const auto block = stretch.first(size);
        return product(block, block);
    };
    double loudest = 0;
    for (const std::span<const float> stretch : stretches) loudest = std::max(loudest, energyOf(stretch));
    const auto isTuned = [&](std::span<const float> stretch) {
        return energyOf(stretch) >= loudest * std::pow(amplitude(QuietestTunedBlock), 2) &&
               likenessOfBlock(stretch, size, shortest, longest) >= ToneLikeness;
    };
    return 2 * std::ranges::count_if(stretches, isTuned) > std::ssize(stretches);
}

}  // namespace workshop
