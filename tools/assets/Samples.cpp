#include "tools/assets/Samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "tools/assets/Files.h"

namespace workshop {
namespace {

constexpr double SilenceBelowPeak = -42;
constexpr double PauseBelowLoudest = -20;
constexpr double BlockSeconds = 0.05;
constexpr double FadeSeconds = 0.02;
constexpr double RingOutShare = 0.15;
constexpr double BlendSeconds = 0.1;

double amplitude(double decibels) { return std::pow(10, decibels / 20); }

double product(std::span<const float> a, std::span<const float> b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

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
    std::ranges::rotate(sound, std::ranges::adjacent_find(sound, [](float a, float b) { return a * b <= 0; }));
}

}  // namespace workshop
