// The plate that names the centred chapter, or the boss in the gallery.
#pragma once

#include <array>

#include "engine/scene/Sprite.h"

class NamePlate {
 public:
  explicit NamePlate(engine::Node* plate);

  void showChapter(int chapter);
  void showBoss(int boss);
  void hideNames();
  // The marks that run while the row is off centre.
  void showMoving(bool moving);

 private:
  void showName(std::string_view picture);

  engine::Ref<engine::Sprite> name_;
  std::array<engine::Ref<engine::Sprite>, 2> marks_;
};
