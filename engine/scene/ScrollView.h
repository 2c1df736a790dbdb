// A window onto a wider node, which a finger drags sideways.
#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

// It stops at its content's edges and does not swallow touches.
class ScrollView : public ClipLayer {
 public:
  static ScrollView* create(Size viewSize, Node* content);

  // The content's position: 0 at its left edge, negative further right.
  Vec2 offset() const { return content_->position(); }
  void setOffset(Vec2 offset) { content_->setPosition(offset); }

  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  void ccTouchEnded(const Touch& touch) override;
  void ccTouchCancelled(const Touch& touch) override;

 protected:
  void registerWithTouchDispatcher() override;

 private:
  float localX(const Touch& touch) const;

  Ref<Node> content_;
  std::optional<float> dragX_;
};

}  // namespace engine
