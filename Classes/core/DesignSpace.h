// The shooter is laid out for 800 x 480 and stretched over the window.
#pragma once

#include "engine/scene/Layer.h"

constexpr engine::Size kDesignSize{800, 480};
constexpr engine::Vec2 kDesignCentre{400, 240};

// Window pixels to a design unit, along x and y.
engine::Vec2 DesignScale();
engine::Vec2 ToDesign(engine::Vec2 windowPoint);
engine::Vec2 ToWindow(engine::Vec2 designPoint);

// Makes a child of a scene count in design units. Gives the node back.
template <class T>
T* FitToWindow(T* node) {
  node->setAnchor(engine::kCorner);
  node->setScale(DesignScale());
  return node;
}

constexpr int kVeilOpacity = 230;

// The dark sheet behind a dialog or a panel, anchored at its corner.
engine::ColorLayer* MakeVeil(int opacity = kVeilOpacity, engine::Size size = kDesignSize);

namespace common {

// Shows its children only within its size. Its position must be in design units from the window's
// corner, so its ancestors may scale it but not move it.
class CSizeLayer : public engine::ClipLayer {
 public:
  static CSizeLayer* createWithSize(engine::Size size);

 protected:
  engine::Rect clipRect(const engine::Rect& outer) const override;
};

}  // namespace common
