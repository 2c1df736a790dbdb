// An ordinary opponent. It arrives shielded, drives as its kind does, and fires at a steady beat.
#pragma once

#include "tank/units/KVTankBase.h"

namespace tank {

class KVEnemyTank : public KVTankBase {
 public:
  static KVEnemyTank* createEnemyTank() { return engine::Make<KVEnemyTank>(); }
  virtual bool init(EnemyModel* model);
  void deadCall() override;

  // One step, aiming at `point`.
  void move(engine::Vec2 point);
  int getId() const { return id_; }

 private:
  void initSprite(const EnemyModel& model);
  void avoidUnits();
  void roam();
  void hunt();
  void rebackInvincible() { setInvincible(false); }
  void desEffects();
  void desEffectsCallBack();

  int id_ = 0;
  int kind_ = 0;
};

}  // namespace tank
