// The desktop host: it stands in for the Java part, and runs the same game in a window.
#include <chrono>
#include <iostream>
#include <thread>
#include <vector>

#include "desktop/Controls.h"
#include "desktop/DesktopBridge.h"
#include "desktop/Window.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/OpeningBackend.h"
#include "engine/graphics/GlRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Log.h"
#include "engine/platform/Parsing.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "shell/GameApplication.h"

using namespace velkit;

namespace {

constexpr const char* Help = R"(Usage: tinkerlot [--frame WxH] [--fullscreen]

  --frame WxH    the size of the window (1024x768 unless given)
  --fullscreen   fill the screen
  --help         show this text

Play with the mouse or by touch. Escape goes back, and leaves the game from the main menu.
Settings and the shared picture are kept in ~/.local/share/Tinkerlot (or under XDG_DATA_HOME).
The main menu's store page is the web address under "Store_Address" in settings.json there.
)";

/// A little less than a tick: it holds back a display that does not, and never makes one that does miss a frame.
constexpr std::chrono::milliseconds ShortestFrame{15};

struct Options {
    Size frame{1024, 768};
    bool isFullscreen = false;
    bool wantsHelp = false;
};

// Takes the words after the program's name. The last --frame wins, and a bad word throws a
// runtime_error that main reports.
Options readOptions(const std::vector<std::string>& words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--help") {
            options.wantsHelp = true;
        } else if (words[i] == "--fullscreen") {
            options.isFullscreen = true;
        } else if (words[i] == "--frame") {
            // Steps on to the size itself, so that the loop does not read it as an option. When
            // --frame is the last word there is no size, and the next line throws.
            const auto frame = ++i < words.size() ? parseFrameSize(words[i]) : std::nullopt;
            if (!frame) throw std::runtime_error("--frame needs a size such as 1136x640");
            options.frame = *frame;
        } else {
            throw std::runtime_error("unknown option " + words[i] + "; try --help");
        }
    }
    return options;
}

std::string dataFolder() {
    // SDL hands over this string and wants it back through SDL_free; the returned std::string is a
    // copy made before that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "Tinkerlot"), SDL_free);
    if (!folder) logError("Nothing will be saved: %s", SDL_GetError());
    return folder ? folder.get() : "";
}

void openInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) logError("Cannot open the store page: %s", SDL_GetError());
}

void runFrames(Window& window, Controls& controls, const DesktopBridge& bridge) {
    Director& director = Director::shared();
    auto lastFrame = std::chrono::steady_clock::now();
    while (!controls.isClosed() && !bridge.isAskedToLeave()) {
        // With a null argument the event stays in the queue, so the loop below still handles it.
        // Until one comes, a minimised game sleeps instead of spinning.
        if (controls.isMinimised()) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);) controls.handle(event, window.size());

        const auto now = std::chrono::steady_clock::now();
        director.setFrameSize(window.pixels());
        // The exchange makes this round's start the reference for the next, so two rounds 16 ms
        // apart advance the game by 0.016 seconds.
        director.advance(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        // The events above may have just minimised the window; the game has still advanced, but
        // nothing is drawn.
        if (controls.isMinimised()) continue;
        director.draw();
        window.present();
        // Counted from the start of the round: if present returns after 4 ms, 11 are slept. When
        // present waits for a 60 Hz display, some 16.7 have passed already and there is no sleep.
        std::this_thread::sleep_until(now + ShortestFrame);
    }
}

void play(const Options& options) {
    // Declared first and so destroyed last; the renderer made below needs its OpenGL context.
    Window window(options.frame, options.isFullscreen);
    // Held here as well as installed, because runFrames reads from it whether the game has asked
    // to leave.
    const auto bridge = std::make_shared<DesktopBridge>(openInBrowser);
    JavaBridge::install(bridge);
    Settings::shared().open(dataFolder());
    // The sound device opens while the first frame is made: finding that there is none can take a tenth of a second.
    Audio::shared().reset(std::make_unique<OpeningBackend>([] { return MixerBackend::open(); }));
    Audio::shared().readVoices();
    Renderer::use(std::make_unique<GlRenderer>());
    Director::shared().setFrameSize(window.pixels());

    GameApplication application;
    application.run();
    // Controls keeps a reference to application, which must therefore outlive it.
    Controls controls(application);
    runFrames(window, controls, *bridge);

    // Whatever holds a GL object goes before the window does.
    Director::shared().end();
    TextureCache::shared().clear();
    Renderer::use(nullptr);
    Audio::shared().reset();
}

}  // namespace

int main(int count, char** arguments) {
    try {
        // The range starts after the program's own name, which readOptions would reject as an
        // unknown option.
        const Options options = readOptions({arguments + 1, arguments + count});
        if (options.wantsHelp) {
            std::cout << Help;
        } else {
            play(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& fault) {
        // Bad options and a window that cannot be opened both end here. By now the locals of play,
        // the window among them, have been destroyed.
        logError("tinkerlot: %s", fault.what());
        return EXIT_FAILURE;
    }
}
