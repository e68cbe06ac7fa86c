/*
 * Reads a table of speakers and lines and plans one sound job a line. Each job speaks the words,
 * evens and trims them, speeds them up if they overrun, sets the loudness and encodes. Loudness
 * has to come after the fitting, because every pass through the effects leaves the level
 * arbitrary.
 */
#include "tools/assets/VoiceBuilder.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/assets/Files.h"
#include "tools/assets/Studio.h"

namespace workshop {
namespace {

using nlohmann::json;

constexpr double Loudness = -19;
/// Leaves room for a second voice, an effect and the loops.
constexpr double Ceiling = -5;
/// Evens the syllables and then limits the peaks, so that every line reaches the loudness under the ceiling.
constexpr const char* Compressor =
    "compand 0.002,0.06 6:-70,-70,-32,-32,0,-16 0 -90 0.004 "
    "gain -n -10 compand 0,0.02 -70,-70,-13,-13,0,-12 0 -90 0.002";
/// A line that must be spoken faster than this sounds rushed, and needs fewer words.
constexpr double FastestTempo = 1.12;

Samples speak(const Studio& studio, const json& speaker, const std::string& words) {
    // A speaker with a "flite" entry uses that voice and its pace is ignored; any other must have
    // "festival", or at() throws.
    const Samples speech = speaker.contains("flite")
                               ? studio.speakWithFlite(speaker["flite"], words)
                               : studio.speakWithFestival(speaker.at("festival"), speaker.value("pace", 1.0), words);
    Samples line = studio.process(speech, speaker.value("sox", "") + " " + Compressor);
    trimSilence(line);
    return line;
}

// For 2 s allowed, the room is 1.94 s once the coder's padding is taken off. A line of 2.1 s is
// played about 1.08 times as fast; one of 2.3 s is over 1.94 * 1.12 = 2.17 s and fails.
void fit(const Studio& studio, Samples& line, double allowed) {
    const double room = allowed - Mp3Padding;
    if (secondsOf(line) <= room) return;
    if (secondsOf(line) > room * FastestTempo) {
        std::ostringstream reason;
        reason << std::setprecision(3) << "takes " << secondsOf(line) + Mp3Padding << " s but has only " << allowed
               << " s; shorten the words";
        fail(reason.str());
    }
    line = studio.process(line, "tempo -s " + std::to_string(secondsOf(line) / room));
    // Makes the length exact whatever the tempo change left, cutting the end or adding zeros.
    line.resize(samplesIn(room));
}

Job planLine(const json& row, const json& speakers) {
    if (row.size() != 4) fail("a line is [file, speaker, seconds, words], not " + row.dump());
    const std::string name = row.at(0);
    if (!speakers.contains(row.at(1))) fail(inQuotes(name) + ": unknown speaker " + row[1].dump());
    const json speaker = speakers[row[1].get<std::string>()];

    // Only this speaker's entry and this row enter the fingerprint, so editing one speaker leaves
    // the others' lines as they are.
    return soundJob(name, speaker.dump() + row.dump(), [=](const Studio& studio, const Path& file) {
        Samples line = speak(studio, speaker, row[3]);
        if (!row[2].is_null()) fit(studio, line, row[2]);
        setLoudness(line, Loudness, Ceiling);
        studio.saveMp3(line, file);
    });
}

}  // namespace

std::vector<Job> planVoices(const Path& source) {
    const json table = json::parse(readFile(source));
    std::vector<Job> jobs;
    for (const json& row : table.at("lines")) jobs.push_back(planLine(row, table.at("speakers")));
    return jobs;
}

}  // namespace workshop
