// Collects the host's touches and key presses and delivers them to a scene once a tick.
// Single-touch layers such as menus are asked first, topmost first; what they do not swallow goes to every other
// layer whose touch is on. A finger that comes down beside the running scene, where it is squeezed, reaches nothing.
#pragma once

#include <map>

#include "engine/scene/Layer.h"

namespace velkit {

class Input {
public:
    // For the host. Points are pixels of the frame, from its top-left corner.
    void touchBegan(int finger, Point pixel);
    void touchMoved(int finger, Point pixel);
    void touchEnded(int finger, Point pixel);
    void backKeyPressed();

    /// Delivers what has come since the last call, and drops it while the scene is changing.
    void deliver();

private:
    enum class Kind { Began, Moved, Ended, BackKey };

    struct Event {
        Kind kind;
        int finger = 0;
        Point location;
    };

    struct Finger {
        Point location;
        std::vector<std::weak_ptr<SingleTouchLayer>> claimants;
        bool isSwallowed = false;
    };

    /// Keeps track of the finger and serves the single-touch layers. Returns the touch if it is left for the others.
    std::optional<Touch> follow(const Event& event);
    static void broadcast(Kind kind, const Touches& touches);

    std::vector<Event> queue_;
    std::map<int, Finger> fingers_;
};

}  // namespace velkit
