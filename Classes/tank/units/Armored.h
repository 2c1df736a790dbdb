// The convoy vehicle of an escort stage. It follows the map's road and draws the enemies' fire.
#pragma once

#include <vector>

#include "tank/units/Parts.h"

namespace tank {

class Armored : public engine::Node {
 public:
  static Armored* createArmored() { return engine::Make<Armored>(); }
  virtual bool init(float hitPoints, float speed);

  // Every hit costs one point, however strong the shell. Tells whether the vehicle outlives it.
  bool isAlive(float attack);
  // Shields it for a while.
  void invincible();

  // 1 at full health.
  float share() const { return total_ > 0 ? current_ / total_ : 0; }
  float getCurrPercent() const { return 100 * share(); }
  float getCurrBlood() const { return current_; }

 private:
  void move();
  void headForNextPoint();
  void rotateTank(engine::Vec2 point);
  void rebackInvincible() { invincible_ = false; }
  void leaveField();

  float total_ = 0;
  float current_ = 0;
  float speed_ = 0;
  bool invincible_ = false;
  bool faced_ = false;
  std::vector<engine::Vec2> road_;
  std::size_t goal_ = 1;  // An index into the road.

  engine::Ref<engine::Node> hullNode_;
  engine::Ref<Tracks> tracks_;
  engine::Ref<engine::ProgressTimer> bar_;
};

}  // namespace tank
