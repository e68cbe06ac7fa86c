// A change that a node undergoes over time. The node that runs an action owns it.
// The stock actions, and the words that chain them, are in Actions.h.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace velkit {

class Node;

/// Durations are written as floats, so a moment counts as reached a hair early rather than a whole tick late.
inline constexpr double TimeSlack = 1e-5;

/// A repeat count without end.
inline constexpr unsigned Forever = ~0u;

class Action {
public:
    /// Once an action has finished: the part of the last time step that it did not need.
    using Leftover = std::optional<double>;

    virtual ~Action() = default;

    /// Called before the first `advance`, and again for each repetition.
    virtual void start(Node& /*target*/) {}
    virtual Leftover advance(Node& target, double seconds) = 0;
    /// Called when the action has finished or is removed. Its node may be gone by then.
    virtual void stop() {}

    virtual bool isEndless() const { return false; }
};

using ActionPtr = std::unique_ptr<Action>;

/// An action of fixed duration that is a function of its progress.
class Tween : public Action {
public:
    /// Maps the share of time passed to progress.
    using Easing = std::function<float(float)>;

    explicit Tween(float duration) : duration_(duration) {}

    float duration() const { return duration_; }
    void setEasing(Easing easing) { easing_ = std::move(easing); }

    void start(Node& target) final;
    Leftover advance(Node& target, double seconds) final;

protected:
    virtual void begin(Node& /*target*/) {}
    /// The last call has a progress of exactly 1.
    virtual void apply(Node& /*target*/, float /*progress*/) {}

private:
    float duration_;
    double elapsed_ = 0;
    Easing easing_;
};

using TweenPtr = std::unique_ptr<Tween>;

}  // namespace velkit
