/*
 * Builds every stock action from a few private classes. Timed changes are closures inside a
 * PreparedTween: one looks at the node when the tween begins and returns another that sets the
 * node for each progress. Easings only bend the progress that this second closure receives.
 * Sequence and Spawn own their children and drive them through start(), advance() and stop(),
 * handing on the time that a finished child left over. Since a call-back may stop a chain while
 * its advance() is still running, both check for that after each child's advance().
 */
#include "engine/scene/Actions.h"

#include <algorithm>
#include <utility>

namespace velkit {
namespace {

/// A tween given by a function that looks at the node as the tween begins and returns what to do at each progress.
template <class Prepare>
class PreparedTween : public Tween {
public:
    PreparedTween(float seconds, Prepare prepare) : Tween(seconds), prepare_(prepare) {}

private:
    // Runs at each start, so a repeated tween sets out from where the node is now. It must
    // emplace, as closures with captures cannot be assigned.
    void begin(Node& target) override { apply_.emplace(prepare_(target)); }
    void apply(Node& target, float progress) override { (*apply_)(target, progress); }

    Prepare prepare_;
    std::optional<std::invoke_result_t<Prepare, Node&>> apply_;
};

template <class Prepare>
TweenPtr tween(float seconds, Prepare prepare) {
    return std::make_unique<PreparedTween<Prepare>>(seconds, prepare);
}

/// Follows `path(start, progress)`, displaced by whatever else has moved the node meanwhile.
template <class Path>
TweenPtr travel(float seconds, Path path) {
    return tween(seconds, [path](Node& target) {
        const Point start = target.position();
        return [path, start, last = start, displacement = Point{}](Node& node, float t) mutable {
            // Whatever moved the node since the last call is kept as an offset. If this path set x
            // to 10 and another action made it 15, the displacement grows by 5, and a path value
            // of 20 then puts the node at 25. A moveTo() that is disturbed in this way ends beside
            // its end point by the same offset.
            displacement += node.position() - last;
            last = path(start, t) + displacement;
            node.setPosition(last);
        };
    });
}

Point hop(float t, float height, int jumps) {
    // The phase runs from 0 to 1 once per jump. With 2 jumps of height 50, t = 0.25 gives phase
    // 0.5 and the full 50, while t = 0.5 and t = 1 give phase 0, back on the ground.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

TweenPtr fade(float seconds, std::optional<std::uint8_t> from, std::uint8_t to) {
    return tween(seconds, [=](Node& target) {
        return [to, start = from.value_or(target.opacity())](Node& node, float t) {
            // Easings may leave the range from 0 to 1, and converting an out-of-range value to a
            // byte is undefined. A fadeOut() under backIn reaches about 277 at half time, which is
            // clamped to 255.
            node.setOpacity(static_cast<std::uint8_t>(std::clamp(std::lerp(start, to, t), 0.0, 255.0)));
        };
    });
}

TweenPtr eased(TweenPtr tween, Tween::Easing easing) {
    tween->setEasing(std::move(easing));
    return tween;
}

float backIn(float t) {
    constexpr float Overshoot = 1.7f;
    // Negative until t is about 0.63, which draws back before going forward: t = 0.5 gives
    // -0.0875. At t = 1 it is exactly 1.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall and three bounces, each half as long as the one before.
float bounceOut(float t) {
    constexpr float Span = 2.75f;
    const auto arc = [x = t * Span](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    // Each parabola reaches 1 at both ends of its own stretch and lies above 1 outside it, so the
    // minimum picks the one in force. At x = 1.5 that is the second, at its lowest point of 0.75.
    return std::min({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

float elasticOut(float t, float period) {
    // A swing around 1 that dies away. It starts at 0; with a period of 0.3, t = 0.15 overshoots
    // to about 1.35. At t = 1 it is only within 0.001 of 1, which does not show because Tween
    // applies the final 1 without easing.
    return 1 - std::exp2(-10 * t) * std::cos(t / period * 2 * std::numbers::pi_v<float>);
}

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    Leftover advance(Node& target, double seconds) override {
        effect_(target);
        // All of the time is left over, so a following step starts within the same tick.
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

/// Runs its steps in order, a number of times. A call-back may stop the chain from within; it then goes no further.
class Sequence : public Action {
public:
    // An empty list gets no rounds, since advance() would otherwise index into it.
    Sequence(ActionList steps, unsigned rounds) : steps_(std::move(steps)), rounds_(steps_.empty() ? 0 : rounds) {}

    void start(Node&) override {
        round_ = next_ = 0;
        isStopped_ = false;
    }

    Leftover advance(Node& target, double seconds) override {
        // Empty at the start of each call, so the first round to finish in a tick has nothing to
        // be compared with and never ends the loop.
        std::optional<double> secondsAtLastRound;
        while (round_ < rounds_) {
            Action& step = *steps_[next_];
            // A null current_ means that the step is yet to be started; otherwise it goes on from
            // the last tick.
            if (!std::exchange(current_, &step)) step.start(target);
            const Leftover leftover = step.advance(target, seconds);
            // This check must come before the next line: stop() has already set current_ to null
            // if a call-back stopped the chain.
            if (!leftover || isStopped_) return std::nullopt;
            std::exchange(current_, nullptr)->stop();
            // A step of 0.1 s that is given 0.25 s passes 0.15 s on to the next, so long chains do
            // not drift by a part of a tick per step.
            seconds = *leftover;
            if (++next_ < steps_.size()) continue;
            next_ = 0;
            ++round_;
            // An endless round that takes no time would never give the tick back.
            if (rounds_ == Forever && std::exchange(secondsAtLastRound, seconds) == seconds) return std::nullopt;
        }
        return seconds;
    }

    void stop() override {
        isStopped_ = true;
        if (current_) std::exchange(current_, nullptr)->stop();
    }

    // An endless step further on does not count until the chain has reached it.
    bool isEndless() const override { return rounds_ == Forever || (current_ && current_->isEndless()); }

private:
    ActionList steps_;
    unsigned rounds_;
    unsigned round_ = 0;
    std::size_t next_ = 0;
    Action* current_ = nullptr;
    bool isStopped_ = false;
};

class Spawn : public Action {
public:
    explicit Spawn(ActionList parts) : parts_(std::move(parts)) {}

    void start(Node& target) override {
        for (const ActionPtr& part : parts_) {
            // These are borrowed pointers to the parts still at work; parts_ keeps owning them
            // all, so that a repetition can start them again.
            running_.push_back(part.get());
            part->start(target);
        }
    }

    Leftover advance(Node& target, double seconds) override {
        // Every part gets the same time, and the one that finishes last decides what remains:
        // parts of 0.1 s and 0.2 s that are given 0.25 s leave 0.05 s. With no parts, all of it is
        // left.
        double leastLeftover = seconds;
        for (std::size_t i = 0; i < running_.size();) {
            const Leftover leftover = running_[i]->advance(target, seconds);
            if (running_.empty()) return std::nullopt;  // stopped by a call-back
            if (leftover) {
                leastLeftover = std::min(leastLeftover, *leftover);
                running_[i]->stop();
                running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        return running_.empty() ? Leftover{leastLeftover} : std::nullopt;
    }

    void stop() override {
        // The list is emptied before any part is stopped, which is how an advance() under way
        // notices, and why a nested stop() finds nothing to do twice.
        for (Action* part : std::exchange(running_, {})) part->stop();
    }

    bool isEndless() const override { return std::ranges::any_of(running_, &Action::isEndless); }

private:
    ActionList parts_;
    std::vector<Action*> running_;
};

}  // namespace

// The base class does nothing in begin() and apply(), so only its clock matters.
TweenPtr delay(float seconds) { return std::make_unique<Tween>(seconds); }

TweenPtr moveTo(float seconds, Point end) {
    return travel(seconds, [=](Point start, float t) { return lerp(start, end, t); });
}

TweenPtr moveBy(float seconds, Point offset) {
    return travel(seconds, [=](Point start, float t) { return start + offset * t; });
}

TweenPtr jumpTo(float seconds, Point end, float height, int jumps) {
    return travel(seconds, [=](Point start, float t) { return lerp(start, end, t) + hop(t, height, jumps); });
}

TweenPtr jumpBy(float seconds, Point offset, float height, int jumps) {
    return travel(seconds, [=](Point start, float t) { return start + offset * t + hop(t, height, jumps); });
}

TweenPtr bezierTo(float seconds, Point control1, Point control2, Point end) {
    return travel(seconds, [=](Point start, float t) {
        // A cubic curve found by repeated interpolation; both halves of the next step share this
        // middle point.
        const Point middle = lerp(control1, control2, t);
        return lerp(lerp(lerp(start, control1, t), middle, t), lerp(middle, lerp(control2, end, t), t), t);
    });
}

TweenPtr scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

TweenPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& target) {
        return [=, x = target.scaleX(), y = target.scaleY()](Node& node, float t) {
            node.setScale(std::lerp(x, scaleX, t), std::lerp(y, scaleY, t));
        };
    });
}

TweenPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& target) {
        // The start is shifted by whole turns until it lies within 180 degrees of the goal. From
        // 350 to 10 the remainder is 20, so the node turns from -10 to 10.
        return [=, start = degrees - std::remainder(degrees - target.rotation(), 360.0f)](Node& node, float t) {
            node.setRotation(std::lerp(start, degrees, t));
        };
    });
}

TweenPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& target) {
        // Nothing is wrapped here, so 720 makes two full turns.
        return [=, start = target.rotation()](Node& node, float t) { node.setRotation(start + degrees * t); };
    });
}

TweenPtr fadeTo(float seconds, std::uint8_t opacity) { return fade(seconds, std::nullopt, opacity); }
TweenPtr fadeIn(float seconds) { return fade(seconds, 0, 255); }
TweenPtr fadeOut(float seconds) { return fade(seconds, 255, 0); }

TweenPtr easeIn(TweenPtr tween) {
    return eased(std::move(tween), [](float t) { return t * t; });
}

TweenPtr easeOut(TweenPtr tween) {
    return eased(std::move(tween), [](float t) { return t * (2 - t); });
}

TweenPtr easeBackIn(TweenPtr tween) { return eased(std::move(tween), backIn); }

TweenPtr easeBackOut(TweenPtr tween) {
    // backIn turned about its centre, so it shoots past 1 near the end and then settles.
    return eased(std::move(tween), [](float t) { return 1 - backIn(1 - t); });
}

TweenPtr easeBounceOut(TweenPtr tween) { return eased(std::move(tween), bounceOut); }

TweenPtr easeElasticIn(TweenPtr tween, float period) {
    return eased(std::move(tween), [period](float t) { return 1 - elasticOut(1 - t, period); });
}

TweenPtr easeElasticOut(TweenPtr tween, float period) {
    return eased(std::move(tween), [period](float t) { return elasticOut(t, period); });
}

ActionPtr show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr place(Point position) {
    return std::make_unique<Instant>([=](Node& node) { node.setPosition(position); });
}

ActionPtr call(std::function<void()> function) {
    return std::make_unique<Instant>([function = std::move(function)](Node&) { function(); });
}

ActionPtr sequence(ActionList steps) { return std::make_unique<Sequence>(std::move(steps), 1); }
ActionPtr spawn(ActionList parts) { return std::make_unique<Spawn>(std::move(parts)); }

ActionPtr repeat(unsigned times, ActionPtr action) {
    // The action becomes the only step of a Sequence, which starts it afresh each round; 0 times
    // finishes at once without running it.
    return std::make_unique<Sequence>(listOf(std::move(action)), times);
}

}  // namespace velkit
