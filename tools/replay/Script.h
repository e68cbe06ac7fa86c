// A replay script: one command a line. It is checked whole before anything is played.
#pragma once

#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace replay {

class Session;

/// A script or an option that makes no sense.
struct BadInput : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Command {
    /// "line 3: wait 2"
    std::string source;
    /// False if the command failed.
    std::function<bool(Session&)> run;
};

struct Script {
    /// Throws `BadInput`, naming the line.
    static Script read(std::istream& text);

    std::vector<Command> commands;
    bool hasShot = false;
};

}  // namespace replay
