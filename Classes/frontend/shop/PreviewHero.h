// The hero on the shop's firing range, who shows off the weapon that the player looks at.
#pragma once

#include "core/Ids.h"
#include "engine/armature/Armature.h"
#include "frontend/shop/PreviewShots.h"

class PreviewHero {
 public:
  explicit PreviewHero(engine::Node* range);

  void setVisible(bool visible) { figure_->setVisible(visible); }
  const PreviewShots& shots() const { return *shots_; }

  // Takes the good in hand; a gun then fires for a while.
  void show(int good);
  // Asks for a swing of the shown blade, if it is one.
  void swing();
  void ceaseFire();

  // The parts of a tick, in their order. A tick in which he fires ends there.
  void moveShots();
  bool keepFiring();
  void drawIdleChoice();
  void idle();

 private:
  void SpriteWeaponChange(int weapon);
  void RunAction(int action);
  void CreateAttack();

  engine::Ref<engine::Armature> figure_;
  engine::Ref<engine::Armature> flash_;
  engine::Ref<PreviewShots> shots_;
  int shown_ = kHealBox;
  int loopedAction_ = 0;  // 0 while none loops.
  int swingCalls_ = 0;
  int idleChoice_ = 0;
  int fireCountdown_ = 0;
  int firingTicks_ = 0;
};
