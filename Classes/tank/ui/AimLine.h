// The dotted line from the player's tank to its target: red when something is in the way.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/Sprite.h"

namespace tank {

class AimLine : public engine::Node {
 public:
  static AimLine* create() { return engine::MakeAndInit<AimLine>(); }
  bool init();

  void show(engine::Vec2 from, engine::Vec2 to, const std::function<bool(engine::Vec2)>& blocks);

 private:
  engine::SpriteFrame clear_;
  engine::SpriteFrame blocked_;
  std::array<engine::Ref<engine::Sprite>, 9> dots_;
};

}  // namespace tank
