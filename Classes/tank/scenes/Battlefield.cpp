/*
 * Keeps what a battle shares with its units: enemies, enemy shells, tiles, joystick, skill buttons
 * and portal. The newest battle makes itself the current one, and the state held outside the scene
 * is reset when it is built and again when it ends. Removing an enemy or a tile also drops the aim
 * target, so the aim has to be chosen afresh afterwards.
 */
#include "tank/scenes/Battlefield.h"

#include "tank/GameManager.h"
#include "tank/units/Armored.h"
#include "tank/units/EffectTools.h"
#include "tank/units/KVBuild.h"
#include "tank/units/KVBullet.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTank.h"
#include "tank/units/KVTankBoss.h"
#include "tank/units/KVTools.h"
#include "tank/units/PlaneAttack.h"
#include "tank/units/Portal.h"

using namespace engine;

namespace tank {
namespace {

constexpr Vec2 kJoystickCentre{150, 150};

// Lets the tile getters return a reference while there is no map.
const Tiles kNoTiles;

// A hidden unit counts as gone: callers get null for it, as for one never placed.
template <class T>
T* IfVisible(const Ref<T>& unit) {
  return unit && unit->isVisible() ? unit.get() : nullptr;
}

// Of equally near ones, and of those beyond the window's diagonal, the first.
template <class T>
T* Nearest(const std::vector<Ref<T>>& nodes, Vec2 point) {
  // Set before the loop, so that only an empty list gives null.
  T* nearest = nodes.empty() ? nullptr : nodes.front().get();
  float least = Window(1, 1).length();
  for (T* node : nodes) {
    const float distance = Distance(node->position(), point);
    if (distance < least) {
      least = distance;
      nearest = node;
    }
  }
  return nearest;
}

}  // namespace

Battlefield::Battlefield() {
  // The next battle may be built before this one is destroyed; it then takes over current_, and
  // the destructor here leaves the shared state alone.
  current_ = this;
  resetSharedState();
  Game().setIsBosslead(false);
  Game().setIsTankMoving(false);
}

Battlefield::~Battlefield() {
  if (current_ != this) return;  // The shared state already belongs to the next battle.
  current_ = nullptr;
  resetSharedState();
}

void Battlefield::resetSharedState() {
  KVTools::clear();
  Game().clear();
}

KVTankBoss* Battlefield::boss() const { return IfVisible(boss_); }
Armored* Battlefield::convoy() const { return IfVisible(convoy_); }
KVBuild* Battlefield::nest() const { return IfVisible(nest_); }

const Tiles& Battlefield::breakableTiles() const {
  return map_ ? map_->breakableTiles() : kNoTiles;
}

const Tiles& Battlefield::solidTiles() const { return map_ ? map_->solidTiles() : kNoTiles; }

void Battlefield::breakTile(Sprite* tile, float seconds) {
  // The effect takes the tile's position first, as the pointer may not outlast removeTile().
  EffectTools::at(tile->position())->createSpecialEffect("roadblock", seconds);
  map_->removeTile(tile);
  aimTarget_ = nullptr;
}

void Battlefield::addEnemyTank(KVEnemyTank* enemy, int z) {
  enemies_.push_back(enemy);
  addChild(enemy, z);
}

void Battlefield::removeEnemy(KVEnemyTank* enemy) {
  aimTarget_ = nullptr;
  // Only the list forgets the enemy here; as a child of the scene it stays until it is removed
  // there.
  std::erase_if(enemies_, [enemy](const KVEnemyTank* other) { return other == enemy; });
}

KVEnemyTank* Battlefield::nearestEnemy() const { return Nearest(enemies_, player_->position()); }

Sprite* Battlefield::nearestBreakableTile() const {
  return Nearest(breakableTiles(), player_->position());
}

void Battlefield::addEnemyShell(KVBullet* shell) {
  // Ended shells are swept out only when a new one arrives, so code that walks the list must
  // expect some.
  std::erase_if(enemyShells_, [](const KVBullet* old) { return old->hasEnded(); });
  enemyShells_.push_back(shell);
}

void Battlefield::clearBullet() {
  // The loop walks the list itself, so end() must not add to it or erase from it.
  for (KVBullet* shell : enemyShells_) shell->end(true);
}

void Battlefield::addJoystick(int z) {
  joystick_ = KVAnalogStick::createAnalogStick("rocker.png", "rockerBG.png", kJoystickCentre);
  addChild(joystick_, z);
}

void Battlefield::addSkillButtons(Menu* menu, int airStrikes, int allies) {
  airStrike_.build(kAirStrikeLook, airStrikes, this, menu, [this] { skillPlane(); });
  ally_.build(kAllyLook, allies, this, menu, [this] { skillTank(); });
}

void Battlefield::launchAirStrike(float rechargeSeconds) {
  addChild(PlaneAttack::createPlane(), z::kAirStrike);
  airStrike_.recharge(rechargeSeconds, [this] { updeteOver(); });
}

void Battlefield::placePortal(Vec2 point) {
  // The first portal stays where it is; later calls do nothing.
  if (portal_) return;
  portal_ = Portal::create();
  portal_->setPosition(point);
  addChild(portal_);
}

bool Battlefield::playerIsInPortal() const {
  // Touching boxes are enough, and with no portal player_ is not read.
  return portal_ && portal_->boundingBox().intersects(player_->boundingBox());
}

}  // namespace tank
