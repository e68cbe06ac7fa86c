// A layer that follows the first finger of each event and tells swipes, taps, double taps and long taps apart.
// Points are in the layer's own space.
#pragma once

#include "kit/Engine.h"

enum TouchDirection { TouchDirectionRight, TouchDirectionLeft, TouchDirectionDown, TouchDirectionUp };

class GestureLayer : public Layer {
public:
    void touchesBegan(const Touches& touches) final;
    void touchesMoved(const Touches& touches) final;
    void touchesEnded(const Touches& touches) final;

    /// Wraps on overflow; only differences mean anything.
    static std::uint32_t millisecondNow();

protected:
    // Of each pair, the hook with the point is called first.
    virtual void onTouchesBegan(const Touches&) {}
    virtual void onTouchesMoved(const Touches&) {}
    virtual void onTouchesEnded(const Touches&) {}
    virtual void onTouchesBegan(Point) {}
    virtual void onTouchesMoved(Point) {}
    virtual void onTouchesEnded(Point) {}

    virtual void onTapGesture(Point) {}
    virtual void onDoubleTapGesture(Point) {}
    virtual void onLongTapGesture(Point) {}
    /// `speed` is in units a millisecond.
    virtual void onSwipeGesture(TouchDirection, float /*distance*/, float /*speed*/) {}

private:
    bool reportSwipe(std::uint32_t milliseconds);
    void tapHandler();

    Point beginPoint_;
    Point endPoint_;
    bool hasMoved_ = false;
    std::uint32_t startTime_ = 0;
    int tapCount_ = 0;
};
