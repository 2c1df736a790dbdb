// The player's tank: its looks, shots and power-ups. KVTankDriving.cpp has how it moves.
#include "tank/units/KVTank.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/actions/Actions.h"
#include "tank/AnimationTools.h"
#include "tank/Equipment.h"
#include "tank/Settings.h"
#include "tank/scenes/GameScene11.h"
#include "tank/units/KVBullet.h"
#include "tank/units/KVTools.h"
#include "tank/units/Props.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kMostExtraShells = 4;
constexpr float kShellSpeed = 10;
constexpr float kRecoilSteps = 2;
constexpr float kPowerUp = 1.3f;
constexpr float kPowerUpSeconds = 15;

}  // namespace

bool KVTank::init(bool appearEffect) {
  speed_ = SavedNumber(kTracksRow);
  attack_ = SavedNumber(kCannonRow);
  defence_ = SavedNumber(kArmourRow);
  maxHitPoints_ = SavedNumber(kChipRow);
  if (appearEffect) playerTankAppear();
  costume();
  return true;
}

void KVTank::costume() {
  const int cannon = saved::LevelOf(saved::kCannonLevel) + 1;
  const int armour = saved::LevelOf(saved::kArmourLevel) + 1;
  const int track = saved::LevelOf(saved::kTrackLevel) + 1;
  // Saved levels count from 0, pictures and shells from 1. Level 0 gives head1.png and no extra
  // shells; level 6 gives head7.png and, because of the cap, four.
  shellKind_ = cannon;
  extraShells_ = std::min(cannon - 1, kMostExtraShells);

  makeBody(fmt::format("tank/head{}.png", cannon), fmt::format("tank/body{}.png", armour),
           Tracks::create(fmt::format("tank/trackwheel{}.png", track),
                          fmt::format("tank/trackwheel_{}.png", track)),
           "blood/myblood.png");
  dizzy_ = Sprite::create("dizz.png");
  dizzy_->setVisible(false);

  addChild(barBackground_);
  addChild(bar_);
  addChild(hullNode_);
  addChild(turret_);
  addChild(dizzy_);
}

void KVTank::hideBar() {
  barBackground_->setVisible(false);
  bar_->setVisible(false);
}

void KVTank::deadCall() {
  // The tank is hidden, not removed, and enemy shells skip a player that is not visible. The wreck
  // therefore needs a sprite of its own on the battle scene.
  setVisible(false);
  GameScene11* battle = GameScene11::sharedGameScene11();
  if (!battle) return;
  Sprite* wreck = AnimationTools::canvas(position());
  battle->addChild(wreck, z::kUnderTanks);
  wreck->runAction(AnimationTools::once("enemytankboom", kBoomSeconds));
  battle->delayGameLost();
}

void KVTank::shootAt(Vec2 point) {
  // Wraps the point in a node, so that aimed shots and shots at a unit share one path.
  Node* mark = Node::create();
  mark->setPosition(point);
  shoot(mark);
}

void KVTank::shoot(Node* target) {
  turretFollowsHull_ = false;
  const float heading = getRad(target->position());
  ActionPtr kick;
  // Only shots within the basic allowance kick; those from the extra one go without recoil. The
  // kick's length grows with speed: speed 3 gives 6.
  if (KVTools::getBullet() <= KVTools::getToalBullet()) {
    kick = recoil(turret_->position(), Along(heading, kRecoilSteps * speed_));
  }
  turret_->runAction(
      act::Sequence(TurnTo(heading), std::move(kick),
                    act::Call([this, held = Ref<Node>(target)] { shootCallback(held); })));
  turret_->setPosition(hullNode_->position());
}

void KVTank::shootCallback(const Node* target) {
  // Undoes the kick, and so comes before the return, which may refuse the shot.
  turret_->setPosition(hullNode_->position());
  // Checked again here because the count may have changed during the turn. With a total of 3 and
  // two extra, a count of 5 still fires and 6 does not. The slot taken below comes back when the
  // shell ends.
  if (isDestroyed() || KVTools::getBullet() > KVTools::getToalBullet() + extraShells_) return;
  KVTools::setBullet(KVTools::getBullet() + 1);
  KVBullet::createKVBullet(shellKind_, kShellSpeed, false)
      ->launch(*this, position(), target->position());
}

// Pickups multiply the current value, so two in a row add up: attack 10 becomes 13, then 16.9. An
// unknown kind does nothing.
void KVTank::props(int kind) {
  switch (kind) {
    case kAttackPickup:
      attack_ *= kPowerUp;
      return scheduleOnce(&KVTank::rebackAttack, kPowerUpSeconds);
    case kDefencePickup:
      defence_ *= kPowerUp;
      return scheduleOnce(&KVTank::rebackDefence, kPowerUpSeconds);
    case kSpeedPickup:
      speed_ *= kPowerUp;
      return scheduleOnce(&KVTank::rebackSpeed, kPowerUpSeconds);
    case kHealPickup: health_.refill(); return RunBarTo(bar_, 100);
    case kShieldPickup:
      setInvincible(true);
      return scheduleOnce(&KVTank::rebackVincible, kPowerUpSeconds);
  }
}

void KVTank::dizziness(float seconds) {
  dizzy_->setVisible(true);
  scheduleOnce(&KVTank::rebackDizziness, seconds);
}

void KVTank::subtractSpeed(float seconds) {
  // Halves whatever holds now, boosted or not: 4 becomes 2, and a boosted 5.2 becomes 2.6.
  speed_ /= 2;
  scheduleOnce(&KVTank::rebackSubtractSpeed, seconds);
}

// These reread the saved number instead of dividing by kPowerUp, so even after several pickups the
// value returns exactly to where it began.
void KVTank::rebackAttack() { attack_ = SavedNumber(kCannonRow); }
void KVTank::rebackDefence() { defence_ = SavedNumber(kArmourRow); }
void KVTank::rebackSpeed() { speed_ = SavedNumber(kTracksRow); }

}  // namespace tank
