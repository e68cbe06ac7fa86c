// The mixer's silent twin. It knows how long each sound is, so it can tell one that ended from one that was cut.
// It keeps the gains that the mixer would give, and a log of what it was asked to play, from which the mix can be
// made again.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Gains.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SoundFile.h"

namespace velkit {

class SilentBackend final : public AudioBackend {
public:
    /// One call, on the clock's time counted in frames of the mix.
    struct Call {
        enum Kind { Start, Stop, Music, Volumes } kind;
        Frames at = 0;
        EffectId id = 0;
        std::string path;
        bool loops = false;
        Part part = Part::Effect;
        Frames fade = 0;
        float effects = 1, music = 1;
    };

    /// Keeps the calls only if asked to, since a game without a sound device may run for hours.
    explicit SilentBackend(bool keepsCalls = false) : keepsCalls_(keepsCalls) {}

    bool canPlay(const std::string& path) override { return millisecondsOf(path) > 0; }
    bool startEffect(EffectId id, const std::string& path, bool loops, Part part) override;
    bool isPlaying(EffectId id) const override;
    void stopEffect(EffectId id, std::int64_t fadeFrames) override;
    bool startMusic(const std::string& path) override;
    void setVolumes(float effects, float music) override;

    /// The gains that the mixer would give now.
    float gainOf(EffectId id) { return gains_.gainAt(id, now()); }
    float musicGain() { return gains_.musicGain(now()); }

    const std::vector<Call>& calls() const { return calls_; }

private:
    static Frames now();
    void keep(Call call);
    /// As the mixer would play the file: 0 or less if it would refuse it.
    std::int64_t millisecondsOf(const std::string& path);

    std::optional<MixerDevice> device_;
    SoundFiles files_;
    std::map<std::string, std::int64_t> lengths_;
    std::map<EffectId, std::int64_t> endTimes_;
    GainModel gains_;
    bool keepsCalls_;
    std::vector<Call> calls_;
};

}  // namespace velkit
