/*
 * Drives a scene from its table of rows. Each touch event first records the finger, then tries the
 * rows in the order they were added until one acts, and a release that hits nothing falls back to
 * a drag's own ending.
 */
#include "kit/StepSceneController.h"

#include <algorithm>

// The order matters. Sounds started by the script take the current count as their step, so
// counting after it would make them late at once.
void StepSceneController::Row::play(std::optional<int> newStep, const Script& script) const {
    if (handler != Callback) ++stepsPassed;  // the child's own move, whatever the step number does
    if (newStep) *stepNumber = *newStep;
    if (script) script();
}

// Plays one `Callback` row at most; a row for the step it moves to waits for the next call.
void StepSceneController::setTouchOn() {
    setTouchEnabled(true);
    const auto row =
        std::ranges::find_if(rows_, [](const Row& each) { return each.handler == Callback && each.counts(); });
    if (row != rows_.end()) row->play(row->nextStep, row->onTouchOn);
}

void StepSceneController::popRing() {
    burstAtRing();
    HintLayer->HideRoundHint();
}

// The finger is converted from the screen to the node's own parent, so nodes under different
// parents can follow it together.
void StepSceneController::carry(const Carried& carried) const {
    carried.node->setPosition(carried.node->parent()->toLocal(finger_.onScreen) + carried.offset);
    if (carried.z) carried.node->setZOrder(*carried.z);
}

void StepSceneController::follow(const Touch& touch) {
    finger_.onScreen = touch.location;
    finger_.point = TouchPoint;
    finger_.previous = toLocal(touch.previousLocation);
}

bool StepSceneController::test(Handler handler) {
    for (const Row& row : rows_) {
        if (row.handler != handler || !row.counts()) continue;
        for (const Carried& carried : row.carries) carry(carried);
        if (row.onMove) row.onMove();
        // Carried nodes have moved by now, so a hit test may measure them, and they stay moved on
        // a miss.
        if (row.hitTest ? !row.hitTest(finger_) : handler == Moved) continue;
        row.play(row.nextStep, row.onHit);
        return true;
    }
    return false;
}

void StepSceneController::onTouchesBegan(const Touches& touches) {
    follow(touches.front());
    finger_.began = TouchPoint;
    test(Began);
}

void StepSceneController::onTouchesMoved(const Touches& touches) {
    follow(touches.front());
    test(Moved);
}

void StepSceneController::onTouchesEnded(const Touches& touches) {
    follow(touches.front());
    log("ccp(POSX*%2.0f,POSY*%2.0f)", TouchPoint.x, TouchPoint.y);
    if (test(Ended)) return;
    const auto drag =
        std::ranges::find_if(rows_, [](const Row& row) { return (row.onRelease || row.backStep) && row.counts(); });
    if (drag != rows_.end()) drag->play(drag->backStep, drag->onRelease);
}
