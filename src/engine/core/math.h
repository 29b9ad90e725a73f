/*
 * Small value types for points, boxes, colours and 2D transforms, with no state shared between
 * them. A transform sends a point through `Direction` and then adds its origin, and composition,
 * `Bounds` and `Inverse` all build on those two steps. Whether y runs up or down is left to the
 * caller.
 */
#pragma once

#include <cmath>

namespace tarnwick {

constexpr float kPi = 3.14159265f;

struct Vec2 {
  float x = 0, y = 0;

  bool operator==(const Vec2&) const = default;
  Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  Vec2 operator-() const { return {-x, -y}; }
  // Multiplies part by part; this is not a dot product.
  Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  Vec2 operator*(float k) const { return {x * k, y * k}; }
  Vec2 operator/(float k) const { return {x / k, y / k}; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

/// z is depth: the lower, the nearer the player.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  Vec3() = default;
  Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
  Vec3(Vec2 v, float z) : x(v.x), y(v.y), z(z) {}
  bool operator==(const Vec3&) const = default;
  Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  Vec2 xy() const { return {x, y}; }
};

// `t` is not clamped, so values outside 0 to 1 run past the ends: from 2 to 4 at 1.5 gives 5.
template <class T>
T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

struct Rect {
  Vec2 min, max;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  bool operator==(const Rect&) const = default;
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2; }
  // Points on the edge count as inside, and `Overlaps` likewise accepts boxes that only touch.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& r) const {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
  // Boxes that do not meet give a `max` below `min`: x from 0 to 1 against 3 to 4 gives 3 to 1,
  // and such a box contains no point.
  Rect Intersection(const Rect& r) const {
    return {{std::fmax(min.x, r.min.x), std::fmax(min.y, r.min.y)},
            {std::fmin(max.x, r.max.x), std::fmin(max.y, r.max.y)}};
  }
  Rect Union(const Rect& r) const {
    return {{std::fmin(min.x, r.min.x), std::fmin(min.y, r.min.y)},
            {std::fmax(max.x, r.max.x), std::fmax(max.y, r.max.y)}};
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
  Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  Color Faded(float alpha) const { return {r, g, b, a * alpha}; }
};

/// A 2D transformation: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin;

  /// Scales, then turns from the x axis toward the y axis, then moves.
  static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    // Skips the trigonometry for the unturned case, which also keeps the off-axis parts at exactly
    // zero.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kPi / 180), sin = std::sin(degrees * kPi / 180);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  // Applies `m` first and this one second, so the order of the factors matters.
  Affine operator*(const Affine& m) const {
    return {Direction(m.x), Direction(m.y), *this * m.origin};
  }

  /// The upright box around the transformed rectangle.
  Rect Bounds(const Rect& r) const {
    // The two edges as vectors; their absolute parts add up to the box. A 2 by 1 rectangle turned
    // by 45 degrees spans (2 + 1) * 0.707, about 2.12, both ways.
    const Vec2 u = x * r.Size().x, v = y * r.Size().y;
    return Rect::Around(*this * r.Centre(),
                        {std::abs(u.x) + std::abs(v.x), std::abs(u.y) + std::abs(v.y)});
  }

  /// Something scaled to nothing has no inverse; the identity stands in.
  Affine Inverse() const {
    const float det = x.x * y.y - x.y * y.x;
    if (det == 0) return {};
    Affine inverse{Vec2{y.y, -x.y} / det, Vec2{-y.x, x.x} / det, {}};
    // Needs the inverted axes already in place. Scaling by 2 with origin (4, 0) inverts to scaling
    // by 0.5 with origin (-2, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace tarnwick
