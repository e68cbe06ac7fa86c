// The unit of work of the asset build. A planner reads one source file and says which jobs it stands for; the build
// runs those whose fingerprint differs from the last time.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace workshop {

using Path = std::filesystem::path;

struct Job {
    /// The names of the files that `run` writes, exactly as the game asks for them.
    std::vector<std::string> outputs;
    /// Any text that changes whenever the outputs would: the content of every input, and the builder's version.
    /// It holds no path and no time, so that a build folder stays valid in another checkout.
    std::string fingerprint;
    /// Writes the outputs into the folder, or throws a std::exception with the reason. Runs beside other jobs.
    std::function<void(const Path& outDir)> run;
};

/// Called for every source on every build, so it leaves the heavy work to the jobs. Throws the reason if the source
/// is broken; the build adds the file's name. The planners are listed in Build.cpp.
using Planner = std::vector<Job> (*)(const Path& source);

}  // namespace workshop
