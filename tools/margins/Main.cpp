// Prints how well the spoken lines stand out of the rest, per run of the replay tool.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/audio/Gains.h"
#include "engine/platform/Assets.h"
#include "tools/margins/Margins.h"
#include "tools/replay/Stems.h"

namespace {

constexpr const char* Usage = R"(usage: tinkerlot-margins [--assets DIR] [--table FILE] [--plain] [--list] RUN...
Each RUN is a folder with trace.txt (the trace of tinkerlot-replay) and voices.wav and rest.wav (its --stems).
  --assets DIR   the built assets, for the lengths of the lines (those beside the replay tool)
  --table FILE   the voice table (DIR/lines.json)
  --plain        first makes the stems from the trace as a plain sum of the files at full volume, with no
                 ducking, fades or limiter: the mix of a game that does none of these
  --list         also prints each line under 6 LU
Per run: the lines, the median margin of a line over the rest (BS.1770 K-weighted, over the 100 ms blocks in
which it speaks), the share of lines at 10 LU or more, the lines under 6 LU, and the seconds in which two lines
speak at once, with how many times that happens. The last row pools all runs.
)";

using Samples = std::vector<float>;

// An empty table means "not given", and main fills it in once all the words have been read. The
// other defaults stand as they are.
struct Options {
    std::string assets = velkit::Assets::root();
    std::string table;
    bool isPlain = false;
    bool lists = false;
    std::vector<std::string> runs;
};

// Decodes each file once and keeps its samples until the program ends, as the same lines turn up
// in many runs. The references it gives out stay valid while more files are added, since the nodes
// of a std::map do not move; writePlainStems keeps pointers to them for a whole run.
class Library {
public:
    explicit Library(std::string folder) : folder_(std::move(folder)) {}

    const Samples& samplesOf(const std::string& file) {
        // An empty result is kept too, so a file that gave no samples is not asked for again.
        auto [entry, isNew] = samples_.try_emplace(file);
        if (isNew) entry->second = replay::samplesForMix(folder_ + '/' + file);
        return entry->second;
    }
    // The samples of all channels lie in one row, so the size is divided by the channels first,
    // then by the rate. A file with no samples gives 0, which spokenLines turns into a line of no
    // length.
    double secondsOf(const std::string& file) {
        return static_cast<double>(samplesOf(file).size()) / velkit::MixChannels / velkit::MixRate;
    }

private:
    std::string folder_;
    std::map<std::string, Samples> samples_;
};

/// The mix of a game that only adds its sounds up, from its trace.
void writePlainStems(const std::string& run, const std::set<std::string>& voices, Library& library) {
    // Times are in frames from the start of the trace, and `end` is the first frame that no longer
    // sounds. `samples` points into the library, which must outlive it.
    struct Sounding {
        std::string file;
        const Samples* samples;
        long start;
        long end;
        bool loops;
    };
    std::vector<Sounding> sounding;
    std::ifstream trace(run + "/trace.txt");
    std::string text;
    long last = 0;
    std::vector<std::tuple<long, std::string, std::string>> events;
    while (std::getline(trace, text)) {
        double seconds = 0;
        char event[16];
        int used = 0;
        // %n is not counted in the result, so 2 means that both the time and the event were read.
        // For "12.50 sound a b.wav" `used` becomes 12, and the detail is "a b.wav" with its space
        // kept. The width of 15 leaves room in `event` for the closing zero.
        if (std::sscanf(text.c_str(), "%lf %15s %n", &seconds, event, &used) < 2) continue;
        events.emplace_back(velkit::framesIn(seconds), event, text.substr(used));
        // Takes the last line for the latest, so the trace must be in order of time. The loop over
        // the blocks relies on the same order, as it stops at the first event past its block.
        last = velkit::framesIn(seconds);
    }
    // Five seconds more let the last sounds ring out. What would last longer, loops and music
    // included, is cut there.
    const long total = last + velkit::framesIn(5);

    replay::WaveFile voiceStem(run + "/voices.wav"), restStem(run + "/rest.wav");
    const Samples* music = nullptr;
    long musicStart = 0;
    std::size_t next = 0;
    // Frames mixed at a time. Sounds still start and stop on their exact frame, because the events
    // of a block are taken in before it is mixed and each frame is checked against `start` and
    // `end`.
    constexpr long Block = 4800;
    std::vector<float> voice(2 * Block), rest(2 * Block);
    for (long block = 0; block < total; block += Block) {
        // `next` goes on from block to block, so an event is handled once. One at frame 5000 is
        // taken in with the second block, 4800 to 9599, and its sound begins at i = 200.
        for (; next < events.size() && std::get<0>(events[next]) < block + Block; ++next) {
            const auto& [at, event, file] = events[next];
            if (event == "sound" || event == "loop") {
                const Samples& samples = library.samplesOf(file);
                // Leaving out empty files also keeps `length` above 0 for the remainder taken in
                // the mixing below.
                if (!samples.empty()) {
                    const long length = std::ssize(samples) / 2;
                    // A loop is given the end of the whole mix, which a later "stop" can bring
                    // forward.
                    sounding.push_back({file, &samples, at, event == "loop" ? total : at + length, event == "loop"});
                }
            } else if (event == "music") {
                music = &library.samplesOf(file);
                musicStart = at;
            } else if (event == "stop") {
                // The oldest copy that still sounds, as the game's own stops mostly come in the order of the starts.
                for (Sounding& sound : sounding) {
                    // The test of `end` passes over copies that are over or already stopped but
                    // not yet erased. With two copies running, a stop at frame 100 ends the first,
                    // and one at frame 200 finds that one's end at 100 and goes on to the second.
                    if (sound.file == file && sound.end > at) {
                        sound.end = at;
                        break;
                    }
                }
            }
        }
        std::ranges::fill(voice, 0.f);
        std::ranges::fill(rest, 0.f);
        for (const Sounding& sound : sounding) {
            // The file name alone decides the stem. Music goes to the rest without being looked
            // up.
            std::vector<float>& stem = voices.contains(sound.file) ? voice : rest;
            const long length = std::ssize(*sound.samples) / 2;
            for (long i = 0; i < Block; ++i) {
                const long at = block + i;
                if (at < sound.start || at >= sound.end) continue;
                // Matters for loops: one of 1000 frames that started at 300 plays its frame 200 at
                // 2500. For other sounds `end` keeps the difference under the length.
                const long k = (at - sound.start) % length;
                stem[2 * i] += (*sound.samples)[2 * k];
                stem[2 * i + 1] += (*sound.samples)[2 * k + 1];
            }
        }
        // Music starts over when it runs out, until another "music" event takes its place or the
        // mix ends.
        if (music && !music->empty()) {
            const long length = std::ssize(*music) / 2;
            for (long i = 0; i < Block; ++i) {
                if (block + i < musicStart) continue;
                const long k = (block + i - musicStart) % length;
                rest[2 * i] += (*music)[2 * k];
                rest[2 * i + 1] += (*music)[2 * k + 1];
            }
        }
        // Comes after the mixing, since a sound that ends inside this block must still be heard up
        // to its end.
        std::erase_if(sounding, [&](const Sounding& sound) { return sound.end <= block + Block; });
        // The last block is cut at `total`, so both stems get the same number of frames.
        for (long i = 0; i < Block && block + i < total; ++i) {
            voiceStem.add(voice[2 * i], voice[2 * i + 1]);
            restStem.add(rest[2 * i], rest[2 * i + 1]);
        }
    }
    voiceStem.finish();
    restStem.finish();
}

// The widths must match those of the heading that main prints.
void printRow(const std::string& name, const margins::Summary& summary) {
    std::printf("%-28s %6d %8.1f %7.0f%% %8d %9.2f %9d\n", name.c_str(), summary.lines, summary.medianMargin,
                100 * summary.shareOver10, summary.under6, summary.overlapSeconds, summary.overlaps);
}

}  // namespace

int main(int count, char** arguments) {
    Options options;
    for (int i = 1; i < count; ++i) {
        const std::string word = arguments[i];
        // Without a value after it, either option falls through to the test for "--" below, which
        // prints the usage and returns 2.
        if ((word == "--assets" || word == "--table") && i + 1 < count) {
            (word == "--assets" ? options.assets : options.table) = arguments[++i];
        } else if (word == "--plain") {
            options.isPlain = true;
        } else if (word == "--list") {
            options.lists = true;
        } else if (word == "--help" || word.starts_with("--")) {
            std::cout << Usage;
            return word == "--help" ? 0 : 2;
        } else {
            options.runs.push_back(word);
        }
    }
    if (options.runs.empty()) {
        std::cerr << Usage;
        return 2;
    }
    // Waits for the end of the loop, so that --assets counts wherever it stands among the words.
    if (options.table.empty()) options.table = options.assets + "/lines.json";

    try {
        const std::set<std::string> voices = margins::readVoiceTable(options.table);
        Library library(options.assets);
        // A plain mix cuts a stopped line off at once, so nothing is added to it. Otherwise the
        // line sounds on through the fade, whose frames are turned into seconds here.
        const double stopTail = options.isPlain ? 0 : static_cast<double>(velkit::StopFade) / velkit::MixRate;
        std::printf("%-28s %6s %8s %8s %8s %9s %9s\n", "run", "lines", "median", ">=10LU", "<6LU", "2voices_s",
                    "overlaps");
        std::vector<margins::Line> all;
        margins::Summary pooled;
        for (const std::string& run : options.runs) {
            // Must come first, as it writes the two stems that blockPowers reads below.
            if (options.isPlain) writePlainStems(run, voices, library);
            std::ifstream trace(run + "/trace.txt");
            if (!trace) throw std::runtime_error(run + ": no trace.txt");
            std::vector<margins::Line> lines = margins::spokenLines(
                trace, voices, [&](const std::string& file) { return library.secondsOf(file); }, stopTail);
            margins::measure(lines, margins::blockPowers(run + "/voices.wav"), margins::blockPowers(run + "/rest.wav"));
            const margins::Summary summary = margins::summarize(lines);
            // For "out/first" this prints "first". Without a slash, npos + 1 wraps round to 0 and
            // the whole name is kept.
            printRow(run.substr(run.find_last_of('/') + 1), summary);
            if (options.lists) {
                for (const margins::Line& line : lines) {
                    // A line that was not measured still has a margin of 0 and would otherwise be
                    // listed as a poor one.
                    if (line.isMeasured && line.margin < 6)
                        std::printf("    %8.2f %5.1f LU  %s\n", line.start, line.margin, line.file.c_str());
                }
            }
            // Every run counts its time from its own start, so a sweep over the pooled lines would
            // take lines of different runs for overlapping ones. That is why these two figures are
            // summed here.
            pooled.overlapSeconds += summary.overlapSeconds;
            pooled.overlaps += summary.overlaps;
            all.insert(all.end(), lines.begin(), lines.end());
        }
        margins::Summary total = margins::summarize(all);  // the lines pooled; the overlaps added up per run
        total.overlapSeconds = pooled.overlapSeconds;
        total.overlaps = pooled.overlaps;
        printRow("all", total);
    } catch (const std::exception& failure) {
        // One bad run ends the whole program: the rows printed so far stay, but the pooled row is
        // missing.
        std::cerr << "tinkerlot-margins: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
