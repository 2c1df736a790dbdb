// What every tank has: its numbers, its pictures, the damage rule, and ways to steer and fire.
#pragma once

#include "tank/units/Contact.h"
#include "tank/units/EnemyModel.h"
#include "tank/units/Health.h"
#include "tank/units/Parts.h"

namespace tank {

// The pictures lie around the node's position; its size only gives the reach of its contacts.
class KVTankBase : public engine::Node {
 public:
  static EnemyModels getArrTankModel(int count, int stage, const engine::Value& enemyEntry);

  // Deals one hit, and tells whether the tank outlives it.
  bool isAlive(float attack);
  // Called once, when the hit points run out.
  virtual void deadCall() {}

  bool isDestroyed() const { return !alive_; }
  bool isInvincible() const { return invincible_; }
  void setInvincible(bool invincible) { invincible_ = invincible; }
  // 1 at full health.
  float getPercentBlood() const { return static_cast<float>(health_.share()); }
  float attack() const { return attack_; }
  float speed() const { return speed_; }
  int shellKind() const { return shellKind_; }
  engine::Sprite* getSpriteOfHead() const { return turret_; }

  void animaChain() { tracks_->roll(); }
  // Shows the gold flying from the tank to the display.
  void goldCoin(int amount);

 protected:
  enum Border { kInside, kTopBorder, kBottomBorder, kLeftBorder, kRightBorder };
  static constexpr float kBoomSeconds = 0.45f;
  static constexpr engine::Vec2 kShadowOffset{0, 5};

  void takeNumbersFrom(const EnemyModel& model);
  // Puts shadow, tracks and hull into the hull node and makes the turret and the bar over it; the
  // caller adds them in the order that it wants them drawn.
  void makeBody(std::string_view turret, std::string_view hull, Tracks* tracks,
                std::string_view bar);
  // Also fills the health, from the numbers taken so far.
  void makeBar(std::string_view background, std::string_view bar);

  Border isBoundary(engine::Vec2 point) const;
  float getRad(engine::Vec2 point) const { return HeadingTo(position(), point); }
  engine::Vec2 stepToGoal() const { return Along(getRad(goal_), speed_); }
  void rotateTank(engine::Vec2 point) { hullNode_->runAction(TurnTo(getRad(point))); }
  void headFor(engine::Vec2 goal);
  // Turns toward the goal, the first time only.
  void faceGoalOnce();

  // The centre of the window's quarter that the tank stands in.
  engine::Vec2 getRandomPoint() const;
  // A point some way off, on the side `type` of the obstacle `rect`.
  engine::Vec2 getRandomPoint(const engine::Rect& rect, int type);
  // Both do nothing to a null obstacle, or with a goal that is not reached yet.
  void veerFrom(const engine::Node* obstacle);
  void wanderOnArrival();
  void avoidBorderAndTiles();

  bool touchesPlayer() const;
  // Takes the step unless the player is in the way, from whom it jumps back the first time.
  void driveOrBounce(engine::Vec2 step);
  void shakeTank(engine::Vec2 step);

  // A spawn point clear of other enemies when `spaced`, otherwise a place beside the player.
  engine::Vec2 getLegelPoint(bool spaced) const;
  void playerTankAppear() const;
  void enemyTankAppear(const engine::Node* node) const;

  void shootBullet() { rotateGuns(aimPoint_); }
  // Turns the turret, recoils, and then fires at the point.
  void rotateGuns(engine::Vec2 target);
  virtual void rotateGunsCallback(engine::Vec2 target);
  static engine::ActionPtr recoil(engine::Vec2 rest, engine::Vec2 kick);

  float maxHitPoints_ = 0;
  float defence_ = 0;
  float attack_ = 0;
  float speed_ = 0;  // Per step.
  float shellSpeed_ = 0;
  float fireInterval_ = 0;
  int shellKind_ = 0;
  bool heavyShells_ = false;
  Health health_;  // Made full with the bar.
  engine::Vec2 aimPoint_;
  engine::Vec2 goal_;

  engine::Ref<engine::Node> hullNode_;
  engine::Ref<engine::Sprite> turret_;
  engine::Ref<engine::Node> gunMount_;  // What turns and recoils for a shot.
  engine::Ref<Tracks> tracks_;
  engine::Ref<engine::Sprite> barBackground_;
  engine::Ref<engine::ProgressTimer> bar_;

 private:
  static engine::Vec2 getRandPoint();
  static engine::Vec2 getSurroundPoint();

  bool alive_ = true;
  bool invincible_ = false;
  bool bounced_ = false;
  bool faced_ = false;
  int randomPointCalls_ = 0;
};

}  // namespace tank
