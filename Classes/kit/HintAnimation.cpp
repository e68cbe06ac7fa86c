/*
 * Runs every hint on two sprites that are made once and reused. A hint first goes through a
 * restart, which ends the old actions and resets scale, rotation and place, and then runs its own.
 * Opacity and visibility are not reset there, so each hint sets them itself.
 */
#include "kit/HintAnimation.h"

#include "kit/Design.h"
#include "kit/ScriptedActions.h"

HintAnimation::HintAnimation() {
    constexpr Point Unused{1e6, 1e6};
    HintHand = addSprite(this, "Common_Indication_Hand.png", Unused, {.opacity = 0});
    RoundHintRing = addSprite(this, "Indication2.png", Unused, {.opacity = 0});
}

void HintAnimation::restart(Sprite& sprite, Point point) const {
    sprite.stopAllActions();
    resize(sprite, 1);  // a hint that was taken back during its wait is still at scale 0
    sprite.setRotation(static_cast<float>(HintRotation));
    sprite.setPosition(point);
}

void HintAnimation::park(Sprite& sprite) const {
    // Moving the sprite far off matters as well as the opacity, since the ring's box would
    // otherwise still be hit where it stood.
    restart(sprite, {10000, 100000});
    sprite.setOpacity(0);
}

void HintAnimation::OneWayHintAnimation(float wait, Point from, Point to, int times, int secs) {
    const Point start = from + by(50, 0), end = to + by(50, 0);
    restart(*HintHand, start);
    // The hand is hidden while it jumps back to the start, so the return is not seen.
    HintHand->run(after(wait, show(), fadeIn(0),
                        repeat(times, sequence(moveTo(secs, end), hide(), place(start), delay(0.2f), show()))));
}

void HintAnimation::TwoWayHintAnimation(float wait, Point from, Point to, int times, int secs) {
    restart(*HintHand, from);
    // A one-way hint that was stopped between its hide and show leaves the hand invisible.
    HintHand->setVisible(true);
    HintHand->run(after(wait, fadeIn(0), repeat(times, sequence(moveTo(secs, to), moveTo(secs, from)))));
}

void HintAnimation::BlinkHint(Point point) {
    restart(*HintHand, point);
    HintHand->setVisible(true);
    HintHand->run(forever(fadeIn(0.5f), delay(0.5f), fadeOut(0.3f), delay(0.2f)));
}

void HintAnimation::BlinkHint(Point point, float wait) {
    BlinkHint(point);
    // The blink already runs during the wait, unseen at scale 0. Its cycle takes 1.5 s, so after a
    // wait of 2 s the hand appears 0.5 s into the second one, at full opacity.
    HintHand->setScale(0);
    HintHand->run(after(wait, resizeTo(0, 1)));
}

void HintAnimation::HideHint() { park(*HintHand); }

void HintAnimation::RoundHint(Point point, float wait) {
    restart(*RoundHintRing, point);
    RoundHintRing->setScale(0);
    RoundHintRing->setZOrder(100000);
    RoundHintRing->setVisible(true);
    RoundHintRing->run(after(wait, fadeTo(0.01f, 255), resizeTo(0, 0.8f)));
    // Runs beside the action above instead of after it, which gives the ring a size before the
    // wait is over.
    RoundHintRing->run(forever(resizeTo(0.5f, 0.3f), delay(0.01f), resizeTo(0.5f, 0.8f), delay(0.01f)));
}

void HintAnimation::HideRoundHint() { park(*RoundHintRing); }

void HintAnimation::setScalingEffect(const Ref<Node>& node) {
    // Without this, a second call would leave two pulses running against each other.
    StopScalingEffect(node);
    node->run(forever(resizeTo(0.3f, 1.1f), resizeTo(0.3f, 1)));
}

void HintAnimation::StopScalingEffect(const Ref<Node>& node) {
    node->stopAllActions();
    resize(*node, 1);
}
