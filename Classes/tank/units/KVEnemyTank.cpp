/*
 * Runs an ordinary enemy from arrival to wreck. init places and shields it, takes over the model's
 * numbers and starts the gun; from then on each call of move sets the aim, steers clear of
 * obstacles and drives as the kind demands. deadCall pays out, shows the wreck and takes the tank
 * off the field.
 */
#include "tank/units/KVEnemyTank.h"

#include "engine/base/System.h"
#include "tank/GameManager.h"
#include "tank/SoundManager.h"
#include "tank/scenes/GameScene11.h"
#include "tank/units/Armored.h"
#include "tank/units/EffectTools.h"
#include "tank/units/KVBuild.h"
#include "tank/units/KVTankBoss.h"
#include "tank/units/KVTools.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kShieldSeconds = 2;
constexpr float kWreckSeconds = 0.5f;

}  // namespace

bool KVEnemyTank::init(EnemyModel* model) {
  if (!Game().getIsfirstlead()) {
    setPosition(getLegelPoint(true));
    Game().setCountPointNum(0);
  }
  id_ = KVTools::getID();
  enemyTankAppear(this);
  takeNumbersFrom(*model);
  setInvincible(true);
  goal_ = getRandomPoint();
  kind_ = model->getAi();
  // Goes last because it starts the gun at fireInterval_, which has to be set by then.
  initSprite(*model);
  return true;
}

void KVEnemyTank::initSprite(const EnemyModel& model) {
  makeBody(model.getHead(), model.getBody(), Tracks::create(model.getChain1(), model.getChain2()),
           "blood/enemyblood.png");
  addChild(barBackground_);
  addChild(hullNode_);
  addChild(turret_);
  addChild(bar_);
  schedule(&KVEnemyTank::shootBullet, fireInterval_);
  scheduleOnce(&KVEnemyTank::rebackInvincible, kShieldSeconds);
}

void KVEnemyTank::move(Vec2 point) {
  if (isDestroyed()) return;
  aimPoint_ = point;
  if (kind_ != kTurret) animaChain();
  // A sentry aims and runs its tracks but never leaves its place, so it needs no steering.
  if (kind_ == kSentry) return;

  avoidBorderAndTiles();
  if (Battlefield::current()->tanksAreSolid()) avoidUnits();
  switch (kind_) {
    case kRoamer: return roam();
    case kTurret: return rotateTank(goal_);
    case kHunter: return hunt();
  }
}

void KVEnemyTank::avoidUnits() {
  const Battlefield& field = *Battlefield::current();
  // Taken once, so every test below uses the place where the step began, even after a veer.
  const Circle own = CircleOf(this);
  if (const KVEnemyTank* other = FirstTouching(field.enemies(), own, this)) {
    veerFrom(other);
    // After touching another enemy the gun points where the tank is heading, in place of the point
    // passed to move.
    aimPoint_ = goal_;
  }
  for (const Node* unit : std::initializer_list<Node*>{field.boss(), field.convoy()}) {
    if (unit && isCircleCollision(own, CircleOf(unit))) veerFrom(unit);
  }
  // Touched as the circle within its box; like any obstacle, left by the side of its position.
  if (const KVBuild* nest = field.nest(); nest && isCircleCollision(own, nest->circle())) {
    veerFrom(nest);
  }
}

void KVEnemyTank::roam() {
  // Arrival may change the goal, so this comes before facing it and stepping towards it.
  wanderOnArrival();
  faceGoalOnce();
  driveOrBounce(stepToGoal());
}

void KVEnemyTank::hunt() {
  // Contact with the player costs the step: the tank only picks a new goal.
  if (touchesPlayer()) {
    goal_ = getRandomPoint();
  } else {
    setPosition(position() + stepToGoal());
  }
}

void KVEnemyTank::deadCall() {
  Play(kTankDestroyedSound);
  setVisible(false);
  unschedule(&KVEnemyTank::shootBullet);
  if (GameScene11* battle = GameScene11::sharedGameScene11()) {
    // Five of the ten outcomes are even, so half the kills pay.
    if (RandomBelow(10) % 2 == 0) {
      goldCoin(battle->entry().money);
      battle->addGold(battle->entry().money);
    }
    desEffects();
    battle->updateRemainder();
  }
  // Must stay last, and outside the battle check: it takes the tank out of the scene and the list,
  // battle or not. updateRemainder above still runs with the tank listed.
  desEffectsCallBack();
}

void KVEnemyTank::desEffects() {
  // The effect hangs on the battlefield, not on the tank, so it outlasts the tank's removal.
  EffectTools::at(position(), z::kUnderTanks)
      ->createDelaySpecialEffect("enemytankboom", kBoomSeconds, kWreckSeconds);
}

void KVEnemyTank::desEffectsCallBack() {
  removeFromParent();
  Battlefield::current()->removeEnemy(this);
}

}  // namespace tank
