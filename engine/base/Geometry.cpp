/*
 * Works out overlaps of rectangles and places, inverts and bounds with transforms.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
  // Rectangles that only touch pass this test and give a result of zero width or height.
  if (!intersects(other)) return {};
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  return {left, bottom, std::min(right(), other.right()) - left,
          std::min(top(), other.top()) - bottom};
}

Affine Affine::place(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(Radians(degrees));
  const float sine = std::sin(Radians(degrees));
  // At 90 degrees the x axis becomes (0, -1) and the y axis (1, 0), a clockwise turn.
  return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Affine Affine::inverse() const {
  const float d = determinant();
  if (d == 0) return {{}, {}, {}};
  Affine result{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
  // Uses the inverted axes set just above, so that the old origin maps back to (0, 0).
  result.origin = -result.direction(origin);
  return result;
}

Rect Affine::bounds(const Rect& rect) const {
  const Vec2 corner = (*this)({rect.x, rect.y});
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  // Edges that point left or down pull the corner with them: across (0, -2) and up (1, 0) give a
  // box 1 wide and 2 high that starts 2 below the corner.
  return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
          corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f),
          std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

}  // namespace engine
