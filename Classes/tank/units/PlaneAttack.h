// The air strike: a plane crosses the screen upward and drops two pairs of missiles.
#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace tank {

class PlaneAttack : public engine::Layer {
 public:
  static PlaneAttack* createPlane() { return engine::MakeAndInit<PlaneAttack>(); }
  bool init();

 private:
  struct MissilePair {
    std::array<engine::Ref<engine::Sprite>, 2> missiles;  // Left, right.
    bool released = false;
  };
  enum class Engine { kOff, kCruising, kAfterburner, kSpent };

  void hang(MissilePair& pair, float spread);
  void update();
  void release(MissilePair& pair, float targetY, void (PlaneAttack::*landed)());
  void runEngine(float y);
  void boomCallbackOne();
  void boomCallbackTwo();
  void beAttack();
  void beAttackOver();

  engine::Ref<engine::Sprite> plane_;
  engine::Ref<engine::Sprite> flame_;
  engine::Ref<engine::Sprite> afterburner_;
  MissilePair outer_;
  MissilePair inner_;
  float climb_ = 0;  // Per step.
  Engine engine_ = Engine::kOff;
};

}  // namespace tank
