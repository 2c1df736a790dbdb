/*
 * Turns a weapon number and a hero type into the values a battle uses for that weapon. Equip fills
 * the arsenal from BladeOf and GunOf, and both take damage and speed from GameApp through Carry.
 * Blades are told apart by a switch and guns by a table, and the robot's body overrides some of
 * what the weapon says. SwingConnects and MuzzleLift depend on their arguments alone and keep no
 * state between calls.
 */
#include "battle/weapons/Loadout.h"

#include <algorithm>
#include <array>

#include "battle/hero/CHero.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

constexpr Size kBladeReach{135, 60};
constexpr Size kFistReach{300, 30};
constexpr Size kBulletSize{20, 5};
constexpr Vec2 kRobotMuzzle{42, 60};

constexpr BladeActions kLightActions{8, 9, 10, 11, 12, 14, 16};
constexpr BladeActions kSabreActions{22, 23, 24, 25, 26, 27, 28};
constexpr BladeActions kAxeActions{29, 30, 31, 32, 33, 34, 35};

// One gun as a human hero holds it. For the robot, GunOf replaces the action and the muzzle, while
// the other columns hold for every hero.
struct GunRow {
  WeaponId id;
  int flash;
  Size hitSize;
  int shotAction;
  Vec2 muzzle;
  bool visibleBullet;
  bool piercing;
  bool dropsCasings;
};

// clang-format off
constexpr std::array<GunRow, 11> kGuns{{
  //               flash  hit size   action  muzzle      bullet  pierces casings
  {kPistol,          6, kBulletSize,  6, {55, 59},     true,  false, true},
  {kSmg,             5, kBulletSize, 20, {51, 54},     true,  false, true},
  {kTriBlaster,      4, kBulletSize, 20, kRobotMuzzle, true,  false, true},
  {kAssaultRifle,    0, kBulletSize, 20, {54, 56},     true,  false, true},
  {kShotgun,         2, {10, 120},    6, kRobotMuzzle, false, true,  true},
  {kClusterLauncher, 1, kBulletSize, 21, {50, 41},     true,  false, true},
  {kSawLauncher,     3, kBulletSize, 20, kRobotMuzzle, true,  true,  false},
  {kMinigun,         7, kBulletSize, 21, {72, 44},     true,  true,  true},
  {kFlamethrower,   -1, {300, 120},  21, kRobotMuzzle, false, true,  false},
  {kTripleCrossbow,  8, kBulletSize,  6, {48, 53},     true,  false, false},
  {kCrossbow,        8, kBulletSize,  6, {48, 56},     true,  false, false},
}};
// clang-format on

CarriedWeapon Carry(int weapon, Size hitSize) {
  return {weapon, GameApp::WeaponDamage(weapon), GameApp::WeaponSpeed(weapon), hitSize};
}

}  // namespace

// The robot changes the reach alone, to 300 by 30. A number without a case keeps its own damage
// and speed and swings with the light actions.
Blade BladeOf(int weapon, int heroType) {
  const CarriedWeapon carried = Carry(weapon, heroType == kRobot ? kFistReach : kBladeReach);
  switch (weapon) {
    case kMachete: return {carried, kLightActions, "MS/Sound/EfCut.mp3"};
    case kDragonSabre: return {carried, kSabreActions, "MS4/5Cut.mp3"};
    case kWarAxe: return {carried, kAxeActions, "MS4/8Cut.mp3"};
    default: return {carried, kLightActions, ""};
  }
}

Gun GunOf(int weapon, int heroType) {
  const auto found = std::ranges::find(kGuns, weapon, &GunRow::id);
  // An unlisted number becomes the first row, the pistol, so that row must stay first. The order
  // of the others is free.
  const GunRow& row = found == kGuns.end() ? kGuns.front() : *found;
  const bool robot = heroType == kRobot;
  // The row's id is passed on, not the number asked for, so that damage and speed belong to the
  // gun that was really chosen.
  return {Carry(row.id, row.hitSize),
          row.flash,
          robot ? hero_action::kShoot : row.shotAction,
          robot ? kRobotMuzzle : row.muzzle,
          row.visibleBullet,
          row.piercing,
          row.dropsCasings};
}

void Equip(Arsenal& arsenal, int blade, int gun) {
  arsenal.blade = BladeOf(blade, GameApp::s_HeroType);
  arsenal.gun = GunOf(gun, GameApp::s_HeroType);
  // This must follow GunOf, since the count is looked up by the id that GunOf settled on.
  arsenal.ammunition = GameApp::s_BulletNum[arsenal.gun.id];
  arsenal.flamethrowerInHand = gun == kFlamethrower;
}

bool SwingConnects(int blade, int heroType, int countdown, bool knockedBack) {
  // The countdown falls, so `<= 20` means the last 20 frames of a swing. The robot's answer is
  // final here: at 5 frames left he misses, even with a long blade. Knocked back, he is judged by
  // the last line like the others.
  if (!knockedBack) {
    if (blade == kMachete && heroType == kSoldier) return countdown <= 20;
    if (blade == kThornSickle && heroType == kRanger) return countdown <= 17;
    if (heroType == kRobot) return countdown >= 8 && countdown <= 19;
  }
  return (blade == kDragonSabre && countdown <= 20) || (blade == kWarAxe && countdown <= 16);
}

// Being airborne outranks walking: a soldier who is both gets 12, not 11.
float MuzzleLift(int heroType, bool airborne, bool walking) {
  if (airborne) return 12;
  return heroType == kSoldier && walking ? 11 : 0;
}
