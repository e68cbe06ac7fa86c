/*
 * Classifies a touch when it is released: first as a long tap, then as a swipe, and otherwise as
 * part of a tap count. The press stores the time and point that the release is measured against.
 * Single and double taps can't be told apart at once, so they are decided later by a timer.
 */
#include "kit/GestureLayer.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Clock.h"
#include "engine/scene/Director.h"

namespace {

constexpr float ShortestSwipe = 30;  // thousandths of the window
constexpr std::uint32_t SlowestSwipeMs = 500;
constexpr std::uint32_t LongTapMs = 2000;
constexpr float TapWindowSeconds = 0.25f;

}  // namespace

std::uint32_t GestureLayer::millisecondNow() { return static_cast<std::uint32_t>(Clock::milliseconds()); }

void GestureLayer::touchesBegan(const Touches& touches) {
    hasMoved_ = false;
    startTime_ = millisecondNow();
    beginPoint_ = toLocal(touches.front().location);
    onTouchesBegan(beginPoint_);
    onTouchesBegan(touches);
}

void GestureLayer::touchesMoved(const Touches& touches) {
    hasMoved_ = true;
    onTouchesMoved(toLocal(touches.front().location));
    onTouchesMoved(touches);
}

void GestureLayer::touchesEnded(const Touches& touches) {
    // Unsigned subtraction stays right across a wrap: a start of 4294967290 and an end of 10 give
    // 16 ms.
    const std::uint32_t milliseconds = millisecondNow() - startTime_;
    endPoint_ = toLocal(touches.front().location);
    if (milliseconds >= LongTapMs) {
        onLongTapGesture(endPoint_);
    } else if (!reportSwipe(milliseconds) && tapCount_++ == 0) {
        // Only the first tap starts the timer; a further one within 0.25 s just raises the count.
        scheduleOnce(&GestureLayer::tapHandler, TapWindowSeconds);
    }
    onTouchesEnded(endPoint_);
    onTouchesEnded(touches);
}

bool GestureLayer::reportSwipe(std::uint32_t milliseconds) {
    const auto [dx, dy] = endPoint_ - beginPoint_;
    // Equal distances have no main direction; this also covers a touch that did not move, 0 and 0.
    if (milliseconds >= SlowestSwipeMs || std::abs(dx) == std::abs(dy)) return false;

    const Size window = Director::shared().windowSize();
    const bool isHorizontal = std::abs(dx) > std::abs(dy);
    const float length = std::abs(isHorizontal ? dx : dy);
    // On a window 2000 wide, 60 units make exactly 30 and are refused; 61 pass.
    if (length / (isHorizontal ? window.width : window.height) * 1000 <= ShortestSwipe) return false;

    const TouchDirection direction = isHorizontal ? (dx > 0 ? TouchDirectionRight : TouchDirectionLeft)
                                                  : (dy > 0 ? TouchDirectionUp : TouchDirectionDown);
    // Press and release can come within one millisecond.
    onSwipeGesture(direction, length, length / static_cast<float>(std::max(milliseconds, 1u)));
    return true;
}

void GestureLayer::tapHandler() {
    // The count is cleared before the hooks run. Three or more taps report nothing.
    const int taps = std::exchange(tapCount_, 0);
    if (taps == 1 && !hasMoved_) onTapGesture(endPoint_);
    if (taps == 2) onDoubleTapGesture(endPoint_);
}
