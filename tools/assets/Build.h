// The asset build: plans the jobs of every source, runs the outdated ones in parallel and removes what no source
// makes any more. Each output has a stamp, a file of the same name with the hash of its job's fingerprint.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assets/Job.h"

namespace workshop {

struct BuildFolders {
    Path sources;
    Path outputs;
    Path stamps;
};

struct BuildReport {
    /// The first output of each job that ran and succeeded, sorted.
    std::vector<std::string> built;
    /// "FILE: REASON", sorted. A problem spoils only its own source or job.
    std::vector<std::string> problems;
};

using Progress = std::function<void(std::size_t done, std::size_t total)>;

BuildReport buildAssets(const BuildFolders& folders, const Progress& progress = {});

}  // namespace workshop
