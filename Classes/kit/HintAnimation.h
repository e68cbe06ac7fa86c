// The coach: a hand that points or shows a drag, and a pulsing ring. The ring's box is also what most steps test
// a tap or a drop against. Each new hint replaces the one that its sprite showed before.
#pragma once

#include "kit/Engine.h"

class HintAnimation : public Layer {
public:
    HintAnimation();

    static Ref<HintAnimation> create() { return std::make_shared<HintAnimation>(); }

    /// The hand moves from one point to the other, `times` times (-1: without end). It is drawn 50 to the right.
    void OneWayHintAnimation(float wait, Point from, Point to, int times, int secs);
    /// The hand moves there and back.
    void TwoWayHintAnimation(float wait, Point from, Point to, int times, int secs);
    void BlinkHint(Point point);
    void BlinkHint(Point point, float wait);
    void HideHint();

    /// The ring stands at the point, and can be hit, even during the wait.
    void RoundHint(Point point, float wait = 0);
    void HideRoundHint();

    /// Marks a part to pick up. Both stop all its actions and put it at the design scale.
    static void setScalingEffect(const Ref<Node>& node);
    static void StopScalingEffect(const Ref<Node>& node);

    Ref<Sprite> HintHand;
    Ref<Sprite> RoundHintRing;
    int HintRotation = 0;

private:
    void restart(Sprite& sprite, Point point) const;
    void park(Sprite& sprite) const;
};
