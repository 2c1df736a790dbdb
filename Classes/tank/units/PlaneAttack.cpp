/*
 * Flies a plane up the window, moving it a little on each update and dropping two pairs of
 * missiles on the way. The first pair's landing deals all the damage, to tiles, enemy tanks and
 * the boss, and the second adds only its blast and sound. Engine effects follow the plane's height
 * in a fixed series of states. Two seconds after the damage the node takes itself out of the
 * battle.
 */
#include "tank/units/PlaneAttack.h"

#include "engine/actions/Actions.h"
#include "engine/base/System.h"
#include "tank/AnimationTools.h"
#include "tank/SoundManager.h"
#include "tank/scenes/GameScene11.h"
#include "tank/ui/Widgets.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTankBoss.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kCruisingClimb = 8;
constexpr float kAfterburnerClimb = 13;
constexpr float kIgnitionBelow = 10;
constexpr float kAfterburnerFrom = 250;  // Above the middle of the window.
constexpr float kAfterburnerUntil = 300;
constexpr float kFlameFrameSeconds = 0.1f;
constexpr const char* kFlamePicture = "jet01.png";

constexpr float kAttackOnTanks = 600;
constexpr float kAttackOnBoss = 300;
constexpr float kLullSeconds = 2;

// Each removal moves the next tile up into its place, so every second one is spared.
void BombTiles(Battlefield& field) {
  const Tiles& tiles = field.breakableTiles();
  if (tiles.empty()) return;
  const int spared = RandomBelow(static_cast<int>(tiles.size())) + 1;
  for (int i = 0; i < std::ssize(tiles) - spared; ++i) field.breakTile(tiles[i], kQuickCrumble);
}

}  // namespace

bool PlaneAttack::init() {
  climb_ = kCruisingClimb;
  // Anchored at its top middle, so the plane starts just below the window and its y is the height
  // of its nose.
  plane_ = Sprite::create("plane1.png", Window(0.5f, 0), {0.5f, 1});
  const Vec2 nozzle = plane_->size().at({0.5f, -1 / 3.0f});
  flame_ = Sprite::create(kFlamePicture, nozzle);
  afterburner_ = Sprite::create("jet04.png", nozzle);
  afterburner_->setVisible(false);
  plane_->addChild(flame_);
  plane_->addChild(afterburner_);

  // The missiles are added before the plane. hang() reads the plane's position and size, so the
  // plane has to exist by then.
  hang(outer_, kVisibleSize.width / 6);
  hang(inner_, kVisibleSize.width / 12);
  addChild(plane_);
  schedule(&PlaneAttack::update);
  return true;
}

void PlaneAttack::hang(MissilePair& pair, float spread) {
  // Half a height below the nose is the middle of the plane, where the missiles hang on either
  // side.
  const Vec2 middle = plane_->position() - Vec2{0, plane_->size().height / 2};
  pair.missiles = {Sprite::create("missile.png", middle - Vec2{spread, 0}),
                   Sprite::create("missile.png", middle + Vec2{spread, 0})};
  for (Sprite* missile : pair.missiles) addChild(missile);
}

void PlaneAttack::update() {
  const float height = kVisibleSize.height;
  const float y = plane_->y() + climb_;
  // In a window 720 high the outer pair goes between 180 and 360 and lands at 240, the inner one
  // goes above 360 and lands at 460. The released flags keep each pair from being dropped twice.
  if (y > height / 4 && y < height / 2 && !outer_.released) {
    plane_->setPicture("plane2.png");
    release(outer_, height / 3, &PlaneAttack::boomCallbackOne);
  }
  if (y > height / 2 && !inner_.released) {
    plane_->setPicture("plane3.png");
    release(inner_, height / 2 + 100, &PlaneAttack::boomCallbackTwo);
  }
  runEngine(y);

  for (const MissilePair* pair : {&outer_, &inner_}) {
    // A released missile is moved by its own action, and setting its height here would fight with
    // that.
    if (pair->released) continue;
    for (Sprite* missile : pair->missiles) missile->setY(y - plane_->size().height / 2);
  }
  plane_->setY(y);
}

void PlaneAttack::release(MissilePair& pair, float targetY, void (PlaneAttack::*landed)()) {
  pair.released = true;
  for (Sprite* missile : pair.missiles) {
    ActionPtr report;
    // Only the last missile of the pair carries the report, so the landing is handled once and not
    // per missile.
    if (missile == pair.missiles.back()) report = act::Call([this, landed] { (this->*landed)(); });
    missile->runAction(act::Sequence(
        act::MoveTo(0.8f, {missile->x(), targetY}), act::ScaleTo(0.5f, 0.5f),
        act::Animate(animation_cache::Find("planeboom")), act::Hide(), std::move(report)));
  }
}

// Goes through the states in order, at most one per update. The first update brings y = 8, which
// is below 10 and lights the engine; a cruising climb of 10 or more would miss that and every
// later state with it.
void PlaneAttack::runEngine(float y) {
  const float aboveMiddle = y - kVisibleSize.height / 2;
  if (engine_ == Engine::kOff && y < kIgnitionBelow) {
    engine_ = Engine::kCruising;
    Play(kBombsFallSound);
    flame_->runAction(AnimationTools::loop("jetone", kFlameFrameSeconds));
  } else if (engine_ == Engine::kCruising && aboveMiddle >= kAfterburnerFrom) {
    engine_ = Engine::kAfterburner;
    // Counts from the next update on. At 13 a step the afterburner's 50 units last about four
    // steps.
    climb_ = kAfterburnerClimb;
    flame_->stopAllActions();
    afterburner_->setVisible(true);
  } else if (engine_ == Engine::kAfterburner && aboveMiddle >= kAfterburnerUntil) {
    engine_ = Engine::kSpent;
    afterburner_->setVisible(false);
    flame_->setPicture(kFlamePicture);
    flame_->runAction(AnimationTools::loop("jettwo", kFlameFrameSeconds));
  }
}

void PlaneAttack::boomCallbackOne() {
  Play(kBombsBurstSound);
  beAttack();
}

void PlaneAttack::boomCallbackTwo() { Play(kBombsBurstSound); }

void PlaneAttack::beAttack() {
  Battlefield& field = *Battlefield::current();
  BombTiles(field);
  // isAlive() is what deals the damage, and its answer is not needed here. The loop walks a copy,
  // so a tank that leaves the field's list on dying does not disturb it.
  for (KVEnemyTank* enemy : Enemies(field.enemies())) enemy->isAlive(kAttackOnTanks);
  if (GameScene11* battle = GameScene11::sharedGameScene11()) {
    if (KVTankBoss* boss = battle->boss()) boss->isAlive(kAttackOnBoss);
    // Stays set for the two seconds until beAttackOver(), which this node's own timer calls, so
    // the plane must remain in the scene until then.
    battle->setPlaneAttackJustCasted(true);
  }
  field.clearBullet();
  scheduleOnce(&PlaneAttack::beAttackOver, kLullSeconds);
}

void PlaneAttack::beAttackOver() {
  GameScene11* battle = GameScene11::sharedGameScene11();
  if (!battle) return;
  battle->setPlaneAttackJustCasted(false);
  // Comes last, since leaving the parent may free this object.
  removeFromParent();
}

}  // namespace tank
