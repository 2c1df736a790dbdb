// The geometry that all units share. For contact everything is a circle as wide as its box.
// A heading counts radians clockwise from straight up.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace tank {

struct Circle {
  engine::Vec2 centre;
  float radius = 0;
};

inline Circle CircleOf(const engine::Node* node) {
  return {node->position(), node->size().width / 2};
}

inline bool isCircleCollision(Circle a, Circle b) {
  const float reach = a.radius + b.radius;
  return (a.centre - b.centre).lengthSquared() <= reach * reach;
}

// Null when the circle touches none of them.
template <class T>
T* FirstTouching(const std::vector<engine::Ref<T>>& nodes, Circle circle,
                 const engine::Node* except = nullptr) {
  for (T* node : nodes) {
    if (node != except && isCircleCollision(circle, CircleOf(node))) return node;
  }
  return nullptr;
}

// The whole box of a node that is drawn around its position.
inline engine::Rect BoxAround(const engine::Node* node) {
  return engine::Rect::around(node->position(), node->size());
}

// The central two thirds of it.
inline engine::Rect HitBoxOf(const engine::Node* node) {
  const engine::Size size = node->size();
  return engine::Rect::around(node->position(), {size.width * 2 / 3, size.height * 2 / 3});
}

inline bool isPointEqual(engine::Vec2 a, engine::Vec2 b, float tolerance = 1) {
  return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

// 0 between two equal points.
inline float HeadingTo(engine::Vec2 from, engine::Vec2 to) {
  return std::atan2(to.x - from.x, to.y - from.y);
}

inline engine::Vec2 Along(float heading, float length) {
  return {length * std::sin(heading), length * std::cos(heading)};
}

enum Quadrant { kLowerLeft = 1, kLowerRight, kUpperRight, kUpperLeft };

// Where p lies, seen from q.
inline Quadrant getQuadrant(engine::Vec2 p, engine::Vec2 q) {
  if (p.x >= q.x) return p.y >= q.y ? kUpperRight : kLowerRight;
  return p.y >= q.y ? kUpperLeft : kLowerLeft;
}

}  // namespace tank
