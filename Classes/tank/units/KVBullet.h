// A shell. It flies straight, rebounds once from a solid tile or the screen's edge, and bursts on
// anything else. For hits it is a point: the tip of its picture.
#pragma once

#include "engine/scene/Sprite.h"
#include "tank/Property.h"

namespace tank {

class KVTankBase;

class KVBullet : public engine::Node {
  TANK_PROPERTY(bool, IsEnemy, isEnemy_);
  TANK_PROPERTY(bool, IsFriend, isFriend_);
  TANK_PROPERTY(float, Attack, attack_);

 public:
  static KVBullet* createKVBullet(int kind, float speed, bool breaksIndestructible);
  virtual bool init(int kind, float speed, bool breaksIndestructible);

  // Takes the tank's attack, joins the tank's parent at `from`, and flies.
  void launch(const KVTankBase& tank, engine::Vec2 from, engine::Vec2 target);
  void flyTo(engine::Vec2 target);
  void flyTo(float heading);
  // Only the first call counts. A shell of the player's gives its slot back unless told to keep it.
  void end(bool keepShotSlot);

  bool isFlying() const { return state_ == State::kFlying; }
  bool hasEnded() const { return state_ == State::kEnded; }
  // Per flight step, of which there are a hundred a second.
  engine::Vec2 velocity() const { return velocity_; }

 private:
  enum class State { kLoaded, kFlying, kBursting, kEnded };

  void myUpdate();
  void hitPlayersSide();
  void hitEnemySide();
  // Both tell whether there was a tile.
  bool meetSolidTile();
  bool meetBreakableTile();
  void meetScreenEdge();

  bool isBoundary() const;
  // Whether it met a top or bottom face: of the tile, or of the screen when that is null.
  bool isUpdown(const engine::Sprite* tile) const;
  void Rebound(const engine::Sprite* tile);
  void boomAnima();

  engine::Ref<engine::Sprite> sprite_;
  engine::Vec2 velocity_;
  float heading_ = 0;
  float speed_ = 0;
  int kind_ = 0;
  State state_ = State::kLoaded;
  bool rebounded_ = false;
  bool breaksIndestructible_ = false;
};

}  // namespace tank
