#include "tools/playtest/shooter/Gear.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "battle/Level.h"
#include "core/GameApp.h"
#include "core/Weapons.h"

namespace playtest {
namespace {

struct Held {
  int level;
  int hero;
  Kit kit;
};

// What the campaigns held on entering each level the first time, and at their end once restocked
// at the shop (kEnd: for one that does not finish, what it held on first entering the level that
// stopped it). Recorded by `playtest campaign --hero H --print-gear`, which prints these rows; copy
// them in after a change to the levels, the shop or the bots. A campaign fails where it holds less
// than its row.
constexpr int kEnd = kCampaignEnd;
// clang-format off
//   level hero   blade  gun  bullets heal boxes  grenades  skill  refills  medals
constexpr Held kRecorded[]{
  { 0, 0, { 2, 3,  3, 3, 142, 3,  0,   0, 0,    0}},
  { 1, 0, { 2, 3,  3, 3, 177, 3,  0,   0, 0,   15}},
  { 2, 0, { 2, 3,  3, 3, 204, 3,  1,  25, 0,   15}},
  { 3, 0, { 2, 3,  3, 3,  99, 3,  1,  25, 0,   20}},
  { 4, 0, { 2, 3,  3, 3, 158, 3,  2,  30, 0,   35}},
  { 5, 0, { 2, 3,  3, 3, 337, 3,  2,  50, 0,   51}},
  { 6, 0, { 2, 3,  3, 3, 229, 3,  0,  85, 0,   51}},
  { 7, 0, { 2, 3,  3, 3, 212, 3,  0,  90, 0,   51}},
  { 8, 0, { 2, 3,  3, 3, 208, 3,  0,  90, 0,   61}},
  { 9, 0, { 2, 3,  3, 3, 210, 3,  1,  15, 0,   62}},
  {10, 0, { 2, 3,  3, 3, 206, 3,  1,  15, 0,   67}},
  {11, 0, { 2, 3,  3, 3, 737, 3,  4,  95, 0,   72}},
  {12, 0, { 2, 3,  3, 3, 113, 3,  6,   5, 0,   72}},
  {13, 0, { 2, 3,  3, 3, 156, 3,  6,  20, 0,   72}},
  {14, 0, { 2, 3,  3, 3, 205, 2,  6,  20, 0,   87}},
  {15, 0, { 2, 3,  3, 3, 202, 3,  7,  65, 0,   92}},
  {16, 0, { 2, 3,  7, 0, 270, 3,  7,  65, 0,   92}},
  {17, 0, { 2, 3,  3, 3, 516, 3, 10,  40, 0,  109}},
  {18, 0, { 2, 3,  3, 3, 154, 3,  0,  75, 0,  114}},
  {19, 0, { 2, 3,  3, 3, 340, 1,  1,  35, 0,  134}},
  {20, 0, { 2, 3,  3, 3, 160, 1,  1,  35, 0,  134}},
  {21, 0, { 2, 3,  3, 3, 202, 1,  1,  50, 0,  134}},
  {22, 0, { 2, 3,  3, 3, 209, 1,  1,  50, 0,  134}},
  {23, 0, { 2, 3,  3, 3, 661, 1,  3,  85, 0,  135}},
  {55, 0, { 2, 3,  7, 0, 520, 0,  2,   5, 0,  135}},
  {56, 0, { 2, 3,  7, 0, 375, 1,  0,  25, 0,  135}},
  {57, 0, { 2, 3,  3, 3, 217, 3,  0,  60, 0,  115}},
  {58, 0, { 2, 3,  3, 3, 847, 3,  1,  50, 0,  115}},
  {kEnd, 0, { 2, 3,  3, 3, 161, 3,  1,  50, 0,  115}},
  { 0, 1, {14, 0,  3, 0, 100, 3,  0,   0, 0,    0}},
  { 1, 1, {14, 0,  3, 0, 107, 3,  0,   5, 0,   15}},
  { 2, 1, {14, 0,  3, 0,  88, 3,  0,   5, 0,   15}},
  { 3, 1, {14, 0,  3, 0,   0, 3,  0,   5, 0,   25}},
  { 4, 1, {14, 0,  3, 0,   0, 3,  2,  10, 0,   30}},
  { 5, 1, {14, 0, 17, 0, 140, 3,  6,  35, 0,    7}},
  { 6, 1, {14, 0, 17, 0, 150, 3,  0,  40, 0,    7}},
  { 7, 1, {14, 0, 17, 0, 133, 3,  0,  45, 0,    7}},
  { 8, 1, {14, 0, 17, 0, 123, 3,  0,  45, 0,   37}},
  { 9, 1, {14, 0, 17, 0, 152, 3,  0,  65, 0,   62}},
  {10, 1, {14, 0, 17, 1, 148, 3,  0,  65, 0,    7}},
  {11, 1, {14, 0, 17, 1, 426, 3,  0,  75, 0,    7}},
  {12, 1, {14, 0, 17, 1, 134, 3,  3,  10, 0,   22}},
  {13, 1, {14, 0, 17, 1, 125, 3,  3,  35, 0,   22}},
  {14, 1, {14, 0, 17, 1, 123, 3,  3,  35, 0,   22}},
  {15, 1, {14, 0, 17, 1, 121, 3,  3,  70, 0,   22}},
  {16, 1, {14, 0, 17, 1,  72, 3,  3,  70, 0,   22}},
  {17, 1, {14, 0, 17, 1, 240, 2,  4,  65, 0,   38}},
  {18, 1, {14, 0, 17, 1,  35, 2,  2,  65, 0,   43}},
  {19, 1, {14, 0, 17, 1, 183, 2,  5,  25, 0,   43}},
  {20, 1, {14, 1, 17, 1,  28, 2,  5,  25, 0,   38}},
  {21, 1, {14, 1, 17, 1,  63, 2,  6,  30, 0,   38}},
  {22, 1, {14, 1, 17, 1,  98, 2,  6,  30, 0,   38}},
  {23, 1, {14, 1, 17, 1, 744, 2,  9,  50, 0,   39}},
  {30, 1, {14, 2, 16, 0, 999, 3, 10,  15, 0,  122}},
  {60, 1, {14, 2, 16, 0, 999, 3,  0,  15, 0,   62}},
  {55, 1, {14, 2, 16, 0,  45, 2,  1,  50, 0,   42}},
  {56, 1, {14, 2, 16, 0,  90, 2,  1,  50, 0,   42}},
  {57, 1, {14, 2, 16, 0,  90, 1,  0,  60, 0,   42}},
  {58, 1, {14, 2, 16, 0, 540, 3,  4,  30, 0,   42}},
  {kEnd, 1, {14, 2, 16, 0, 195, 3,  2,  40, 0,   42}},
  { 0, 2, {15, 0,  3, 0, 100, 3,  0,   0, 0,    0}},
  { 1, 2, {15, 0,  5, 0, 320, 3,  0,   0, 0,   20}},
  { 2, 2, {15, 0,  5, 0, 316, 3,  3,  20, 0,   30}},
  { 3, 2, {15, 0,  5, 0, 289, 3,  3,  20, 0,   30}},
  { 4, 2, {15, 0,  5, 0, 329, 3,  4,  30, 0,   50}},
  { 5, 2, {15, 0,  5, 0, 529, 3,  5,  50, 0,   60}},
  { 6, 2, {15, 0,  5, 0, 359, 3,  1,  90, 0,   65}},
  { 7, 2, {15, 0,  5, 0, 351, 3,  1,   5, 0,   85}},
  { 8, 2, {15, 0,  5, 0, 350, 3,  1,   5, 0,   15}},
  { 9, 2, {15, 0,  5, 0, 349, 3,  3,  30, 0,   15}},
  {10, 2, {15, 0,  5, 0, 343, 3,  3,  30, 0,   15}},
  {11, 2, {15, 0,  5, 1, 817, 3,  4,  65, 0,   45}},
  {12, 2, {15, 0,  5, 1, 191, 2,  0,  80, 0,   50}},
  {13, 2, {15, 0,  5, 1, 271, 2,  0,  80, 0,   50}},
  {14, 2, {15, 0,  5, 1, 311, 3,  0,  80, 0,   50}},
  {15, 2, {15, 0,  5, 1, 311, 3,  0,  95, 0,   60}},
  {16, 2, {15, 0,  5, 1, 279, 3,  0,  95, 0,   60}},
  {17, 2, {15, 0,  5, 2, 569, 3,  3,  85, 0,   96}},
  {18, 2, {15, 0,  5, 2, 224, 3,  1, 100, 0,   96}},
  {19, 2, {15, 0,  5, 2, 221, 3,  1,   0, 0,   96}},
  {20, 2, {15, 0,  5, 2, 235, 3,  1,   0, 0,   56}},
  {21, 2, {15, 0,  5, 2, 235, 3,  2,  20, 0,   56}},
  {22, 2, {15, 0,  5, 2, 235, 3,  2,  20, 0,   56}},
  {23, 2, {15, 0,  5, 2, 999, 3,  3,  10, 0,   58}},
  {55, 2, {15, 0,  5, 2, 442, 3,  1,  30, 0,   63}},
  {56, 2, {15, 0,  5, 2, 816, 3,  2,  80, 0,   63}},
  {57, 2, {15, 0,  5, 2, 588, 3,  1,  20, 0,   66}},
  {58, 2, {15, 0,  5, 2, 502, 3,  2,  35, 0,   69}},
  {kEnd, 2, {15, 0, 10, 0, 175, 3,  0,  55, 0,   69}},
};
// clang-format on

// The hidden levels, which no screen opens, get what the campaign held at its end; so does a level
// that the campaign has not reached.
const Kit& Recorded(int level, int hero) {
  const Held* end = nullptr;
  for (const Held& held : kRecorded) {
    if (held.hero != hero) continue;
    if (held.level == level) return held.kit;
    if (!end || end->level != kEnd) end = &held;
  }
  static constexpr Kit kNewPlayer{};
  return end ? end->kit : kNewPlayer;
}

void Give(WeaponSlot slot, int weapon, int level) {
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
  const std::string place = level == kCampaignEnd ? "kEnd" : fmt::format("{:2}", level);
  return fmt::format("  {{{}, {}, {{{:2}, {}, {:2}, {}, {:3}, {}, {:2}, {:3}, {}, {:4}}}}},", place,
                     hero, kit.blade, kit.bladeLevel, kit.gun, kit.gunLevel, kit.bullets,
                     kit.healBoxes, kit.grenades, kit.skillGauge, kit.skillRefills, kit.medals);
}

std::string Shortfall(int level, int hero, const Kit& held) {
  const Kit& recorded = Recorded(level, hero);
  std::string missing;
  const auto check = [&](bool enough, std::string_view what) {
    if (!enough) missing += fmt::format("{}{}", missing.empty() ? "" : ", ", what);
  };
  const auto weaponCovers = [](int heldWeapon, int heldLevel, int weapon, int level) {
    return heldWeapon == weapon && heldLevel >= level;
  };
  check(weaponCovers(held.blade, held.bladeLevel, recorded.blade, recorded.bladeLevel), "blade");
  check(weaponCovers(held.gun, held.gunLevel, recorded.gun, recorded.gunLevel), "gun");
  check(held.bullets >= recorded.bullets, "bullets");
  check(held.healBoxes >= recorded.healBoxes, "heal boxes");
  check(held.grenades >= recorded.grenades, "grenades");
  check(held.skillGauge >= recorded.skillGauge, "skill");
  check(held.skillRefills >= recorded.skillRefills, "refills");
  check(held.medals >= recorded.medals, "medals");
  return missing;
}

void Outfit(int level, int hero) {
  const Kit& kit = Recorded(level, hero);
  GameApp::s_HeroType = hero;
  Give(kBladeSlot, kit.blade, kit.bladeLevel);
  Give(kGunSlot, kit.gun, kit.gunLevel);
  GameApp::s_BulletNum[kit.gun] = kit.bullets;
  GameApp::s_Healbox = kit.healBoxes;
  GameApp::s_GrenadeNum = kit.grenades;
  GameApp::s_SkillEnergy[0] = kit.skillGauge;
  GameApp::m_Sell2 = kit.skillRefills;
  GameApp::s_Medal = kit.medals;
  GameApp::s_LevelOpen.set(level, kLevelOpen);
  GameApp::s_FirstLogin = kStageReturning;
  GameApp::SaveGuide();
  GameApp::SaveAll();
}

}  // namespace playtest
