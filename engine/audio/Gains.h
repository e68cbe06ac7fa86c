// How loud each sound is at each moment: the one rule that the mixer, its silent twin and the stems all follow.
// The voice comes first: while a spoken line sounds, everything else steps back, and a stop fades instead of
// cutting. Time is counted in frames of the mixer's rate from whatever start the owner chooses, and only goes on.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace velkit {

using Frames = std::int64_t;

constexpr int MixRate = 48000;
constexpr int MixChannels = 2;
constexpr Frames Endless = std::numeric_limits<Frames>::max();
/// The mixer works a block at a time; the music's volume can change only from one block to the next.
constexpr int BlockFrames = 1024;

constexpr Frames framesIn(double seconds) { return static_cast<Frames>(seconds * MixRate + 0.5); }

/// What a spoken line does to everything else.
constexpr float DuckDecibels = -9;
constexpr Frames DuckDown = framesIn(0.08);
constexpr Frames DuckUp = framesIn(0.3);
/// A stopped sound fades over this; no click.
constexpr Frames StopFade = framesIn(0.02);
/// A volume that is set moves there in a straight line over this, so that switching sound off or on does not click;
/// the music, whose volume changes only from one block to the next, takes four steps.
constexpr Frames VolumeFade = framesIn(0.08);

/// Music's volume in the mixer's own steps, so that the twin hears what the mixer plays.
constexpr int MusicSteps = 128;

class GainModel {
public:
    /// `length` is the sound's own, or `Endless` for a loop.
    void start(EffectId id, Part part, Frames at, Frames length);
    /// From `at` the sound fades to nothing over `fade` frames. Harmless for an unknown id.
    void stop(EffectId id, Frames at, Frames fade);
    /// From `at` the volumes move to these over `VolumeFade`.
    void setVolumes(float effects, float music, Frames at);

    /// The gains of one sound for `count` frames from `from`, into `gains`. A sound no longer known gets 0.
    /// Calls must not go back in time, except to ask again about frames already asked about. A line may start or
    /// stop at a frame whose gains were asked for already (the mixer sets the music's volume for a block before it
    /// knows what starts there): from that frame on they are worked out again.
    void gainsOf(EffectId id, Frames from, int count, float* gains);
    /// The music's gain over the block that starts at `from`.
    float musicGain(Frames from);
    /// The gain of a sound at one frame.
    float gainAt(EffectId id, Frames at);
    /// The ducking's share of the gain at one frame: 1 when no line speaks.
    float duckAt(Frames at);

    /// Forgets what has ended by `at`.
    void forgetEnded(Frames at);

private:
    struct Sound {
        Part part;
        Frames start;
        Frames end;
        Frames stopAt = Endless;
        Frames fade = 0;

        Frames audibleEnd() const { return stopAt == Endless ? end : std::min(end, stopAt + fade); }
        float fadeAt(Frames at) const;
    };

    /// A volume on its way from one value to another.
    struct Ramp {
        float from = 1, to = 1;
        Frames start = 0;

        float at(Frames frame) const;
    };

    /// Fills `duck_` for frames [from, from + count), unless it holds them already.
    void duckFor(Frames from, int count);
    /// Makes the duck be worked out again from `at`, where what speaks has changed.
    void duckAgainFrom(Frames at);
    /// What `duck_` holds for the frame, or for the nearest one it holds.
    float cachedDuck(Frames at) const;

    std::map<EffectId, Sound> sounds_;
    Ramp effects_;
    Ramp music_;
    // The duck's level in decibels, at frame `duckTime_`.
    float duckLevel_ = 0;
    Frames duckTime_ = 0;
    // The duck's gain and its level in decibels over the frames last asked for.
    Frames duckFrom_ = -1;
    std::vector<float> duck_;
    std::vector<float> duckLevels_;
};

/// Holds the mixed output under the ceiling, looking a little ahead so that it never overshoots. Both stems of a
/// mix are scaled by the same gain, so that together they are exactly the limited mix.
class Limiter {
public:
    static constexpr float CeilingDecibels = -1;
    static constexpr int LookAhead = 96;  ///< 2 ms

    /// The gains for `count` frames of the mix (interleaved stereo), in step with the input: the gain at frame i
    /// applies to the input frame i - LookAhead. The output is delayed by as much.
    void gainsFor(const float* mix, int count, float* gains);
    /// Limits the interleaved stereo stream in place, delayed by `LookAhead` frames.
    void process(float* stream, int count);
    /// The highest peak it has been given, as a ratio to full scale.
    float highestPeak() const { return highestPeak_; }

private:
    float next(float peak);

    std::array<float, LookAhead + 1> wanted_{};  ///< the gains that the frames in the delay line need, by position
    std::array<float, 2 * LookAhead> delay_{};
    int position_ = 0;
    int delayIndex_ = 0;
    bool isPrimed_ = false;
    float gain_ = 1;
    float highestPeak_ = 0;
};

}  // namespace velkit
