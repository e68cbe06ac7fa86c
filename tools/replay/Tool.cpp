/*
 * Turns a command line into one run of a game session and reduces its outcome to an exit status.
 * runTool parses the arguments into a Request, reads the whole script, points the asset root at
 * the chosen folder and hands over to play, which builds the Session and runs the script's
 * commands in order. The trace goes to the output stream and complaints to the error stream, so
 * the two can be captured apart. Malformed input travels as a BadInput exception up to runTool,
 * while failures during the run come back as return values.
 */
#include "tools/replay/Tool.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/platform/Assets.h"
#include "engine/platform/Parsing.h"
#include "tools/replay/Script.h"
#include "tools/replay/Session.h"
#include "tools/replay/Stems.h"

using namespace velkit;

namespace replay {
namespace {

constexpr const char* Name = "tinkerlot-replay";
constexpr const char* Usage =
    "usage: tinkerlot-replay [--frame WxH] [--seed N] [--assets DIR] [--stems DIR] [--draw-every N] [--texture-limit "
    "N] SCRIPT";
constexpr const char* Help = R"(
Plays the game on a virtual clock, as the script says, and prints the trace. SCRIPT "-" is standard input.
  --frame WxH    the screen in pixels (1024x768)
  --seed N       the seed of the game's and the toddler's random numbers (1)
  --assets DIR   the built assets (those beside the program)
  --stems DIR    also writes DIR/voices.wav and DIR/rest.wav: the game's mix as the player hears it, the spoken
                 lines in one and everything else in the other, 48 kHz 16-bit stereo from the trace's time 0
  --draw-every N draws one frame in N, and every frame, as the game does, with 1; otherwise only the frames of the
                 script's shots are drawn
  --texture-limit N
                 no texture longer than N pixels a side, as on a device that takes no longer (that of this machine)
  --help         this
)";

struct Request {
    Options options;
    std::string assets = Assets::root();
    std::string script;
    std::string stems;
    bool wantsHelp = false;
};

// Turns an empty parse result into BadInput, so that an option's parser need not know the option's
// name or wording.
template <typename T>
T required(std::optional<T> value, const std::string& complaint) {
    if (!value) throw BadInput(complaint);
    return *value;
}

Request readArguments(const std::vector<std::string>& arguments) {
    Request request;
    // The loop has no step of its own: reading a word advances the iterator, and an option's call
    // to value() advances it once more.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& word = *next++;
        // An option that ends the command line gets an empty string here instead of reading past
        // the end, and its own check then deals with that.
        const auto value = [&] { return next == arguments.end() ? std::string() : *next++; };
        if (word == "--frame") {
            request.options.frame = required(parseFrameSize(value()), "--frame needs a size such as 1136x640");
        } else if (word == "--seed") {
            request.options.seed = required(parseNumber<std::uint32_t>(value()), "--seed needs a whole number");
        } else if (word == "--assets") {
            request.assets = value();
            // The overload with an error code returns false for a path that cannot be examined,
            // where the other would throw a filesystem error that runTool does not catch.
            std::error_code ignored;
            if (!std::filesystem::is_directory(request.assets, ignored)) throw BadInput("--assets needs a folder");
        } else if (word == "--stems") {
            request.stems = value();
            if (request.stems.empty()) throw BadInput("--stems needs a folder");
        } else if (word == "--draw-every") {
            request.options.drawEvery = required(parseNumber<int>(value()), "--draw-every needs a whole number");
            if (request.options.drawEvery < 1) throw BadInput("--draw-every needs a number of frames");
        } else if (word == "--texture-limit") {
            request.options.textureLimit = required(parseNumber<int>(value()), "--texture-limit needs a whole number");
            if (request.options.textureLimit < 64)
                throw BadInput("--texture-limit is 64 at the least, as on any device");
        } else if (word == "--help") {
            // Returns at once, so later words go unread and no script is needed; a bad option
            // before --help is still refused.
            request.wantsHelp = true;
            // A lone "-" counts as a script name although it starts with a dash. A second script
            // name is refused, so "a b" fails at "b".
            return request;
        } else if ((word.starts_with('-') && word != "-") || !request.script.empty()) {
            throw BadInput("unexpected " + word + "; " + Usage);
        } else {
            request.script = word;
        }
    }
    if (request.script.empty()) throw BadInput(Usage);
    return request;
}

Script readScript(const std::string& name, std::istream& standardInput) {
    if (name == "-") return Script::read(standardInput);
    std::ifstream file(name);
    if (!file) throw BadInput("cannot open " + name);
    return Script::read(file);
}

bool writeStemsOf(const Session& session, const std::string& folder, std::ostream& errors) {
    const StemsReport report = writeStems(session.sound().calls(), session.seconds(), folder);
    // Full scale, a peak of 1, gives 0 dBFS and 0.5 gives about -6. Silence has no finite
    // logarithm, so it is shown as -999.
    const auto decibels = [](float peak) { return peak > 0 ? 20 * std::log10(peak) : -999.f; };
    if (!report.isWritten) {
        errors << Name << ": cannot write the stems in " << folder << '\n';
        return false;
    }
    errors << Name << ": stems: highest peak " << decibels(report.peakIn) << " dBFS before the limiter, "
           << decibels(report.peakOut) << " dBFS after\n";
    return true;
}

// Takes the options by value because it completes them before the session is built from them.
Status play(const Script& script, Options options, const std::string& stems, std::ostream& out, std::ostream& errors) {
    // A positive drawEvery outranks the script: with it, shots make no difference to the mode.
    options.drawing = options.drawEvery > 0 ? Drawing::EveryTick : script.hasShot ? Drawing::OnDemand : Drawing::Never;
    // std::endl flushes each line, so a reader on a pipe can follow the run, and the lines already
    // traced survive if it ends abruptly.
    options.onTrace = [&out](const TraceLine& line) { out << line.text() << std::endl; };
    Session session(options);

    // The first command to return false ends the run: later commands are skipped, and neither the
    // stems nor the missing items are dealt with.
    for (const Command& command : script.commands) {
        if (command.run(session)) continue;
        errors << Name << ": " << command.source << ": failed at " << session.seconds() << " s\n";
        return Failure;
    }
    // Written before the check for missing items, so a run that fails on those still leaves its
    // stems behind.
    if (!stems.empty() && !writeStemsOf(session, stems, errors)) return Failure;
    const std::vector<std::string> missing = session.details("missing");
    if (missing.empty()) return Success;
    errors << Name << ": " << missing.size() << " missing, the first being " << missing.front() << '\n';
    return Failure;
}

}  // namespace

Status runTool(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& errors) {
    try {
        const Request request = readArguments(arguments);
        if (request.wantsHelp) {
            out << Usage << Help;
            return Success;
        }
        // Read before the asset root changes and before any session exists, so a script that
        // cannot be opened costs no start of the game.
        const Script script = readScript(request.script, in);
        Assets::setRoot(request.assets);
        return play(script, request.options, request.stems, out, errors);
    } catch (const BadInput& fault) {
        errors << Name << ": " << fault.what() << '\n';
        return BadUse;
    }
}

}  // namespace replay
