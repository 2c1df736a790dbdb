/*
 * Ties layers to touch and back-key input, and draws coloured and clipping layers. The setters
 * store a flag and change the registration at once only on stage; onStageChanged registers by the
 * flags on entering and removes the layer on leaving.
 */
#include "engine/scene/Layer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
  setSize(WindowSize());
  setAnchor(kCentre);
  setPlacedByCorner(true);
}

void Layer::setTouchEnabled(bool enabled) {
  // The flag is stored even off stage, for onStageChanged to use later. Setting the same value
  // again does not register twice.
  if (std::exchange(touchEnabled_, enabled) == enabled || !isOnStage()) return;
  enabled ? registerWithTouchDispatcher() : input::RemoveTouchListener(this);
}

void Layer::setKeypadEnabled(bool enabled) {
  if (std::exchange(keypadEnabled_, enabled) == enabled || !isOnStage()) return;
  enabled ? input::AddBackKey(this) : input::RemoveBackKey(this);
}

void Layer::registerWithTouchDispatcher() { input::AddMultiTouch(this); }

void Layer::onStageChanged() {
  if (!isOnStage()) {
    input::RemoveTouchListener(this);
    input::RemoveBackKey(this);
    return;
  }
  if (touchEnabled_) registerWithTouchDispatcher();
  if (keypadEnabled_) input::AddBackKey(this);
}

ColorLayer* ColorLayer::create(Color color, int opacity, Size size) {
  auto* layer = Make<ColorLayer>();
  layer->setColor(color);
  layer->setOpacity(opacity);
  layer->setSize(size);
  return layer;
}

void ColorLayer::draw(DrawList& list, const Affine& toWorld) {
  list.addRectangle(Rect::of(size()), toWorld, Paint::of(color(), opacity()));
}

void ClipLayer::visit(DrawList& list, const Affine& parentToWorld) {
  if (!isVisible()) return;
  const Rect outer = list.clip();
  list.setClip(clipRect(outer));
  Layer::visit(list, parentToWorld);
  // Restores the outer clip, so nodes drawn later are not cut to this layer.
  list.setClip(outer);
}

// The intersection keeps a nested clip layer from showing anything outside the outer one.
Rect ClipLayer::clipRect(const Rect& outer) const { return worldBox().intersection(outer); }

}  // namespace engine
