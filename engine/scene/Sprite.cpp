/*
 * Ties a node's size to the picture frame it shows and draws that frame as one quad.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"

namespace engine {

Sprite* Sprite::create(std::string_view picture, Vec2 position, Vec2 anchor) {
  return create(SpriteFrame::of(picture), position, anchor);
}

Sprite* Sprite::create(SpriteFrame frame, Vec2 position, Vec2 anchor) {
  auto* sprite = Make<Sprite>();
  sprite->setFrame(std::move(frame));
  sprite->setPosition(position);
  sprite->setAnchor(anchor);
  return sprite;
}

Sprite::Sprite() { setAnchor(kCentre); }

void Sprite::setFrame(SpriteFrame frame) {
  frame_ = std::move(frame);
  setSize(frame_.rect.size());
}

std::string_view Sprite::picture() const {
  return frame_.texture ? frame_.texture->name() : std::string_view();
}

void Sprite::draw(DrawList& list, const Affine& toWorld) {
  if (!frame_.texture) return;
  // The quad takes the frame's size and not the node's. A size set afterwards, as MenuItem does,
  // moves the anchor point without stretching the picture.
  list.addQuad(frame_.texture, frame_.rect, Rect::of(frame_.rect.size()), toWorld,
               Paint::of(color(), opacity(), additive_), {flipX_, flipY_});
}

}  // namespace engine
