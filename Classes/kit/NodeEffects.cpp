/*
 * Turns an effect's name into actions on one node, built round the position that it has at the
 * moment of the call. Entrances and exits travel a full design screen, while pulses and the wobble
 * end at design scale 1.
 */
#include "kit/NodeEffects.h"

#include "kit/Design.h"
#include "kit/ScriptedActions.h"

namespace {

constexpr float JoltSeconds = 0.03f;
// Sixteen moves of 0.03 s take 0.48 s; the last offset is zero and brings the node home.
constexpr Point Jolts[] = {{3, 3},  {0, -4}, {-5, 0}, {3, 0.75f}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                           {0, -4}, {-5, 0}, {3, 3},  {3, 3},     {0, -4}, {-5, 0}, {3, 3},  {0, 0}};

void shake(Node& node, float wait) {
    ActionList path;
    for (const Point jolt : Jolts) path.push_back(moveTo(JoltSeconds, node.position() + at(jolt)));
    // Other actions end at the call, before the wait, and so can't pull against the jolts.
    node.stopAllActions();
    node.run(after(wait, sequence(std::move(path))));
}

void wobble(Node& node, float seconds) {
    // Five resizes in all, so 0.1 s each makes 0.5 s.
    node.run(sequence(repeat(2, sequence(resizeTo(seconds, {1.2f, 1}), resizeTo(seconds, {1, 1.2f}))),
                      resizeTo(seconds, 1)));
}

}  // namespace

void NodeEffects::EntryAction(Node& node, float seconds, float wait, ActionEffects effect) {
    // Call this while the node stands in its final place: in mid-move, the point it has reached
    // would count as home.
    const Point home = node.position();
    const Point up{0, My_ScreenSize.height}, right{My_ScreenSize.width, 0};

    const auto enterFrom = [&](Point offset, TweenPtr (*ease)(TweenPtr)) {
        // Set at once, so the node is already away during the wait.
        node.setPosition(home + offset);
        node.run(after(wait, ease(moveTo(seconds, home))));
    };
    const auto exitTo = [&](Point offset) { node.run(after(wait, easeBackIn(moveTo(seconds, home + offset)))); };
    const auto pulseTo = [&](float size) { node.run(after(wait, resizeTo(seconds, size), resizeTo(seconds, 1))); };

    switch (effect) {
        using enum ActionEffects;
        case EnterFromTop: return enterFrom(up, easeBackOut);
        case EnterFromBottom: return enterFrom(-up, easeBackOut);
        case EnterFromLeft: return enterFrom(-right, easeBackOut);
        case EnterFromRight: return enterFrom(right, easeBounceOut);
        case ExitToTop: return exitTo(up);
        case ExitToBottom: return exitTo(-up);
        case ExitToLeft: return exitTo(-right);
        case ExitToRight: return exitTo(right);
        case PulseDown: return pulseTo(0.8f);
        case PulseUp: return pulseTo(1.1f);
        case Shake: return shake(node, wait);
        case Jelly: return wobble(node, seconds);
    }
}
