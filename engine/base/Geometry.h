// Points, sizes, rectangles and transforms. The origin is bottom left and y points up.
#pragma once

#include <cmath>
#include <numbers>

namespace engine {

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float lengthSquared() const { return x * x + y * y; }
  float length() const { return std::sqrt(lengthSquared()); }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).length(); }

// Anchor points.
constexpr Vec2 kCorner{0, 0};
constexpr Vec2 kCentre{0.5f, 0.5f};

struct Size {
  float width = 0;
  float height = 0;

  // The point at the given fractions of the width and the height.
  constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
  constexpr bool operator==(const Size&) const = default;
};

// Edges count as inside.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect around(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }
  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  constexpr bool operator==(const Rect&) const = default;

  // Empty when the two do not meet.
  Rect intersection(const Rect& other) const;
};

// Maps (x, y) to xAxis * x + yAxis * y + origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns clockwise, then moves.
  static Affine place(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 p) const { return direction(p) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }
  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // A transform that flattens the plane has no inverse; its "inverse" maps everything to (0, 0).
  Affine inverse() const;
  Rect bounds(const Rect& rect) const;
};

}  // namespace engine
