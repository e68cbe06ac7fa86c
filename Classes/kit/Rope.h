// Ropes, pipes and cylinders: pictures that lie to the left of their anchor, and are turned and stretched from there.
#pragma once

#include "kit/Engine.h"

/// The direction of `span` in degrees, clockwise from straight up.
inline float bearing(Point span) { return std::atan2(span.x, span.y) * DegreesPerRadian; }

/// Lays the rope along `span`. `stretch` multiplies its length, to make up for the scale of its parent.
inline void stretchRope(Node& rope, Point span, float stretch = 1) {
    const float width = rope.contentSize().width;
    rope.setScaleX(width > 0 ? distance({}, span) / width * stretch : 0);
    rope.setRotation(bearing(span) - 270);
}
