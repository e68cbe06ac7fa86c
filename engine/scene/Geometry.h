// Points, sizes, boxes, colours and affine transforms. y points up and angles are clockwise degrees.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace velkit {

inline constexpr float DegreesPerRadian = 180 / std::numbers::pi_v<float>;

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
};

inline float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// Exact at t = 0 and t = 1.
inline Point lerp(Point from, Point to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

/// A box given by its lower-left corner. Its edges belong to it; a box without area holds and meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const {
        return !isEmpty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return !isEmpty() && !other.isEmpty() && x <= other.right() && other.x <= right() && y <= other.top() &&
               other.y <= top();
    }
};

/// Straight (not premultiplied) colour.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color Black{0, 0, 0, 255};
inline constexpr Color Transparent{0, 0, 0, 0};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise, then moves the origin to `position`.
    static Affine placing(Point position, float degrees, float scaleX, float scaleY);

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box round the mapped corners.
    Rect apply(const Rect& box) const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    /// True under a scale of 0.
    constexpr bool isFlat() const { return a * d == b * c; }
    std::optional<Affine> inverse() const;
};

}  // namespace velkit
