// The ally: flies over everything, hunts the enemies with twin shells, and leaves after a while.
#pragma once

#include "tank/units/KVTankBase.h"

namespace tank {

class KVFriendTank : public KVTankBase {
 public:
  static KVFriendTank* createFriendTank() { return engine::Make<KVFriendTank>(); }
  virtual bool init(EnemyModel* model);
  void deadCall() override;

 private:
  void initSprite();
  void move();
  void aimAtHunted();
  void chooseNextGoal();
  void leave();
  void tankConsume();
  void rotateGunsCallback(engine::Vec2 target) override;

  engine::SpriteFrame otherPicture_;
  int hunted_ = 0;  // An index into the enemies.
  int enemiesAtArrival_ = 0;
  int arrivalSecond_ = 0;
  bool retarget_ = true;
  bool cameFromBorder_ = false;
};

}  // namespace tank
