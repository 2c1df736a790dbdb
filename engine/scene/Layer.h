// Layers: window-sized nodes that can take touches and the back key.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

// Placed by its corner whatever its anchor, which starts at the centre.
class Layer : public Node, public InputListener {
 public:
  static Layer* create() { return Make<Layer>(); }
  Layer();

  // Both count while the layer is on stage, shown or not.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setKeypadEnabled(bool enabled);

 protected:
  // Adds the layer as a multi-touch listener; an override calls input::AddTargeted instead.
  virtual void registerWithTouchDispatcher();
  void onStageChanged() override;

 private:
  bool touchEnabled_ = false;
  bool keypadEnabled_ = false;
};

// A rectangle of one colour.
class ColorLayer : public Layer {
 public:
  static ColorLayer* create(Color color, int opacity, Size size);

 protected:
  void draw(DrawList& list, const Affine& toWorld) override;
};

// Shows its children only inside a rectangle.
class ClipLayer : public Layer {
 public:
  void visit(DrawList& list, const Affine& parentToWorld) override;

 protected:
  // In window pixels, given the clip in force around the layer. By default, what the layer's box
  // has in common with it.
  virtual Rect clipRect(const Rect& outer) const;
};

}  // namespace engine
