/*
 * Converts between window pixels and design units with one factor for each axis, worked out from
 * the window's size at each call. The clip layer uses the same factors to find its rectangle in
 * window pixels.
 */
#include "core/DesignSpace.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Color kVeilColor{20, 20, 20};

constexpr Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

Vec2 DesignScale() {
  const Size window = WindowSize();
  return {window.width / kDesignSize.width, window.height / kDesignSize.height};
}

Vec2 ToDesign(Vec2 windowPoint) {
  const Vec2 scale = DesignScale();
  return {windowPoint.x / scale.x, windowPoint.y / scale.y};
}

Vec2 ToWindow(Vec2 designPoint) { return Times(designPoint, DesignScale()); }

ColorLayer* MakeVeil(int opacity, Size size) {
  ColorLayer* veil = ColorLayer::create(kVeilColor, opacity, size);
  veil->setAnchor(kCorner);
  return veil;
}

namespace common {

CSizeLayer* CSizeLayer::createWithSize(Size size) {
  auto* layer = Make<CSizeLayer>();
  layer->setSize(size);
  return layer;
}

Rect CSizeLayer::clipRect(const Rect& outer) const {
  Vec2 extent{size().width, size().height};
  // The walk starts at this layer, so its own scale counts too. A size of 100 x 50 under one node
  // scaled by 2 becomes 200 x 100.
  for (const Node* node = this; node; node = node->parent()) extent = Times(extent, node->scale());
  const Vec2 corner = ToWindow(position());
  const Rect view{corner.x, corner.y, extent.x, extent.y};
  return view.intersects(outer) ? view.intersection(outer) : outer;
}

}  // namespace common
