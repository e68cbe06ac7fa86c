#include "tools/assets/EffectBuilder.h"

#include <nlohmann/json.hpp>

#include "tools/assets/Files.h"
#include "tools/assets/Studio.h"

namespace workshop {
namespace {

using nlohmann::json;

/// Effects are heard together with a voice, whose peaks come on top of theirs.
constexpr double Ceiling = -11;
constexpr int DeepestPart = 8;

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
                                                  : studio.synthesise(layer["synth"]);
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
