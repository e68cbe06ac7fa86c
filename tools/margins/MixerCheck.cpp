// Plays what a script makes the game play through the real mixer, in real time, and writes the replay's stems of
// the same: with SDL's disk driver (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE) the mixer's output can then be set
// beside the sum of the stems.
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/audio/MixerBackend.h"
#include "engine/platform/Assets.h"
#include "tools/replay/Script.h"
#include "tools/replay/Session.h"
#include "tools/replay/Stems.h"

using namespace velkit;

int main(int count, char** arguments) {
    if (count != 3) {
        std::cerr << "usage: tinkerlot-mixer-check SCRIPT STEMS_DIR\n";
        return 2;
    }
    std::vector<SilentBackend::Call> calls;
    double seconds = 0;
    try {
        std::ifstream file(arguments[1]);
        const replay::Script script = replay::Script::read(file);
        replay::Session session;
        for (const replay::Command& command : script.commands) {
            // The first command that fails ends the check, before any stems are written or the
            // mixer is opened.
            if (!command.run(session)) {
                std::cerr << command.source << ": failed\n";
                return 1;
            }
        }
        // Taken out before the session ends with this block. The script has been played by now, so
        // the timed part below has just this list to go through.
        calls = session.sound().calls();
        seconds = session.seconds();
        if (!replay::writeStems(calls, seconds, arguments[2]).isWritten) return 1;
    } catch (const replay::BadInput& fault) {
        std::cerr << fault.what() << '\n';
        return 2;
    }

    const auto mixer = MixerBackend::open();
    if (!mixer) return 1;
    const auto start = std::chrono::steady_clock::now();
    // Each moment is reckoned from `start` and not from the call before, so that small delays in
    // waking do not add up.
    const auto when = [&](double at) { return start + std::chrono::microseconds(std::llround(at * 1e6)); };
    for (const SilentBackend::Call& call : calls) {
        // `at` counts frames of the mix. Calls with the same frame follow each other at once, in
        // the order of the list, since a moment already past does not wait.
        std::this_thread::sleep_until(when(static_cast<double>(call.at) / MixRate));
        switch (call.kind) {
            case SilentBackend::Call::Start: mixer->startEffect(call.id, call.path, call.loops, call.part); break;
            case SilentBackend::Call::Stop: mixer->stopEffect(call.id, call.fade); break;
            case SilentBackend::Call::Music: mixer->startMusic(call.path); break;
            case SilentBackend::Call::Volumes: mixer->setVolumes(call.effects, call.music); break;
        }
    }
    // Lets the sounds after the last call play on until the session's own end, the length that was
    // given to writeStems.
    std::this_thread::sleep_until(when(seconds));
    // The lower bound keeps the logarithm from zero: silence prints -180, and a peak of 1 prints
    // 0.
    std::cout << "highest peak before the limiter: " << 20 * std::log10(std::max(mixer->highestPeak(), 1e-9f))
              << " dBFS\n";
    return 0;
}
