/*
 * Runs one tick in three rounds. Each round walks the live part of the tree, copies strong
 * references into a local list and only then runs the callbacks, so a callback cannot upset a loop
 * over children, actions or timers. What is removed meanwhile stays alive through its reference,
 * and a flag is tested before it is run.
 */
#include "engine/scene/Scheduler.h"

namespace velkit {
namespace {

/// As `forEachNode`, but past the frozen parts of the tree.
template <class Visitor>
void forEachLiveNode(const Ref<Node>& root, const Visitor& visitor) {
    // A frozen node hides its whole subtree, not just itself.
    if (root->isFrozen()) return;
    visitor(root);
    for (const Ref<Node>& child : root->children()) forEachLiveNode(child, visitor);
}

}  // namespace

void Scheduler::advance(const Ref<Node>& root, double seconds) {
    advanceActions(root, seconds);
    updateNodes(root, seconds);
    advanceTimers(root, seconds);
}

void Scheduler::advanceActions(const Ref<Node>& root, double seconds) {
    std::vector<std::pair<Ref<Node>, Ref<Node::RunningAction>>> work;
    forEachLiveNode(root, [&](const Ref<Node>& node) {
        for (const auto& running : node->actions_) work.emplace_back(node, running);
    });
    for (const auto& [node, running] : work) {
        // The flag is read twice: an earlier callback of this round may have ended the action, or
        // its own advance may have, and then it must not be stopped here.
        if (running->isOver || !running->action->advance(*node, seconds) || running->isOver) continue;
        running->action->stop();
        std::erase(node->actions_, running);
    }
}

void Scheduler::updateNodes(const Ref<Node>& root, double seconds) {
    std::vector<Ref<Node>> work;
    forEachLiveNode(root, [&](const Ref<Node>& node) {
        if (node->isUpdating_) work.push_back(node);
    });
    for (const Ref<Node>& node : work) {
        if (node->isOnStage_) node->update(static_cast<float>(seconds));
    }
}

void Scheduler::advanceTimers(const Ref<Node>& root, double seconds) {
    std::vector<std::pair<Ref<Node>, Ref<Timer>>> work;
    forEachLiveNode(root, [&](const Ref<Node>& node) {
        for (const Ref<Timer>& timer : node->timers_) work.emplace_back(node, timer);
    });
    for (const auto& [node, timer] : work) {
        timer->dueIn -= seconds;
        // A long tick can run a timer more than once: with 0.1 to go and an interval of 0.1, a
        // tick of 0.25 leaves -0.15, then -0.05, then 0.05, which makes two runs.
        while (!timer->isOver && timer->dueIn <= TimeSlack) {
            if (timer->repeatsLeft == 0) {
                // Gone before its last run, so that the function can schedule itself anew.
                timer->isOver = true;
                std::erase(node->timers_, timer);
            } else if (timer->repeatsLeft != Forever) {
                // The count excludes the last run, so a timer that begins with 2 runs three times.
                --timer->repeatsLeft;
            }
            timer->dueIn = timer->interval > 0 ? timer->dueIn + timer->interval : seconds;
            timer->function();
        }
    }
}

}  // namespace velkit
