// Mono sound in memory, and the few sums on it that the sound builders do themselves.
#pragma once

#include <cstddef>
#include <vector>

namespace workshop {

/// One channel at `SampleRate`; full scale is 1.
using Samples = std::vector<float>;

/// The rate of the game's mixer, so that nothing is resampled in play.
constexpr int SampleRate = 48000;

std::size_t samplesIn(double seconds);
double secondsOf(const Samples& sound);

/// Scales the sound so that its highest sample lies at `decibels`. Throws if it is silent.
void setPeak(Samples& sound, double decibels);

/// Scales the sound so that it has the level `decibels` while it sounds (pauses do not count), or as near to that as
/// keeps its peak under `ceiling`. Throws if it is silent.
void setLoudness(Samples& sound, double decibels, double ceiling);

/// Adds `layer` to `mix` from `seconds` on, lengthening the mix as needed.
void addAt(Samples& mix, const Samples& layer, double seconds);

/// Takes the silence off both ends.
void trimSilence(Samples& sound);

/// Cuts the sound to at most `seconds` and fades what still rings at its end.
void endWithin(Samples& sound, double seconds);

/// Cuts the sound to `seconds` and blends what followed into its start, so that it repeats without a seam.
void closeLoop(Samples& sound, double seconds);

/// The sound's mean as a share of its level (RMS). Throws if it is silent.
double offsetOf(const Samples& sound);

/// The share of the sound's energy under `hertz`, as a fourth-order low-pass lets it through. Throws if it is silent.
double shareUnder(const Samples& sound, double hertz);

/// Whether the sound repeats itself after a period (or a few, as two tones together do) of a frequency from `lowest` to
/// `highest` hertz through most of its length, as a tone does and a constant, a knock or noise does not.
bool hasTone(const Samples& sound, double lowest, double highest);

}  // namespace workshop
