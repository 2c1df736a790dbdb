#include "tools/playtest/shooter/Gear.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/Level.h"
#include "core/GameApp.h"
#include "core/Weapons.h"

namespace playtest {
namespace {

struct FreeKit {
  WeaponId blade;
  int bladeLevel;
  WeaponId gun;
  int gunLevel;
  int bullets;
};

// By chapter, then by hero.
// clang-format off
constexpr FreeKit kKits[][kHeroCount]{
  {{kMachete, 3, kPistol, 2, 260},              {kThornSickle, 0, kPistol, 3, 280},        {kRocketFist, 0, kPistol, 3, 280}},
  {{kMachete, 3, kAssaultRifle, 3, 999},        {kThornSickle, 3, kCrossbow, 1, 600},      {kRocketFist, 3, kTriBlaster, 3, 999}},
  {{kDragonSabre, 1, kClusterLauncher, 1, 999}, {kThornSickle, 3, kCrossbow, 3, 999},      {kRocketFist, 3, kSawLauncher, 3, 999}},
  {{kDragonSabre, 3, kClusterLauncher, 3, 999}, {kWarAxe, 3, kTripleCrossbow, 3, 999},     {kRocketFist, 3, kShotgun, 3, 999}},
};
// clang-format on

// The chapter whose gear a level calls for: the extra levels go by their boss.
int Tier(int level) {
  const int last = std::size(kKits) - 1;
  if (level >= kFirstGalleryLevel) return std::min(level - kFirstGalleryLevel, last);
  if (level >= kFirstHiddenLevel) return std::min(level - kFirstHiddenLevel, last);
  return std::min(levels::Chapter(level), last);
}

int UpgradeCost(WeaponId weapon, int level) {
  int cost = 0;
  for (int from = 0; from < level; ++from) cost += UpgradePrice(weapon, from, false);
  return cost;
}

void Give(WeaponSlot slot, WeaponId weapon, int level) {
  GameApp::s_WeaponUse[slot] = weapon;
  GameApp::s_WeaponOwn[weapon] = 1;
  GameApp::s_WeaponLevel[weapon] = level;
}

}  // namespace

Kit KitHeld() {
  const int blade = GameApp::s_WeaponUse[kBladeSlot];
  const int gun = GameApp::s_WeaponUse[kGunSlot];
  return {.blade = blade,
          .bladeLevel = GameApp::s_WeaponLevel[blade],
          .gun = gun,
          .gunLevel = GameApp::s_WeaponLevel[gun],
          .bullets = GameApp::s_BulletNum[gun],
          .healBoxes = GameApp::s_Healbox,
          .grenades = GameApp::s_GrenadeNum,
          .skillGauge = GameApp::s_SkillEnergy[0],
          .skillRefills = GameApp::m_Sell2,
          .medals = GameApp::s_Medal};
}

std::string KitJson(const Kit& kit) {
  return fmt::format(
      "\"blade\": [{}, {}], \"gun\": [{}, {}], \"bullets\": {}, \"heal boxes\": {}, "
      "\"grenades\": {}, \"skill\": {}, \"refills\": {}, \"medals\": {}",
      kit.blade, kit.bladeLevel, kit.gun, kit.gunLevel, kit.bullets, kit.healBoxes, kit.grenades,
      kit.skillGauge, kit.skillRefills, kit.medals);
}

std::string KitRow(int level, int hero, const Kit& kit) {
  return fmt::format("  {{{:2}, {}, {{{:2}, {}, {:2}, {}, {:3}, {}, {:2}, {:3}, {}, {:4}}}}},",
                     level, hero, kit.blade, kit.bladeLevel, kit.gun, kit.gunLevel, kit.bullets,
                     kit.healBoxes, kit.grenades, kit.skillGauge, kit.skillRefills, kit.medals);
}

bool Outfit(int level, int hero) {
  const FreeKit& kit = kKits[Tier(level)][hero];
  if (Tier(level) == 0) {
    const Weapon& gun = WeaponFacts(kit.gun);
    const int missing = kit.bullets - GameApp::s_BulletNum[kit.gun];
    const int packs = (missing + gun.packBullets - 1) / gun.packBullets;
    if (!Pay(PurseFor(kit.blade), UpgradeCost(kit.blade, kit.bladeLevel)) ||
        !Pay(PurseFor(kit.gun), UpgradeCost(kit.gun, kit.gunLevel)) ||
        !Pay(GameApp::s_Money, packs * gun.packPrice)) {
      return false;
    }
  } else {
    // The prize reel and the achievements have paid for these.
    GameApp::s_SkillEnergy[0] = kFullSkillGauge;
    GameApp::m_Sell2 = Tier(level);
    GameApp::s_Medal = 20;
  }

  GameApp::s_HeroType = hero;
  Give(kBladeSlot, kit.blade, kit.bladeLevel);
  Give(kGunSlot, kit.gun, kit.gunLevel);
  GameApp::s_BulletNum[kit.gun] = kit.bullets;
  GameApp::s_LevelOpen.set(level, kLevelOpen);
  GameApp::s_FirstLogin = kStageReturning;
  GameApp::SaveGuide();
  GameApp::SaveAll();
  return true;
}

}  // namespace playtest
