// The work-step scheme. A scene waits at one step for a tap or a drag; a hit plays a scripted chain with touch off,
// and the chain ends in `setTouchOn`, which prepares the next step. A scene derives from it and adds its table of rows.
#pragma once

#include <deque>

#include "kit/DropTest.h"
#include "kit/LevelLayer.h"

/// When a row is tested. Of the rows for one event, the first whose guards and hit test hold acts.
enum Handler {
    Callback,  ///< in `setTouchOn`
    Began,
    Moved,
    Ended,
};

/// A node that stays at an offset from the finger.
struct Carried {
    Ref<Node> node;
    Point offset;
    std::optional<int> z;
};

/// For a row that does not look at the step number.
inline constexpr int AnyStep = -1;

struct WorkStep {
    using Script = std::function<void()>;

    int step = AnyStep;
    Handler handler = Callback;
    /// Whatever else must hold for the row to count at all.
    std::function<bool()> guards;

    /// For drags: on every move, before the hit test.
    std::vector<Carried> carries;
    Script onMove;

    /// Unless given, any touch hits; but a drag without one has no target, and only its release ends it.
    HitTest hitTest;
    Script onHit;
    /// Runs when `setTouchOn` finds a `Callback` row's step.
    Script onTouchOn;
    /// Taken before the script runs, so that a script can still choose another.
    std::optional<int> nextStep;

    /// For drags: the finger was lifted without a hit.
    Script onRelease;
    std::optional<int> backStep;
};

class StepSceneController : public LevelLayer {
public:
    using LevelLayer::LevelLayer;

    /// The touch-on callback.
    virtual void setTouchOn();

protected:
    void addStep(WorkStep row) { addStep(Step, std::move(row)); }
    /// A row that goes by a further step number, such as that of a close-up.
    void addStep(int& stepNumber, WorkStep row) { rows_.push_back({std::move(row), &stepNumber}); }

    void setTouchOff() { setTouchEnabled(false); }
    /// The last step of a chain.
    ActionPtr touchOn() { return call(this, &StepSceneController::setTouchOn); }
    void touchOnAfter(float seconds) { scheduleOnce(&StepSceneController::setTouchOn, seconds); }

    HitTest touchesRing() const { return touches(ring()); }
    /// The usual answer to a hit on the ring: a burst there, and the ring goes.
    void popRing();
    /// Puts a node at the finger plus an offset.
    void carry(const Carried& carried) const;
    const Finger& finger() const { return finger_; }

    // A scene with touches outside its table overrides these and calls them in turn.
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;

    int Step = 0;

private:
    struct Row : WorkStep {
        int* stepNumber;

        bool counts() const { return (step == AnyStep || step == *stepNumber) && (!guards || guards()); }
        void play(std::optional<int> newStep, const Script& script) const;
    };

    void follow(const Touch& touch);
    /// Returns whether a row acted.
    bool test(Handler handler);

    std::deque<Row> rows_;  // a script may add rows while its own runs
    Finger finger_;
};
