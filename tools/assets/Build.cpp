/*
 * Builds the outputs of a source folder and remakes only what has changed. Sources are planned
 * into jobs in parallel, then a single thread claims the output names and compares stamps, and the
 * outdated jobs run in parallel. A stamp has the same name as its output and holds the fingerprint
 * of the job that made it. Failures are gathered in the report, so a broken source does not keep
 * the others from being built. The tasks point into the planned sources, which must stay unchanged
 * from then on.
 */
#include "tools/assets/Build.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "tools/assets/Copies.h"
#include "tools/assets/EffectBuilder.h"
#include "tools/assets/Files.h"
#include "tools/assets/RigBuilder.h"
#include "tools/assets/SheetCutter.h"
#include "tools/assets/VoiceBuilder.h"

namespace workshop {
namespace {

namespace fs = std::filesystem;

struct SourceKind {
    const char* folder;
    const char* extension;
    Planner plan;
};

// The voices appear twice on purpose: each of their files becomes two sources, one for either
// planner, with separate jobs.
constexpr SourceKind SourceKinds[] = {
    {"rigs", ".json", planRig},
    {"pictures", ".svg", planSheet},
    {"particles", ".plist", planPropertyList},
    {"sounds/effects", ".json", planEffects},
    {"sounds/voices", ".json", planVoices},
    {"sounds/voices", ".json", planVoiceTable},
};

struct Source {
    Path file;
    Planner plan;
    std::vector<Job> jobs;
};

std::vector<Source> findSources(const Path& root) {
    // The font does not depend on what the source folder holds, so it is part of every build.
    std::vector<Source> sources{{TINKERLOT_FONT, planFont}};
    for (const SourceKind& kind : SourceKinds) {
        if (!fs::is_directory(root / kind.folder)) continue;
        std::vector<Path> files;
        for (fs::recursive_directory_iterator entry(root / kind.folder), end; entry != end; ++entry) {
            // Keeps the walk out of "templates" folders, whose files are thus not taken as sources
            // of their own.
            if (entry->path().filename() == "templates") entry.disable_recursion_pending();
            if (entry->path().extension() == kind.extension) files.push_back(entry->path());
        }
        // A directory is listed in no fixed order. Sorting makes the order of claims, and so which
        // source is blamed for a duplicate name, the same in each run.
        std::ranges::sort(files);
        for (const Path& file : files) sources.push_back({file, kind.plan});
    }
    return sources;
}

template <class Item, class Work>
void forEachInParallel(std::vector<Item>& items, Work work) {
    // The workers draw their next index from this counter, so a slow item holds up only its own
    // thread. It is declared before the threads because they use it until they are joined, which
    // happens as `workers` is destroyed: the function returns only when all items are done.
    std::atomic<std::size_t> next = 0;
    // The number of hardware threads may be reported as 0 if it is unknown.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // An exception that leaves `work` would end the program, so callers wrap their steps
            // in `attempt`.
            for (std::size_t i = next++; i < items.size(); i = next++) work(items[i]);
        });
    }
}

std::string hashOf(const std::string& text) {
    g_autofree gchar* hash =
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(text.data()), text.size());
    return hash;
}

// Good for one run only: the claimed names and the report are filled and not cleared.
class Build {
public:
    explicit Build(const BuildFolders& folders) : folders_(folders), sources_(findSources(folders.sources)) {}

    BuildReport run(const Progress& progress) {
        fs::create_directories(folders_.outputs / SharpFolder);
        fs::create_directories(folders_.stamps / SharpFolder);
        // Each worker writes only to its own source. The report is all they share, and `attempt`
        // locks it.
        forEachInParallel(sources_, [this](Source& source) { attempt(source, [&] { plan(source); }); });

        std::vector<Task> outdated;
        const auto consider = [&](const Source& source) {
            for (const Job& job : source.jobs) {
                // The claim comes first, so a job with a bad or taken name is reported and never
                // built, even if its stamp would match.
                if (attempt(source, [&] { claimOutputs(source, job); }) && !isCurrent(job))
                    outdated.push_back({&source, &job});
            }
        };
        for (const Source& source : sources_) consider(source);
        // What a broken source would make is unknown, so nothing counts as left over until all are sound, and the
        // table of picture sizes keeps what it had.
        if (report_.problems.empty()) {
            pictureSizes_ = pictureSizes();
            // The table must be claimed before the leftovers go, or its own file would count as
            // one. It is kept in a member because the tasks below point to its job.
            consider(pictureSizes_);
            removeLeftovers();
        }

        std::size_t done = 0;
        forEachInParallel(outdated, [&](const Task& task) {
            // Must stay outside the lock: `attempt` takes the same mutex when a step fails, and it
            // cannot be locked twice by one thread.
            const bool built = attempt(*task.source, [&] { make(*task.job); });
            const std::lock_guard lock(reportMutex_);
            if (built) report_.built.push_back(task.job->outputs.front());
            // Called under the lock, so the calls come one at a time with a rising count. Failed
            // jobs count as done too, which lets the count reach the total.
            if (progress) progress(++done, outdated.size());
        });
        // The workers finish in any order; sorting makes reports comparable.
        std::ranges::sort(report_.built);
        std::ranges::sort(report_.problems);
        return report_;
    }

private:
    struct Task {
        const Source* source;
        const Job* job;
    };

    /// Turns a failure of `step` into a problem of the source.
    bool attempt(const Source& source, const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const std::exception& failure) {
            const std::lock_guard lock(reportMutex_);
            report_.problems.push_back(source.file.string() + ": " + failure.what());
            return false;
        }
    }

    static void plan(Source& source) {
        source.jobs = source.plan(source.file);
        // The planner's text may be long; its hash of 40 digits is what goes into the stamps.
        for (Job& job : source.jobs) job.fingerprint = hashOf(job.fingerprint);
    }

    /// One table of the sizes of all the pictures that the sheets make, written whenever one of them changes.
    Source pictureSizes() const {
        // Starts as an object so that a build without pictures writes {} and not null. The keys
        // are kept sorted, so the same pictures give the same text and the same hash.
        nlohmann::json sizes = nlohmann::json::object();
        for (const Source& source : sources_) {
            for (const Job& job : source.jobs) {
                if (job.picture) sizes[job.picture->name] = {job.picture->width, job.picture->height};
            }
        }
        const std::string name(velkit::Assets::PictureSizesFile), content = sizes.dump() + '\n';
        // The job runs after this function has returned, so it holds copies of the name and the
        // content.
        Job table{{name}, hashOf(content), [=](const Path& outDir) { writeFile(outDir / name, content); }};
        // This source needs no planner, as it is made with its job in place and never goes through
        // `plan`.
        return {folders_.sources / "pictures", nullptr, {std::move(table)}};
    }

    // A name in the sharp folder is judged by its plain part, which the same job must make as
    // well: a job with "a.png" and its sharp twin passes, one with the twin alone is refused.
    // Refusing other slashes and leading dots keeps outputs directly in their folders.
    void claimOutputs(const Source& source, const Job& job) {
        for (const std::string& name : job.outputs) {
            // Only a job's own pictures have twins in the sharp folder.
            const std::string plain = name.starts_with(sharpTwin("")) ? name.substr(sharpTwin("").size()) : name;
            const bool isOwnTwin = plain == name || std::ranges::count(job.outputs, plain) == 1;
            if (plain.empty() || plain.starts_with('.') || plain.find('/') != std::string::npos || !isOwnTwin ||
                name == SharpFolder)
                fail(inQuotes(name) + " is not a plain file name");
            // A name that is taken keeps its first owner, so the message can name both sources.
            const auto [owner, isNew] = owners_.emplace(name, source.file);
            if (!isNew) fail("duplicate name " + inQuotes(name) + ", also made by " + owner->second.string());
        }
    }

    // One missing or outdated output is enough to run the whole job again. The empty stamp of an
    // unfinished job never equals a hash.
    bool isCurrent(const Job& job) const {
        return std::ranges::all_of(job.outputs, [&](const std::string& name) {
            return fs::exists(folders_.outputs / name) && fs::exists(folders_.stamps / name) &&
                   readFile(folders_.stamps / name) == job.fingerprint;
        });
    }

    /// Goes by the stamps, so that only files which this build made are ever removed.
    void removeLeftovers() const {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folders_.stamps)) {
            if (entry.is_directory()) continue;
            // Relative to the stamps, a path has the same form as the output names, sharp folder
            // included, so it can be looked up among the owners.
            const Path name = entry.path().lexically_relative(folders_.stamps);
            if (owners_.contains(name)) continue;
            // The stamp goes last. If the build stops in between, it is still there to have the
            // next build finish the removal; an output already gone is no error.
            fs::remove(folders_.outputs / name);
            fs::remove(entry.path());
        }
    }

    void make(const Job& job) const {
        // An empty stamp marks the outputs as unfinished, should the job fail or be interrupted.
        for (const std::string& name : job.outputs) writeFile(folders_.stamps / name, "");
        job.run(folders_.outputs);
        // Reached only if the job did not throw, so a full stamp stands for finished outputs.
        for (const std::string& name : job.outputs) writeFile(folders_.stamps / name, job.fingerprint);
    }

    // Only a reference: the caller's folders must outlive the build.
    const BuildFolders& folders_;
    std::vector<Source> sources_;
    Source pictureSizes_;
    std::map<std::string, Path> owners_;
    BuildReport report_;
    // Guards the report, and the count of finished jobs, while the workers run.
    std::mutex reportMutex_;
};

}  // namespace

BuildReport buildAssets(const BuildFolders& folders, const Progress& progress) {
    // Without this check a mistyped folder would look like one with no sources but the font, and
    // everything built earlier would be removed as left over.
    if (!fs::is_directory(folders.sources)) return {.problems = {folders.sources.string() + ": no such folder"}};
    return Build(folders).run(progress);
}

}  // namespace workshop
