/*
 * Flies a shell in fixed steps and settles what it meets. Each step moves it, tests the tanks and
 * buildings of the other side, then solid tiles, breakable tiles and, if there was no tile, the
 * screen's edge. State only moves forward, from loaded through flying to ended, usually by way of
 * a burst, and this keeps one shell from bursting or giving back its slot twice.
 */
#include "tank/units/KVBullet.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "tank/GameManager.h"
#include "tank/SoundManager.h"
#include "tank/scenes/Battlefield.h"
#include "tank/ui/Widgets.h"
#include "tank/units/Armored.h"
#include "tank/units/KVBuild.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTank.h"
#include "tank/units/KVTankBoss.h"
#include "tank/units/KVTools.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kFlightStepSeconds = 0.01f;
constexpr int kSpriteZ = 8;
constexpr float kTileFaceDepth = 6;
constexpr float kScreenSideDepth = 2;

// Kinds 7 to 9 sound like 1 to 3; every other kind shares the fourth sound.
Sound FiringSound(int kind) {
  if (kind == 1 || kind == 7) return kFireSound1;
  if (kind == 2 || kind == 8) return kFireSound2;
  if (kind == 3 || kind == 9) return kFireSound3;
  return kFireSound4;
}

}  // namespace

KVBullet* KVBullet::createKVBullet(int kind, float speed, bool breaksIndestructible) {
  return MakeAndInit<KVBullet>(kind, speed, breaksIndestructible);
}

bool KVBullet::init(int kind, float speed, bool breaksIndestructible) {
  kind_ = kind;
  speed_ = speed;
  breaksIndestructible_ = breaksIndestructible;
  // Anchored at the top middle, so that the node's position is the shell's tip, the point used in
  // all hit tests.
  sprite_ = Sprite::create(fmt::format("bullet/bullet{}.png", kind), {}, {0.5f, 1});
  addChild(sprite_, kSpriteZ);
  return true;
}

void KVBullet::launch(const KVTankBase& tank, Vec2 from, Vec2 target) {
  setAttack(tank.attack());
  // The position must be set before flyTo, which takes the heading from it. Joining the tank's
  // parent keeps both in the same coordinates.
  setPosition(from);
  tank.parent()->addChild(this, z::kUnderTanks);
  flyTo(target);
}

void KVBullet::flyTo(Vec2 target) {
  Play(FiringSound(kind_));
  flyTo(HeadingTo(position(), target));
}

void KVBullet::flyTo(float heading) {
  heading_ = heading;
  velocity_ = Along(heading, speed_);
  setRotation(Degrees(heading));
  state_ = State::kFlying;
  schedule(&KVBullet::myUpdate, kFlightStepSeconds);
}

void KVBullet::myUpdate() {
  setPosition(position() + velocity_);
  if (isEnemy_) {
    hitPlayersSide();
  } else {
    hitEnemySide();
  }
  if (!meetSolidTile() && !meetBreakableTile()) meetScreenEdge();
}

void KVBullet::hitPlayersSide() {
  const Battlefield& field = *Battlefield::current();
  if (KVTank* player = field.player();
      player->isVisible() && HitBoxOf(player).contains(position())) {
    boomAnima();
    player->isAlive(attack_);
  }
  if (Armored* convoy = field.convoy(); convoy && HitBoxOf(convoy).contains(position())) {
    boomAnima();
    convoy->isAlive(attack_);
  }
  // A shell from the enemy's side bursts on the nest but does it no damage.
  if (KVBuild* nest = field.nest(); nest && nest->boundingBox().contains(position())) boomAnima();
}

void KVBullet::hitEnemySide() {
  const Battlefield& field = *Battlefield::current();
  const auto hit = [this](KVTankBase* tank) {
    boomAnima();
    // A kill ends the shell at once and frees its slot; otherwise the slot stays taken until the
    // burst has played.
    if (!tank->isAlive(attack_)) end(false);
  };

  Enemies struck;  // A hit may take the tank out of the field's list.
  for (KVEnemyTank* enemy : field.enemies()) {
    if (HitBoxOf(enemy).contains(position())) struck.push_back(enemy);
  }
  for (KVEnemyTank* enemy : struck) hit(enemy);

  if (KVBuild* nest = field.nest(); nest && nest->boundingBox().contains(position())) {
    boomAnima();
    nest->isAlive(attack_);
  }
  if (KVTankBoss* boss = field.boss(); boss && BoxAround(boss).contains(position())) hit(boss);
}

bool KVBullet::meetSolidTile() {
  Battlefield& field = *Battlefield::current();
  Sprite* tile = TileAt(field.solidTiles(), position());
  if (!tile) return false;
  // A shell that breaks such tiles never rebounds from them; any other gets one rebound, shared
  // with the screen's edge, and bursts on its next solid tile.
  if (breaksIndestructible_) {
    boomAnima();
    field.breakTile(tile, kQuickCrumble);
  } else if (rebounded_) {
    boomAnima();
  } else {
    Rebound(tile);
  }
  return true;
}

bool KVBullet::meetBreakableTile() {
  Battlefield& field = *Battlefield::current();
  Sprite* tile = TileAt(field.breakableTiles(), position());
  if (!tile) return false;
  boomAnima();
  field.breakTile(tile, kSlowCrumble);
  Game().addProp(tile->position());
  return true;
}

void KVBullet::meetScreenEdge() {
  if (!isBoundary()) return;
  if (rebounded_) {
    // At the edge a shell that has already rebounded vanishes without a burst.
    end(isEnemy_);
  } else {
    Rebound(nullptr);
  }
}

bool KVBullet::isBoundary() const { return !Rect::of(kVisibleSize).contains(position()); }

bool KVBullet::isUpdown(const Sprite* tile) const {
  if (!tile) return x() > kScreenSideDepth && x() < kVisibleSize.width - kScreenSideDepth;
  const Rect box = BoxAround(tile);
  // Only a thin strip along the bottom and top counts as those faces. For a tile from y 100 to
  // 140, a tip at 103 met the bottom and one at 120 met a side.
  return x() > box.x && x() < box.right() &&
         (y() < box.y + kTileFaceDepth || y() > box.top() - kTileFaceDepth);
}

// Mirrors the flight. Off a side, heading 30° becomes -30°. Off a top or bottom face the speed is
// negated as well, which amounts to 150°, and the flipped picture makes up for the half turn.
// heading_ can keep its old value because both callers allow only one rebound.
void KVBullet::Rebound(const Sprite* tile) {
  const bool updown = isUpdown(tile);
  sprite_->setFlipY(updown);
  setRotation(Degrees(-heading_));
  velocity_ = Along(-heading_, updown ? -speed_ : speed_);
  rebounded_ = true;
}

void KVBullet::boomAnima() {
  // One step can strike several things; only the first starts the burst.
  if (state_ != State::kFlying) return;
  state_ = State::kBursting;
  unschedule(&KVBullet::myUpdate);
  sprite_->runAction(act::Sequence(act::Animate(animation_cache::Find("boom")),
                                   act::Call([this] { end(isEnemy_); })));
}

void KVBullet::end(bool keepShotSlot) {
  if (std::exchange(state_, State::kEnded) == State::kEnded) return;
  // Only the player's own shells are counted, so an ally's must not lower the number.
  if (!keepShotSlot && !isFriend_) KVTools::setBullet(KVTools::getBullet() - 1);
  removeFromParent();
}

}  // namespace tank
