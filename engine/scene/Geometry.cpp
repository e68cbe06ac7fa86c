/*
 * Builds, combines, inverts and applies 2D transforms that map (x, y) to (a·x + c·y + tx, b·x +
 * d·y + ty).
 */
#include "engine/scene/Geometry.h"

#include <algorithm>

namespace velkit {

Affine Affine::placing(Point position, float degrees, float scaleX, float scaleY) {
    // Without a turn, sine and cosine are spared and the off-diagonal terms are exactly 0.
    if (degrees == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const float cosine = std::cos(degrees / DegreesPerRadian);
    const float sine = std::sin(degrees / DegreesPerRadian);
    // Positive degrees turn clockwise with y pointing up: at 90, (1, 0) goes to (0, -1).
    return {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, position.x, position.y};
}

Rect Affine::apply(const Rect& box) const {
    // After a turn any corner may be the outermost, so all four are mapped and the upright box
    // around them is returned.
    const Point p = apply(Point{box.x, box.y}), q = apply(Point{box.right(), box.y});
    const Point r = apply(Point{box.x, box.top()}), s = apply(Point{box.right(), box.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Affine Affine::operator*(const Affine& inner) const {
    // The product applies `inner` first, so its translation passes through this transform.
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

std::optional<Affine> Affine::inverse() const {
    const float k = 1 / (a * d - b * c);
    // A scale of 0 makes the determinant 0 and k infinite: such a transform has no inverse.
    if (!std::isfinite(k)) return std::nullopt;
    return Affine{d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace velkit
