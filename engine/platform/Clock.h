// The time: the system's steady clock in play, a virtual one in replays and tests.
#pragma once

#include <cstdint>
#include <functional>

namespace velkit {

class Clock {
public:
    /// Counted from an arbitrary start.
    static std::int64_t milliseconds();

    /// From now on the time is what `seconds` says. An empty function brings the real clock back.
    static void follow(std::function<double()> seconds);
};

}  // namespace velkit
