/*
 * Drives a vehicle along the map's road, one step per scheduled call, and takes hits on its way.
 * init reads the road through Battlefield::current(), so the battlefield and its map must exist by
 * then. Reaching the road's end and running out of health both finish in leaveField.
 */
#include "tank/units/Armored.h"

#include "tank/SoundManager.h"
#include "tank/scenes/Battlefield.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTank.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kContactShare = 0.6f;
constexpr float kArrivalTolerance = 10;
constexpr float kShieldSeconds = 20;

}  // namespace

bool Armored::init(float hitPoints, float speed) {
  total_ = current_ = hitPoints;
  speed_ = speed;

  Sprite* hull = Sprite::create("armorbody.png");
  tracks_ = Tracks::create("armorchain1.png", "armorchain2.png");
  hullNode_ = Node::create();
  hullNode_->addChild(tracks_);
  hullNode_->addChild(Sprite::create("armorshadow.png"));
  hullNode_->addChild(hull);

  const auto [width, height] = hull->size();
  bar_ = MakeBar("blood/armorblood.png", {0, height / 2 + 5});
  addChild(Sprite::create("blood/bloodd.png", bar_->position()));
  addChild(bar_);
  addChild(hullNode_);
  // CircleOf takes half the width as radius, so a hull 100 wide touches others at 30 from its
  // centre, not 50.
  setSize({width * kContactShare, height * kContactShare});

  road_ = Battlefield::current()->map()->roadPoints();
  if (!road_.empty()) setPosition(road_.front());
  // Point 0 is the start and point 1 the first goal, so a road of fewer than two points leaves the
  // vehicle standing.
  if (goal_ < road_.size()) schedule(&Armored::move, kEveryStep);
  return true;
}

void Armored::move() {
  const Battlefield& field = *Battlefield::current();
  const Vec2 goal = road_[goal_];
  const Circle own = CircleOf(this);
  tracks_->roll();
  // Turns to the first goal on the first step only; after that headForNextPoint does the turning.
  if (!std::exchange(faced_, true)) rotateTank(goal);
  // A breakable tile in contact ends the step until it is gone, though the tracks have already
  // rolled.
  if (FirstTouching(field.breakableTiles(), own)) return;

  // The player or an enemy in contact only holds the vehicle in place; the check for arrival below
  // still runs.
  if (!isCircleCollision(own, CircleOf(field.player())) && !FirstTouching(field.enemies(), own)) {
    setPosition(position() + Along(HeadingTo(position(), goal), speed_));
  }
  if (isPointEqual(position(), goal, kArrivalTolerance)) headForNextPoint();
}

void Armored::headForNextPoint() {
  // With three points the goal goes 1, 2, 3, and 3 is past the end: the vehicle leaves. The return
  // keeps road_ from being read there.
  if (++goal_ == road_.size()) return leaveField();
  rotateTank(road_[goal_]);
}

// Only the hull's node turns, which keeps the health bar level above it.
void Armored::rotateTank(Vec2 point) { hullNode_->runAction(TurnTo(HeadingTo(position(), point))); }

// Not a mere question: each call without a shield costs a point. Under the shield it answers true
// and takes nothing.
bool Armored::isAlive(float /*attack*/) {
  if (invincible_) return true;
  --current_;
  RunBarTo(bar_, getCurrPercent());
  if (share() > 0) return true;
  Play(kTankDestroyedSound);
  leaveField();
  return false;
}

void Armored::invincible() {
  invincible_ = true;
  scheduleOnce(&Armored::rebackInvincible, kShieldSeconds);
}

// Hides and halts the vehicle but does not remove it, so its health and position can still be
// read. A pending end of the shield is dropped as well.
void Armored::leaveField() {
  setVisible(false);
  unscheduleAll();
}

}  // namespace tank
