// Runs the programs that make sound: speech, MIDI, SoX and the encoders. They are started without a shell and see only
// the studio's own scratch files, so no name or line of text can be taken for a command.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/TemporaryFolder.h"
#include "tools/assets/Job.h"
#include "tools/assets/Samples.h"

namespace workshop {

/// MP3 coding puts up to this much silence round a sound.
constexpr double Mp3Padding = 0.06;

class Studio {
public:
    /// A `pace` under 1 is slower than the voice's own.
    Samples speakWithFestival(const std::string& voice, double pace, const std::string& words) const;
    Samples speakWithFlite(const std::string& voice, const std::string& words) const;
    /// Plays an ABC score on General MIDI instruments.
    Samples play(const std::string& score) const;
    /// `tone` is what follows SoX's effect "synth".
    Samples synthesise(const std::string& tone) const;
    /// Applies a chain of SoX effects. The level of the result is arbitrary.
    Samples process(Samples sound, const std::string& effects) const;

    void saveMp3(const Samples& sound, const Path& file) const;
    /// For loops: the file decodes to exactly the samples' length, which MP3 does not, whatever it is called.
    void saveGapless(const Samples& sound, const Path& file) const;

private:
    void run(std::vector<std::string> command) const;
    /// Runs SoX with arguments that are separated by blanks.
    void sox(const std::string& arguments) const;
    Samples load(const std::string& input, const std::string& effects) const;
    /// Returns the arguments by which SoX reads the sound.
    std::string store(const Samples& sound) const;

    velkit::TemporaryFolder scratch_;
};

/// The job that makes one sound in a studio of its own. `source` is all that decides how it sounds.
Job soundJob(const std::string& name, const std::string& source,
             std::function<void(const Studio&, const Path& file)> make);

}  // namespace workshop
