/*
 * Flies the ally: init takes strength from the player's saved equipment, and a step function then
 * chooses an aim, a goal and a move until the stay is over. aimPoint_ is where it shoots and goal_
 * where it flies; hunted_, retarget_ and cameFromBorder_ carry the choice of the next goal from
 * one step to another.
 */
#include "tank/units/KVFriendTank.h"

#include "engine/actions/Actions.h"
#include "engine/base/System.h"
#include "tank/Equipment.h"
#include "tank/GameManager.h"
#include "tank/scenes/GameScene11.h"
#include "tank/units/KVBullet.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTankBoss.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kSpeed = 2;
constexpr float kShellSpeed = 6;
constexpr int kShellKind = 3;
constexpr float kTimesPlayersAttack = 2;
constexpr float kDefaultDefence = 10;
constexpr float kDefaultHitPoints = 25;
constexpr int kStaySeconds = 20;
constexpr float kBarrelAngle = 1.5f;  // Radians to either side of the line of fire.

int EnemyCount() { return static_cast<int>(Battlefield::current()->enemies().size()); }

// Reads 0 outside a battle, so an arrival second of 0 then never adds up to a full stay.
int ClockSeconds() {
  const GameScene11* battle = GameScene11::sharedGameScene11();
  return battle ? battle->clock()->getTotalSecond() : 0;
}

}  // namespace

bool KVFriendTank::init(EnemyModel* model) {
  speed_ = kSpeed;
  fireInterval_ = model->getBulletTime();
  attack_ = model->getAttack();
  defence_ = SavedNumber(kArmourRow, kDefaultDefence);
  maxHitPoints_ = SavedNumber(kChipRow, kDefaultHitPoints);
  setInvincible(true);
  if (!Game().getIsfirstlead()) {
    setPosition(getLegelPoint(false));
    // Replaces the model's attack, which counts only in the tutorial: a saved cannon value of 15
    // gives 30.
    attack_ = kTimesPlayersAttack * SavedNumber(kCannonRow);
    enemiesAtArrival_ = EnemyCount();
    arrivalSecond_ = ClockSeconds();
  }
  SeedRandom(WallClockSeconds());
  initSprite();
  return true;
}

void KVFriendTank::initSprite() {
  turret_ = Sprite::create("friend/friendtank.png");
  otherPicture_ = SpriteFrame::of("friend/friendtank_h.png");
  // Hull and gun mount are one node, so turning either turns the whole picture.
  hullNode_ = gunMount_ = Node::create();
  hullNode_->addChild(turret_);
  addChild(hullNode_);
  setSize(turret_->size());
  schedule(&KVFriendTank::shootBullet, fireInterval_);
  schedule(&KVFriendTank::tankConsume, 1);
  schedule(&KVFriendTank::move, kEveryStep);
}

void KVFriendTank::tankConsume() {
  // Swaps the two pictures: the frame now shown is stored as the other one for the next second.
  turret_->setFrame(std::exchange(otherPicture_, turret_->frame()));
}

void KVFriendTank::move() {
  // The difference must exceed 20: arriving at second 5, it leaves once the clock reads 26.
  if (ClockSeconds() - arrivalSecond_ > kStaySeconds) return leave();
  const KVTankBoss* boss = Battlefield::current()->boss();
  const bool tutorial = Game().getIsfirstlead();

  if (!tutorial) {
    // The count at arrival is fixed, so as long as today's differs, the aim returns to the first
    // enemy in the list on every step.
    if (EnemyCount() != enemiesAtArrival_) hunted_ = 0;
    aimAtHunted();
  } else if (boss) {
    aimPoint_ = boss->position();
  }

  // Starts out true, so the first step already heads for the aim. Later chooseNextGoal sets it,
  // and the new goal is taken one step after arrival.
  if (std::exchange(retarget_, false)) {
    headFor(aimPoint_);
    cameFromBorder_ = false;
  }
  if (isBoundary(position()) != kInside) {
    headFor(getRandomPoint());
    cameFromBorder_ = true;
  }
  if (isPointEqual(goal_, position())) chooseNextGoal();

  // With no enemies left aimAtHunted keeps aimPoint_ as it is, so the boss's place lasts into the
  // next step.
  if (boss && EnemyCount() == 0) aimPoint_ = boss->position();
  setPosition(position() + stepToGoal());
}

void KVFriendTank::aimAtHunted() {
  // An index past the end leaves the old aim standing.
  if (hunted_ < EnemyCount()) aimPoint_ = Battlefield::current()->enemies()[hunted_]->position();
}

void KVFriendTank::chooseNextGoal() {
  if (Game().getIsfirstlead()) {
    goal_ = getRandomPoint();
  } else if (!cameFromBorder_) {
    retarget_ = true;
    ++hunted_;
  } else {
    // The list may have shrunk during the detour from the border, so the index is brought back
    // into range before use.
    if (hunted_ >= EnemyCount()) hunted_ = 0;
    aimAtHunted();
    goal_ = EnemyCount() > 0 ? aimPoint_ : getRandomPoint();
  }
}

void KVFriendTank::leave() {
  // Stops the guns and also move, which would otherwise call leave again on every step.
  unscheduleAll();
  const Vec2 exit = Window(0.5f, 1) + Vec2{0, 30};
  rotateTank(exit);
  runAction(act::Sequence(act::MoveTo(1, exit), act::Call([this] { deadCall(); })));
}

void KVFriendTank::deadCall() { removeFromParent(); }

void KVFriendTank::rotateGunsCallback(Vec2 target) {
  const float width = size().width;
  const float heading = getRad(target);
  for (const float side : {heading - kBarrelAngle, heading + kBarrelAngle}) {
    KVBullet* shell = KVBullet::createKVBullet(kShellKind, kShellSpeed, false);
    shell->setIsFriend(true);
    // The paths spread slightly. At width 90 the shells start about 30 to each side of the centre
    // and aim about 45 to each side of the target.
    shell->launch(*this, position() + Along(side, width / 3), target + Along(side, width / 2));
  }
}

}  // namespace tank
