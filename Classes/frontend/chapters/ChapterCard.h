// One card of the carousel: a picture, and over it a frame with the chapter's stars, or a lock.
#pragma once

#include "engine/scene/Sprite.h"

class ChapterCard {
 public:
  // Adds the card to the screen, and a hidden still copy to `icons` under the chapter's number.
  ChapterCard(int chapter, engine::Node* screen, engine::Node* icons);

  float x() const { return picture_->x(); }
  void setX(float x);
  void setVisible(bool visible);
  // Shows the card at that place of the arc, or hides it beyond the arc's ends.
  void SetPosition(double x);

 private:
  engine::Ref<engine::Sprite> picture_;
  engine::Ref<engine::Sprite> frame_;
};
