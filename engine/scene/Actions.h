// The stock actions, as words that read like a script:
//
//     car->run(sequence(delay(1), spawn(moveBy(2, {300, 0}), rotateTo(2, 10)), call(this, &Garage::Arrived)));
//
// Durations come first and are in seconds. Moves, jumps and Bezier moves on one node add up.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace velkit {

// Timed changes.

TweenPtr delay(float seconds);
TweenPtr moveTo(float seconds, Point end);
TweenPtr moveBy(float seconds, Point offset);
TweenPtr jumpTo(float seconds, Point end, float height, int jumps);
TweenPtr jumpBy(float seconds, Point offset, float height, int jumps);
TweenPtr bezierTo(float seconds, Point control1, Point control2, Point end);
TweenPtr scaleTo(float seconds, float scale);
TweenPtr scaleTo(float seconds, float scaleX, float scaleY);
/// Takes the shorter way round.
TweenPtr rotateTo(float seconds, float degrees);
TweenPtr rotateBy(float seconds, float degrees);
TweenPtr fadeTo(float seconds, std::uint8_t opacity);
/// From 0, whatever the opacity was.
TweenPtr fadeIn(float seconds);
/// From 255, whatever the opacity was.
TweenPtr fadeOut(float seconds);

// Easings.

TweenPtr easeIn(TweenPtr tween);
TweenPtr easeOut(TweenPtr tween);
TweenPtr easeBackIn(TweenPtr tween);
TweenPtr easeBackOut(TweenPtr tween);
TweenPtr easeBounceOut(TweenPtr tween);
/// `period` is the length of one swing, as a share of the whole.
TweenPtr easeElasticIn(TweenPtr tween, float period = 0.3f);
TweenPtr easeElasticOut(TweenPtr tween, float period = 0.3f);

// Steps that take no time.

ActionPtr show();
ActionPtr hide();
ActionPtr place(Point position);
ActionPtr call(std::function<void()> function);

/// Calls a member of any node, unless that node is gone by then.
template <class Receiver, class Class>
ActionPtr call(Receiver* receiver, void (Class::*member)()) {
    return call([receiver, member, alive = receiver->lifeline()] {
        if (!alive.expired()) (receiver->*member)();
    });
}

// Chains.

using ActionList = std::vector<ActionPtr>;

/// One after the other.
ActionPtr sequence(ActionList steps);
/// All at once, until the longest has finished.
ActionPtr spawn(ActionList parts);
ActionPtr repeat(unsigned times, ActionPtr action);

template <class... Actions>
ActionList listOf(Actions... actions) {
    ActionPtr given[] = {std::move(actions)...};
    return {std::make_move_iterator(std::begin(given)), std::make_move_iterator(std::end(given))};
}

template <class... Actions>
ActionPtr sequence(Actions... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <class... Actions>
ActionPtr spawn(Actions... parts) {
    return spawn(listOf(std::move(parts)...));
}

/// The steps in order, again and again.
template <class... Actions>
ActionPtr forever(Actions... steps) {
    return repeat(Forever, sequence(std::move(steps)...));
}

}  // namespace velkit
