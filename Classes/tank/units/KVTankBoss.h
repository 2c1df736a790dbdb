// The tank that closes a chapter. Its shells break any tile, and its number picks its skill.
#pragma once

#include <array>

#include "tank/units/KVTankBase.h"

namespace tank {

enum BossNumber { kStealthBoss = 1, kDizzyBoss, kChargingBoss, kSlowingBoss };

class KVTankBoss : public KVTankBase {
 public:
  static KVTankBoss* createTankBoss() { return engine::Make<KVTankBoss>(); }
  virtual bool init(EnemyModel* model, engine::Vec2 point);
  void deadCall() override;

  // One step, aiming at `point`.
  void move(engine::Vec2 point);

 private:
  struct Look {
    engine::SpriteFrame turret;
    engine::SpriteFrame hull;
  };

  void initSprite();
  void addAperture(int ring, float secondsPerQuarterTurn);
  void animaChain();
  void skill();
  void toggleCloak();
  void charge();
  void desObstacle();
  void desEffects();

  engine::Ref<engine::Sprite> hull_;
  std::array<Look, 2> looks_;
  int number_ = 0;
  int lookCounter_ = 0;
  float heading_ = 0;
  bool cloaked_ = false;  // Unseen, yet it still blocks, fires and can be hit.
};

}  // namespace tank
