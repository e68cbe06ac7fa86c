/*
 * Turns passing time into progress for begin() and apply(); start() sets the clock back, so a
 * tween can be run again.
 */
#include "engine/scene/Action.h"

#include <algorithm>

namespace velkit {

void Tween::start(Node& target) {
    elapsed_ = 0;
    begin(target);
}

Action::Leftover Tween::advance(Node& target, double seconds) {
    elapsed_ += seconds;
    // Testing for the end first also keeps a duration of 0 out of the division below.
    if (elapsed_ + TimeSlack >= duration_) {
        apply(target, 1);
        return std::max(0.0, elapsed_ - duration_);
    }
    const auto share = static_cast<float>(elapsed_ / duration_);
    apply(target, easing_ ? easing_(share) : share);
    return std::nullopt;
}

}  // namespace velkit
