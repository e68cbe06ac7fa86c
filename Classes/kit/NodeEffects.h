// Twelve canned effects for a sprite, a button or a menu: entries, exits, pops, a shake and a wobble.
#pragma once

#include "kit/Engine.h"

enum class ActionEffects : std::int32_t {
    EnterFromTop,
    EnterFromBottom,
    EnterFromLeft,
    EnterFromRight,
    ExitToTop,
    ExitToBottom,
    ExitToLeft,
    ExitToRight,
    PulseDown,
    PulseUp,
    Shake,  ///< has a length of its own, and stops whatever the node was doing
    Jelly,  ///< does not wait
};

class NodeEffects {
public:
    static void EntryAction(Node& node, float seconds, float wait, ActionEffects effect);
    static void EntryAction(Node& node, float seconds, ActionEffects effect) { EntryAction(node, seconds, 0, effect); }
    static void EntryAction(Node& node, ActionEffects effect) { EntryAction(node, 0, 0, effect); }
};
