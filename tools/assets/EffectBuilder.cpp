#include "tools/assets/EffectBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "tools/assets/Files.h"
#include "tools/assets/Studio.h"

namespace workshop {
namespace {

using nlohmann::json;

/// Effects are heard together with a voice, whose peaks come on top of theirs.
constexpr double Ceiling = -11;
constexpr int DeepestPart = 8;

/// Under this no small speaker plays anything, yet it takes up headroom: a thump or a slow swell.
constexpr const char* HighPass = "highpass 30";
constexpr int RumbleHertz = 40;
/// A mix that is offset by more than this share of its level was not meant so, and the high-pass would only turn
/// the offset into a thump at each end.
constexpr double MostOffset = 0.03;

struct Pitch {
    double lowest, highest;
};

/// The pitch that a synth asks for with its first tone, if that is a waveform and its frequencies are in hertz.
std::optional<Pitch> pitchAskedBy(const std::string& tone) {
    static const std::set<std::string> waveforms{"sine", "square", "triangle", "sawtooth", "trapezium", "exp"};
    std::istringstream words(tone);
    std::string length, waveform, frequencies;
    words >> length >> waveform >> frequencies;
    if (!waveforms.contains(waveform)) return {};
    // SoX's own choice where none is given.
    if (frequencies.empty() || frequencies == "synth") return Pitch{440, 440};

    char* end = nullptr;
    const double from = std::strtod(frequencies.c_str(), &end);
    double to = from;
    // A sweep: linear, square or exponential.
    if (*end != '\0' && std::string_view(":+/-").find(*end) != std::string_view::npos) to = std::strtod(end + 1, &end);
    if (*end != '\0' || !(from > 0) || !(to > 0)) return {};
    return Pitch{std::min(from, to), std::max(from, to)};
}

std::string percent(double share) { return std::to_string(std::lround(100 * share)) + " %"; }

/// SoX makes some waveforms wrongly (a falling exponential sweep of any but a sine comes out as a constant), so a
/// tone is checked as it comes.
Samples synthesise(const Studio& studio, const std::string& tone) {
    Samples sound = studio.synthesise(tone);
    const std::optional<Pitch> pitch = pitchAskedBy(tone);
    if (pitch && !hasTone(sound, pitch->lowest, pitch->highest)) fail("the synth " + inQuotes(tone) + " gives no tone");
    return sound;
}

/// Refuses a mix whose energy lies where the high-pass takes it away.
void checkDepth(const Samples& sound) {
    if (const double offset = offsetOf(sound); offset > MostOffset)
        fail("the mix is offset by " + percent(offset) + " of its level");
    if (const double share = shareUnder(sound, RumbleHertz); share > 0.5)
        fail(percent(share) + " of the mix lies under " + std::to_string(RumbleHertz) + " Hz");
}

/// A few notes as a whole score, in which a plain note lasts 0.1 s.
std::string scoreOf(const std::string& instrument, const std::string& notes) {
    return "X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI " + instrument + "\n" + notes + "\n";
}

/// Writes out the parts and scores that the layers name, so that a recipe holds all it depends on.
json expand(json layers, const json& parts, const Path& folder, int depth = 0) {
    for (json& layer : layers) {
        if (layer.contains("use")) {
            const std::string name = layer["use"];
            if (!parts.contains(name)) fail("unknown part " + inQuotes(name));
            if (depth == DeepestPart) fail("part " + inQuotes(name) + " uses itself");
            layer["use"] = expand(parts[name], parts, folder, depth + 1);
        } else if (layer.contains("score")) {
            layer["score"] = readFile(folder / layer["score"].get<std::string>());
        } else if (layer.contains("notes")) {
            layer["score"] = scoreOf("program " + layer.at("program").dump(), layer["notes"]);
        } else if (!layer.contains("synth")) {
            fail("a layer needs synth, notes, score or use: " + layer.dump());
        }
    }
    return layers;
}

Samples mix(const Studio& studio, const json& layers) {
    Samples sum;
    for (const json& layer : layers) {
        Samples sound = layer.contains("use")     ? mix(studio, layer["use"])
                        : layer.contains("score") ? studio.play(layer["score"])
                                                  : synthesise(studio, layer["synth"]);
        sound = studio.process(std::move(sound), layer.value("sox", ""));
        setPeak(sound, layer.value("db", 0.0));
        // A single number iterates like a list of one.
        for (const double start : layer.value("at", json(0))) addAt(sum, sound, start);
    }
    return sum;
}

Job planSound(const json& recipe, const json& book, const Path& folder) {
    const json layers = expand(recipe.at("layers"), book.value("parts", json::object()), folder);
    const double level = book.at("levels").at(recipe.at("level").get<std::string>());
    const double seconds = recipe.at("seconds");
    const bool isLoop = recipe.value("loop", false);

    const json source{layers, level, seconds, isLoop};
    return soundJob(recipe.at("file"), source.dump(), [=](const Studio& studio, const Path& file) {
        Samples sound = mix(studio, layers);
        checkDepth(sound);
        sound = studio.process(std::move(sound), HighPass);
        isLoop ? closeLoop(sound, seconds) : endWithin(sound, seconds);
        setLoudness(sound, level, Ceiling);
        isLoop ? studio.saveGapless(sound, file) : studio.saveMp3(sound, file);
    });
}

}  // namespace

std::vector<Job> planEffects(const Path& source) {
    const json book = json::parse(readFile(source));
    std::vector<Job> jobs;
    for (const json& recipe : book.at("sounds")) jobs.push_back(planSound(recipe, book, source.parent_path()));
    return jobs;
}

}  // namespace workshop
