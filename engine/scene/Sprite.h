// A node that shows a picture or a part of one.
#pragma once

#include <string_view>

#include "engine/resources/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// Anchored at its centre. No `create` gives null: a missing picture is reported and shows nothing.
class Sprite : public Node {
 public:
  static Sprite* create(std::string_view picture, Vec2 position = {}, Vec2 anchor = kCentre);
  static Sprite* create(SpriteFrame frame, Vec2 position = {}, Vec2 anchor = kCentre);
  Sprite();

  // The sprite takes the frame's size.
  void setFrame(SpriteFrame frame);
  void setPicture(std::string_view picture) { setFrame(SpriteFrame::of(picture)); }
  const SpriteFrame& frame() const { return frame_; }
  // The name of the picture that the frame is cut from.
  std::string_view picture() const;

  // Flipping mirrors the picture inside the box, and leaves the children alone.
  void setFlipX(bool flipped) { flipX_ = flipped; }
  void setFlipY(bool flipped) { flipY_ = flipped; }
  void setAdditive(bool additive) { additive_ = additive; }

 protected:
  void draw(DrawList& list, const Affine& toWorld) override;

 private:
  SpriteFrame frame_;
  bool flipX_ = false;
  bool flipY_ = false;
  bool additive_ = false;
};

}  // namespace engine
