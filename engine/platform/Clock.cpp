/*
 * Reads whole milliseconds from the steady clock, or from the function given to `follow` while
 * there is one.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>

#include "engine/platform/Immortal.h"

namespace velkit {
namespace {

std::function<double()>& virtualSeconds() {
    static Immortal<std::function<double()>> source;
    return source.value;
}

}  // namespace

std::int64_t Clock::milliseconds() {
    // Rounds to the nearest, where a cast would cut off: 0.0167 seconds gives 17, not 16.
    if (virtualSeconds()) return std::llround(virtualSeconds()() * 1000);
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
}

void Clock::follow(std::function<double()> seconds) { virtualSeconds() = std::move(seconds); }

}  // namespace velkit
