// The unit of work of the asset build. A planner reads one source file and says which jobs it stands for; the build
// runs those whose fingerprint differs from the last time.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Assets.h"

namespace workshop {

using Path = std::filesystem::path;

/// The sharp set of pictures is a folder of the outputs; a picture there is at this many pixels a unit.
inline const std::string SharpFolder{velkit::Assets::SharpFolder};
inline constexpr float SharpScale = velkit::Assets::SharpScale;

/// The name of a picture's twin in the sharp set.
inline std::string sharpTwin(const std::string& name) { return SharpFolder + '/' + name; }

struct Job {
    /// The names of the files that `run` writes, exactly as the game asks for them; those of the sharp set are
    /// `sharpTwin`s.
    std::vector<std::string> outputs;
    /// Any text that changes whenever the outputs would: the content of every input, and the builder's version.
    /// It holds no path and no time, so that a build folder stays valid in another checkout.
    std::string fingerprint;
    /// Writes the outputs into the folder, or throws a std::exception with the reason. Runs beside other jobs.
    std::function<void(const Path& outDir)> run;
    /// For a picture of a sheet: its name and size in design units, which the build gathers in Assets'
    /// PictureSizesFile, so that the game knows the picture's box even when its file is damaged.
    struct PictureSize {
        std::string name;
        int width;
        int height;
    };
    std::optional<PictureSize> picture;
};

/// Called for every source on every build, so it leaves the heavy work to the jobs. Throws the reason if the source
/// is broken; the build adds the file's name. The planners are listed in Build.cpp.
using Planner = std::vector<Job> (*)(const Path& source);

}  // namespace workshop
