// The player's tank, built from the saved upgrades.
#pragma once

#include "tank/units/KVTankBase.h"

namespace tank {

class KVTank : public KVTankBase {
 public:
  static KVTank* createTank(bool appearEffect) { return engine::MakeAndInit<KVTank>(appearEffect); }
  virtual bool init(bool appearEffect);
  void deadCall() override;

  // One step toward `angle` (radians, counter-clockwise from the right). Gives the point that the
  // enemies aim at in this frame, which is not the tank's own when it ran into something.
  engine::Vec2 move(float angle);

  // Turns the turret, then fires at wherever the target is, or last was.
  void shoot(engine::Node* target);
  void shootAt(engine::Vec2 point);

  // Takes a PickupKind.
  void props(int kind);
  void dizziness(float seconds);
  void subtractSpeed(float seconds);
  bool isDizzy() const { return dizzy_->isVisible(); }

  void hideBar();

 private:
  void costume();
  void rotateTank(float angle);
  Circle circleAt(engine::Vec2 point) const { return {point, size().width / 2}; }
  engine::Vec2 slidePastObstacles(engine::Vec2 wanted, engine::Vec2 step) const;
  // Where the tank gets to by sliding along `obstacle`, whose node is `owner`.
  engine::Vec2 isCircleCollisionP(Circle obstacle, const engine::Node* owner,
                                  engine::Vec2 step) const;
  void collectPickup(engine::Vec2 point);
  void playEngineSound();
  void shootCallback(const engine::Node* target);

  void rebackAttack();
  void rebackDefence();
  void rebackSpeed();
  void rebackVincible() { setInvincible(false); }
  void rebackDizziness() { dizzy_->setVisible(false); }
  void rebackSubtractSpeed() { rebackSpeed(); }

  engine::Ref<engine::Sprite> dizzy_;
  int extraShells_ = 0;
  int engineSoundCounter_ = 0;
  bool turretFollowsHull_ = true;
};

}  // namespace tank
