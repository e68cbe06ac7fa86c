// The benchmark: plays the levels' walkthroughs with off-screen drawing, and prints what they cost.
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>

#include "engine/graphics/GlRenderer.h"
#include "engine/platform/Parsing.h"
#include "shell/Navigation.h"
#include "tools/replay/Script.h"
#include "tools/replay/Session.h"

namespace {

constexpr const char* Usage =
    "usage: tinkerlot-bench [--frame WxH] [--every N] [--late] [LEVEL...]\n"
    "Plays at the frame size given (1024x768 unless given) and times one frame in N (every frame unless given).\n"
    "--late lists each picture that a frame drew before it was uploaded, which the frame waited for.\n"
    "Each level opens with the round fade, as from level selection. Without levels it plays all, and then tours them\n"
    "twice more to see whether memory grows.\n";

/// On the further tours: often enough to put every picture on the screen.
constexpr int TouringStride = 30;

// Laps adjoin: each starts at the very instant the one before ended, so no time falls between
// them. The first counts from construction.
class Stopwatch {
public:
    /// Milliseconds since the last lap.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(start_, now)).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

struct Samples : std::vector<double> {
    double mean() const { return std::accumulate(begin(), end(), 0.0) / size(); }
    // Sorts the values in place, so their order in time is lost, and needs at least one value. The
    // index is rounded down: of 300 values, share 99 gives 0.99 * 299 = 296.01 and so the fourth
    // largest, and share 100 gives the largest.
    double percentile(double share) {
        std::ranges::sort(*this);
        return (*this)[static_cast<std::size_t>(share / 100 * (size() - 1))];
    }
};

/// A line of the kernel's report on this process, in MiB.
double memory(const std::string& field) {
    // The field is matched as a whole word, so the name must include its colon, as in "VmRSS:".
    // The number after it is in KiB: 204800 gives 200. A field that is not found gives 0.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kib = 0; word == field && status >> kib) return kib / 1024;
    }
    return 0;
}

// Writing 5 here makes the kernel lower the peak, VmHWM, to what is resident now. The temporary
// stream closes at the end of the statement, which is when the write reaches the kernel.
void forgetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

void drawFrame() {
    Director::shared().draw();
    // Waits until the drawing is done; without it a lap would measure little more than the queuing
    // of commands.
    glFinish();
}

/// The time of a frame that holds one bare, blended quad of the frame's own pixels.
double floorMilliseconds() {
    const Size frame = Director::shared().frameSize();
    const auto picture = std::make_shared<Texture>(Image(frame.width, frame.height, {255, 0, 0, 128}));
    Renderer& renderer = Renderer::current();
    Samples frames;
    // The lap in the loop's last clause times each pass whole. The median of the 300 then keeps a
    // few slow frames, such as the first, from swaying the floor.
    for (Stopwatch watch; frames.size() < 300; frames.push_back(watch.lap())) {
        renderer.beginFrame(frame, frame);
        renderer.draw(picture, {picture->bounds(), picture->bounds()});
        renderer.endFrame();
        glFinish();
    }
    return frames.percentile(50);
}

// Keeps the measurements of one level at a time. The session runs the script's commands and calls
// back after each tick, and the callback decides whether to draw and time a frame. play() clears
// the figures and gathers new ones, so print() must come before the next play().
class Bench {
public:
    /// Launches the game.
    explicit Bench(Size frame, bool listsLate)
        : session_({.frame = frame, .drawing = replay::Drawing::OnDemand, .fadeToLevels = true, .onTick = [this] {
                        afterTick();
                    }}) {
        // The cast throws if another kind of renderer is current. The listener is set before the
        // first frame is drawn, so that it hears of that frame's late pictures too.
        dynamic_cast<GlRenderer&>(Renderer::current())
            .setLateListener([this, listsLate](const PictureKeeper::Late& late) {
                // A frame joins frames_ only after it is drawn, so the size is the number of the
                // frame in progress. With 12 frames timed, every late picture in the next one sees
                // 12, and the frame is counted once however many it has.
                if (lateFrame_ != frames_.size()) ++lateFrames_;
                lateFrame_ = frames_.size();
                if (!listsLate) return;
                std::printf("  %8.2f s  %-44s %5.0f x %-5.0f %s, waited %.0f ms\n", session_.seconds(),
                            late.name.c_str(), late.pixels.width, late.pixels.height, askedText(late).c_str(),
                            late.milliseconds);
            });
        drawFrame();
    }

    void play(int level, int stride) {
        char name[32];
        std::snprintf(name, sizeof name, "/level%02d.play", level);
        std::ifstream file(WALKTHROUGHS + std::string(name));
        if (!file) throw replay::BadInput("level " + std::to_string(level) + " has no walkthrough");
        const replay::Script script = replay::Script::read(file);

        stride_ = stride;
        logic_ = frames_ = drawCalls_ = openings_ = {};
        lateFrames_ = 0;
        // Wraps to the largest value, which no frame number equals, so a late picture in the very
        // first frame still counts.
        lateFrame_ = -1;
        // Without this the peak would be that of the hungriest level so far, not of this one.
        forgetPeakMemory();
        // Drops the time spent on reading the script and clearing up, which would otherwise be
        // charged to the first tick.
        watch_.lap();
        for (const replay::Command& command : script.commands) {
            if (!command.run(session_)) throw replay::BadInput(name + (" fails at " + command.source));
        }
    }

    static void printHeading() {
        std::printf(
            "level   mean ms (x floor)   99%% ms (x floor)   logic ms   draw calls   longest ms   opening ms   peak "
            "MiB   late frames\n");
    }

    void print(int level, double floor) {
        const double mean = frames_.mean(), slow = frames_.percentile(99);
        std::printf("%5d   %7.2f (%7.1f)   %6.2f (%7.1f)   %8.3f   %10.0f   %10.0f   %10.0f   %8.0f   %11d\n", level,
                    mean, mean / floor, slow, slow / floor, logic_.mean(), drawCalls_.mean(), frames_.percentile(100),
                    openings_.percentile(100), memory("VmHWM:"), lateFrames_);
        // Shows each row as soon as its level is done, even when the output goes to a pipe or
        // file.
        std::fflush(stdout);
    }

private:
    static std::string askedText(const PictureKeeper::Late& late) {
        if (!late.framesAsked) return "not asked for before";
        return "asked " + std::to_string(*late.framesAsked) + " frames before, " +
               (late.wasDecoded ? "decoded" : "not yet decoded");
    }

    // The lap at the start holds the game's own work since the last call ended. A timed frame
    // costs that plus its drawing, while logic_ gets a value for every tick, drawn or not.
    void afterTick() {
        const double logic = watch_.lap();
        logic_.push_back(logic);
        // A tick that puts another scene on stage, the fade's or the level's, is always timed, and counted apart too.
        const Node* scene = Director::shared().runningScene().get();
        // The exchange runs on every tick, so a change of scene is noticed once, on the tick that
        // brings it. The pointer is only compared, never followed.
        const bool opens = std::exchange(scene_, scene) != scene;
        // The new tick is already counted here, so a stride of 3 draws ticks 3, 6, 9 and so on,
        // besides those that open a scene.
        if (opens || logic_.size() % stride_ == 0) {
            drawFrame();
            frames_.push_back(logic + watch_.lap());
            drawCalls_.push_back(Renderer::current().drawCalls());
            if (opens) openings_.push_back(frames_.back());
        }
        // Leaves this function's own bookkeeping out of the next tick's logic time.
        watch_.lap();
    }

    Stopwatch watch_;
    Samples logic_, frames_, drawCalls_, openings_;
    int stride_ = 1;
    /// The frames that drew a picture late, and the last one that did.
    int lateFrames_ = 0;
    std::size_t lateFrame_ = -1;
    const Node* scene_ = nullptr;
    // Must stay last: the session's callback uses the members above, which are therefore ready
    // before it is built and outlive it.
    replay::Session session_;
};

void run(std::vector<int> levels, int stride, Size frame, bool listsLate) {
    // Started before the bench is built, so that the lap takes in the launch as well as the first
    // frame.
    Stopwatch launch;
    Bench bench(frame, listsLate);
    std::printf("launch to the first frame: %.0f ms\n", launch.lap());
    const double floor = floorMilliseconds();
    std::printf("floor, one blended full-screen quad: %.2f ms\n\n", floor);

    // Must be settled before the next line fills the list, after which a full tour looks the same
    // as levels given by hand.
    const bool tours = levels.empty();
    for (int level = 1; tours && level <= LevelCount; ++level) levels.push_back(level);
    Bench::printHeading();
    for (const int level : levels) {
        bench.play(level, stride);
        bench.print(level, floor);
    }
    if (!tours) return;

    std::printf("\nresident after tour 1: %.0f MiB\n", memory("VmRSS:"));
    for (const int tour : {2, 3}) {
        // Plays without printing a row; these rounds serve only the memory figure after each.
        for (const int level : levels) bench.play(level, TouringStride);
        std::printf("resident after tour %d: %.0f MiB\n", tour, memory("VmRSS:"));
    }
}

}  // namespace

// Returns 2 with the usage text for bad arguments, 1 for a walkthrough that is absent or fails,
// and otherwise 0, as main does when it runs off its end.
int main(int count, char** arguments) {
    std::vector<int> levels;
    int stride = 1;
    Size frame{1024, 768};
    bool listsLate = false;
    for (int i = 1; i < count; ++i) {
        if (arguments[i] == std::string("--late")) {
            listsLate = true;
            continue;
        }
        if (arguments[i] == std::string("--frame") && i + 1 < count) {
            const std::optional<Size> size = parseFrameSize(arguments[++i]);
            if (!size) return std::fputs(Usage, stderr), 2;
            frame = *size;
            continue;
        }
        // An option that lacks its value is not taken as one and goes to the number parser like
        // any other word. With "--every 5 3 7", one frame in 5 is timed on levels 3 and 7.
        const bool isStride = arguments[i] == std::string("--every") && i + 1 < count;
        const std::optional<int> number = parseNumber<int>(arguments[isStride ? ++i : i]);
        if (!number || *number < 1) return std::fputs(Usage, stderr), 2;
        isStride ? void(stride = *number) : levels.push_back(*number);
    }
    try {
        run(levels, stride, frame, listsLate);
    } catch (const replay::BadInput& fault) {
        return std::fprintf(stderr, "tinkerlot-bench: %s\n", fault.what()), 1;
    }
}
