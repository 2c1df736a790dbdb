/*
 * Runs a boss tank on separate clocks: the caller steps it through move(), while two timers
 * started in initSprite() fire its gun and use its skill. move() leaves behind the aim point that
 * the gun timer reads and the heading that a charge uses to choose where it ends. The skills act
 * on the player, on the boss's own pictures or on the tiles around it. deadCall() pays out,
 * reports to the battle and then stops the timers and actions.
 */
#include "tank/units/KVTankBoss.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/base/System.h"
#include "tank/GameManager.h"
#include "tank/SoundManager.h"
#include "tank/scenes/GameScene11.h"
#include "tank/units/EffectTools.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTank.h"

using namespace engine;

namespace tank {
namespace {

// Boss 1 fires shell kind 13, boss 2 kind 14, and so on.
constexpr int kShellKindOffset = 12;
constexpr float kShadowScale = 1.3f;

constexpr int kFirstLookStep = 4;
constexpr int kSecondLookStep = 12;
constexpr int kStepsPerRound = 14;

constexpr float kSkillInterval = 5;
constexpr float kDizzyInterval = 15;
constexpr float kCurseSeconds = 3;

constexpr float kChargeSeconds = 1;
constexpr float kChargeStopsShortBy = 150;
constexpr float kChargeCrushesWithin = 200;
constexpr float kChargeHitsWithin = 150;
constexpr float kChargeAttack = 100;

std::string Picture(std::string_view part, int boss, int frame) {
  return fmt::format("boss/{}{}{}.png", part, boss, frame);
}

}  // namespace

// The position comes first because getRandomPoint() picks the goal from the quarter the tank
// stands in. The numbers must be in place before initSprite(), which fills the health and starts
// the gun timer from them.
bool KVTankBoss::init(EnemyModel* model, Vec2 point) {
  setPosition(point);
  number_ = model->getEid();
  takeNumbersFrom(*model);
  heavyShells_ = true;
  goal_ = getRandomPoint();
  SeedRandom(WallClockSeconds());
  initSprite();
  return true;
}

void KVTankBoss::initSprite() {
  // Replaces the shell kind that came with the model.
  shellKind_ = number_ + kShellKindOffset;
  for (int frame : {1, 2}) {
    looks_[frame - 1] = {SpriteFrame::of(Picture("tou", number_, frame)),
                         SpriteFrame::of(Picture("body", number_, frame))};
  }
  turret_ = Sprite::create(looks_[0].turret);
  gunMount_ = turret_.get();
  hull_ = Sprite::create(looks_[0].hull);
  // Contacts use the hull's size here, while makeBody() takes the turret's.
  setSize(hull_->size());
  makeBar("blood/bossd.png", "blood/bossbuildblood.png");

  Sprite* shadow = Sprite::create("shadow.png", kShadowOffset);
  shadow->setScale(kShadowScale);
  hullNode_ = Node::create();
  hullNode_->addChild(shadow);
  hullNode_->addChild(hull_);

  // Added in drawing order: the rings lie under the hull, and the turret and the bar on top.
  addChild(barBackground_);
  addAperture(1, 0.3f);
  addAperture(2, 0.1f);
  addChild(hullNode_);
  addChild(turret_);
  addChild(bar_);

  schedule(&KVTankBoss::shootBullet, fireInterval_);
  schedule(&KVTankBoss::skill, number_ == kDizzyBoss ? kDizzyInterval : kSkillInterval);
}

// The time is for 90 degrees, so 0.3 gives a full turn in 1.2 seconds and 0.1 in 0.4.
void KVTankBoss::addAperture(int ring, float secondsPerQuarterTurn) {
  Sprite* aperture = Sprite::create(Picture("aperture", number_, ring));
  aperture->runAction(act::Forever(act::RotateBy(secondsPerQuarterTurn, 90)));
  addChild(aperture);
}

// Hides the base's version, which rolls tracks that this class does not make. The counter runs
// from 1 to 14 after its initial 0. The first look comes on at 4 and stays for eight steps, the
// second comes on at 12 and stays for six, across the wrap.
void KVTankBoss::animaChain() {
  if (lookCounter_ == kFirstLookStep || lookCounter_ == kSecondLookStep) {
    const Look& look = looks_[lookCounter_ == kSecondLookStep];
    turret_->setFrame(look.turret);
    hull_->setFrame(look.hull);
  }
  lookCounter_ = lookCounter_ % kStepsPerRound + 1;
}

void KVTankBoss::move(Vec2 point) {
  if (isDestroyed()) return;
  const Battlefield& field = *Battlefield::current();
  aimPoint_ = point;
  animaChain();

  // Each of these checks may replace the goal, so the last one that applies wins. The heading is
  // taken after them, so that the step already follows the new goal.
  avoidBorderAndTiles();
  veerFrom(FirstTouching(field.enemies(), CircleOf(this)));
  if (!field.player()->isDestroyed() && touchesPlayer()) veerFrom(field.player());
  wanderOnArrival();

  heading_ = getRad(goal_);
  driveOrBounce(Along(heading_, speed_));
  faceGoalOnce();
}

void KVTankBoss::skill() {
  if (Game().getIsfirstlead()) return;
  KVTank* player = Battlefield::current()->player();
  // A boss with any other number has no skill, and its timer then does nothing.
  switch (number_) {
    case kStealthBoss: return toggleCloak();
    case kDizzyBoss: return player->dizziness(kCurseSeconds);
    case kChargingBoss: return charge();
    case kSlowingBoss: return player->subtractSpeed(kCurseSeconds);
  }
}

// Hides the parts and not the node itself. With a skill every 5 seconds, the boss is unseen for 5
// and seen for 5.
void KVTankBoss::toggleCloak() {
  cloaked_ = !cloaked_;
  for (Node* part : children()) part->setVisible(!cloaked_);
}

// The end is fixed when the charge starts, 150 short of the player along the boss's driving
// heading, which need not point at the player. A player who moves more than 150 away from the
// boss's end point within that second escapes the hit.
void KVTankBoss::charge() {
  const Vec2 end =
      Battlefield::current()->player()->position() - Along(heading_, kChargeStopsShortBy);
  runAction(act::Sequence(act::MoveTo(kChargeSeconds, end), act::Call([this] { desObstacle(); })));
}

void KVTankBoss::desObstacle() {
  Battlefield& field = *Battlefield::current();
  const auto within = [this](const Node* node, float reach) {
    return Distance(position(), node->position()) <= reach;
  };
  // Walks a copy, because breaking a tile changes the field's own list.
  for (Sprite* tile : Tiles(field.solidTiles())) {
    if (within(tile, kChargeCrushesWithin)) field.breakTile(tile, kSlowCrumble);
  }
  for (Sprite* tile : Tiles(field.breakableTiles())) {
    if (!within(tile, kChargeCrushesWithin)) continue;
    field.breakTile(tile, kSlowCrumble);
    // Each breakable tile crushed adds a pickup at the boss's position, not at the tile's.
    Game().addProp(position());
  }
  if (within(field.player(), kChargeHitsWithin)) field.player()->isAlive(kChargeAttack);
}

void KVTankBoss::deadCall() {
  setVisible(false);
  Play(kBossDestroyedSound);
  if (GameScene11* battle = GameScene11::sharedGameScene11()) {
    // The gold starts from the boss's position and is shown before the parts are removed.
    goldCoin(battle->bossMoney());
    battle->addGold(battle->bossMoney());
    desEffects();
    battle->updateRemainder();
    battle->destoryBoss(true);
  }
  unscheduleAll();
  stopAllActions();  // A charge dies with it.
  removeAllChildren();
}

void KVTankBoss::desEffects() {
  EffectTools::at(position())->createSpecialEffect("bossboom", kBoomSeconds);
}

}  // namespace tank
