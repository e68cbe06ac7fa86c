// The game's own mix, made again from what it asked the silent twin to play, in two stems: the spoken lines and
// everything else. Each is what the player hears of it: volumes, ducking, fades and the limiter, which acts on the
// whole and scales both stems alike. 48 kHz, 16-bit stereo, the first sample at the clock's time 0.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/SilentBackend.h"

namespace replay {

/// Writes 16-bit stereo at the mix's rate, clipping at full scale; the sizes in the header are filled in at the end.
class WaveFile {
public:
    explicit WaveFile(const std::filesystem::path& path);
    void add(float left, float right);
    bool finish();

private:
    static std::string header(std::uint32_t bytes);

    std::ofstream file_;
    std::uint32_t frames_ = 0;
};

struct StemsReport {
    bool isWritten = false;
    /// The highest peak of the mix before the limiter and after it, as ratios to full scale.
    float peakIn = 0, peakOut = 0;
};

/// Writes `folder`/voices.wav and `folder`/rest.wav, `seconds` long; the folder is made if need be.
StemsReport writeStems(const std::vector<velkit::SilentBackend::Call>& calls, double seconds,
                       const std::string& folder);

/// A whole sound at the mix's rate, as interleaved stereo; empty if it cannot be played.
std::vector<float> samplesForMix(const std::string& path);

}  // namespace replay
