#include "tools/replay/Tool.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/platform/Assets.h"
#include "engine/platform/Parsing.h"
#include "tools/replay/Script.h"
#include "tools/replay/Session.h"

using namespace velkit;

namespace replay {
namespace {

constexpr const char* Name = "tinkerlot-replay";
constexpr const char* Usage = "usage: tinkerlot-replay [--frame WxH] [--seed N] [--assets DIR] SCRIPT";

struct Request {
    Options options;
    std::string assets = Assets::root();
    std::string script;
};

template <typename T>
T required(std::optional<T> value, const std::string& complaint) {
    if (!value) throw BadInput(complaint);
    return *value;
}

Request readArguments(const std::vector<std::string>& arguments) {
    Request request;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& word = *next++;
        const auto value = [&] { return next == arguments.end() ? std::string() : *next++; };
        if (word == "--frame") {
            request.options.frame = required(parseFrameSize(value()), "--frame needs a size such as 1136x640");
        } else if (word == "--seed") {
            request.options.seed = required(parseNumber<std::uint32_t>(value()), "--seed needs a whole number");
        } else if (word == "--assets") {
            request.assets = value();
            std::error_code ignored;
            if (!std::filesystem::is_directory(request.assets, ignored)) throw BadInput("--assets needs a folder");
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

Status play(const Script& script, Options options, std::ostream& out, std::ostream& errors) {
    options.drawing = script.hasShot ? Drawing::OnDemand : Drawing::Never;
    options.onTrace = [&out](const TraceLine& line) { out << line.text() << std::endl; };
    Session session(options);

    for (const Command& command : script.commands) {
        if (command.run(session)) continue;
        errors << Name << ": " << command.source << ": failed at " << session.seconds() << " s\n";
        return Failure;
    }
    const std::vector<std::string> missing = session.details("missing");
    if (missing.empty()) return Success;
    errors << Name << ": " << missing.size() << " missing, the first being " << missing.front() << '\n';
    return Failure;
}

}  // namespace

Status runTool(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& errors) {
    try {
        const Request request = readArguments(arguments);
        const Script script = readScript(request.script, in);
        Assets::setRoot(request.assets);
        return play(script, request.options, out, errors);
    } catch (const BadInput& fault) {
        errors << Name << ": " << fault.what() << '\n';
        return BadUse;
    }
}

}  // namespace replay
