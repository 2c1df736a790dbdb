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
  { 2, 0, { 2, 3,  3, 3, 204, 3,  1,  20, 0,   15}},
  { 3, 0, { 2, 3,  3, 3,  96, 3,  1,  20, 0,   20}},
  { 4, 0, { 2, 3,  3, 3, 169, 3,  2,  30, 0,   35}},
  { 5, 0, { 2, 3,  3, 3, 337, 3,  2,  70, 0,   50}},
  { 6, 0, { 2, 3,  3, 3, 219, 3,  2, 100, 0,   50}},
  { 7, 0, { 2, 3,  3, 3, 210, 3,  2,   0, 0,   55}},
  { 8, 0, { 2, 3,  3, 3, 203, 3,  2,   0, 0,   55}},
  { 9, 0, { 2, 3,  3, 3, 204, 3,  2,  50, 0,   85}},
  {10, 0, { 2, 3,  3, 3, 202, 3,  2,  50, 0,   85}},
  {11, 0, { 2, 3,  3, 3, 727, 3,  7,  50, 0,   88}},
  {12, 0, { 2, 3,  7, 0, 270, 3, 10,  60, 0,   88}},
  {13, 0, { 2, 3,  7, 0, 268, 3, 10,  70, 0,   88}},
  {14, 0, { 2, 3,  3, 3, 149, 3, 10,  70, 0,   88}},
  {15, 0, { 2, 3,  3, 3, 202, 3, 10,  75, 0,   88}},
  {16, 0, { 2, 3,  7, 0, 235, 3, 10,  75, 0,   88}},
  {17, 0, { 2, 3,  3, 3, 621, 3, 10,  60, 0,   88}},
  {18, 0, { 2, 3,  7, 0, 225, 3,  1,  60, 0,   93}},
  {19, 0, { 2, 3,  3, 3, 328, 3,  7,  15, 0,  128}},
  {20, 0, { 2, 3,  3, 3, 145, 3,  7,  15, 0,  128}},
  {21, 0, { 2, 3,  3, 3, 201, 3,  8,  15, 0,  128}},
  {22, 0, { 2, 3,  3, 3, 205, 3,  8,  15, 0,  128}},
  {23, 0, { 2, 3,  3, 3, 916, 3,  8,  10, 0,  128}},
  {55, 0, { 2, 3,  7, 0, 382, 3,  0,  65, 0,  128}},
  {56, 0, { 2, 3,  3, 3, 252, 3,  0,  80, 0,  128}},
  {57, 0, { 2, 3,  3, 3, 154, 1,  3, 100, 0,  128}},
  {58, 0, { 2, 3,  3, 3, 999, 3,  2,   0, 0,  150}},
  {kEnd, 0, { 2, 3,  3, 3, 409, 1,  1,  10, 0,  150}},
  { 0, 1, {14, 0,  3, 0, 100, 3,  0,   0, 0,    0}},
  { 1, 1, {14, 0,  3, 0, 107, 3,  0,   5, 0,   15}},
  { 2, 1, {14, 0,  3, 0,  88, 3,  0,   5, 0,   15}},
  { 3, 1, {14, 0,  3, 0,   0, 3,  0,   5, 0,   30}},
  { 4, 1, {14, 0,  3, 0,   0, 3,  2,  25, 0,   35}},
  { 5, 1, {14, 0, 17, 0, 140, 3,  2,  30, 0,    5}},
  { 6, 1, {14, 0, 17, 0, 131, 3,  0,  65, 0,    5}},
  { 7, 1, {14, 0, 17, 0, 148, 3,  0,  65, 0,    5}},
  { 8, 1, {14, 0, 17, 0, 145, 3,  1,  65, 0,    5}},
  { 9, 1, {14, 0, 17, 0, 139, 3,  4,  75, 0,   30}},
  {10, 1, {14, 0, 17, 0, 133, 3,  4,  75, 0,   50}},
  {11, 1, {14, 0, 17, 0, 481, 3,  4,  80, 0,   50}},
  {12, 1, {14, 0, 17, 0, 117, 3,  4,  20, 0,   70}},
  {13, 1, {14, 0, 17, 0, 142, 3,  4,  40, 0,   70}},
  {14, 1, {14, 0, 17, 0, 134, 3,  4,  40, 0,   70}},
  {15, 1, {14, 0, 17, 0, 132, 3,  4,  50, 0,   70}},
  {16, 1, {14, 0, 17, 0,  81, 3,  4,  50, 0,   70}},
  {17, 1, {14, 0, 17, 1, 297, 2,  5,  20, 0,   13}},
  {18, 1, {14, 0, 17, 1,  35, 2,  0,  30, 0,   13}},
  {19, 1, {14, 0, 17, 1, 166, 3,  1,  80, 0,    4}},
  {20, 1, {14, 0, 17, 1,  27, 3,  1,  80, 0,   44}},
  {21, 1, {14, 0, 17, 1,  97, 3,  1, 100, 0,   44}},
  {22, 1, {14, 0, 17, 1,  95, 3,  1,  10, 0,   44}},
  {23, 1, {14, 1, 17, 1, 803, 3,  4,  85, 0,    4}},
  {30, 1, {14, 2, 16, 0, 999, 3, 10,  25, 0,  155}},
  {60, 1, {14, 2, 16, 0, 999, 3,  4,  20, 0,   95}},
  {55, 1, {14, 2, 16, 0, 135, 2,  2,  35, 0,   75}},
  {56, 1, {14, 2, 16, 0, 168, 3,  1,  55, 0,   75}},
  {57, 1, {14, 2, 16, 0,  90, 3,  2,   0, 0,   75}},
  {58, 1, {14, 2, 16, 0, 585, 3,  2,  65, 0,   75}},
  {kEnd, 1, {14, 2, 16, 0, 234, 3,  0,  65, 0,   75}},
  { 0, 2, {15, 0,  3, 0, 100, 3,  0,   0, 0,    0}},
  { 1, 2, {15, 0,  5, 0, 320, 3,  0,   0, 0,   20}},
  { 2, 2, {15, 0,  5, 0, 311, 3,  1,  20, 0,   30}},
  { 3, 2, {15, 0,  5, 0, 231, 3,  1,  20, 0,   30}},
  { 4, 2, {15, 0,  5, 0, 311, 3,  1,  40, 0,   50}},
  { 5, 2, {15, 0,  5, 0, 511, 3,  1,  45, 0,   65}},
  { 6, 2, {15, 0,  5, 0, 359, 3,  1,  80, 0,   70}},
  { 7, 2, {15, 0,  5, 0, 348, 3,  1,  85, 0,   70}},
  { 8, 2, {15, 0,  5, 1, 347, 3,  1,  85, 0,    0}},
  { 9, 2, {15, 0,  5, 1, 427, 3,  3,  95, 0,    1}},
  {10, 2, {15, 0,  5, 1, 399, 3,  4,  95, 0,   31}},
  {11, 2, {15, 0,  5, 1, 996, 3,  6,  45, 0,   56}},
  {12, 2, {15, 0,  5, 1, 252, 3,  0,  70, 0,   56}},
  {13, 2, {15, 0,  5, 1, 252, 3,  1,  90, 0,   66}},
  {14, 2, {15, 0,  5, 1, 252, 3,  1,   0, 0,   66}},
  {15, 2, {15, 0,  5, 1, 252, 3,  1,  15, 0,   69}},
  {16, 2, {15, 0,  5, 1, 255, 3,  1,  15, 0,   69}},
  {17, 2, {15, 0,  5, 2, 901, 3,  6,   0, 0,    4}},
  {18, 2, {15, 0,  5, 2, 324, 2,  0,  15, 0,    9}},
  {19, 2, {15, 0,  5, 2, 321, 2,  1,  35, 0,    9}},
  {20, 2, {15, 0,  5, 2, 238, 3,  1,  35, 0,   69}},
  {21, 2, {15, 0,  5, 2, 238, 3,  2,  45, 0,   69}},
  {22, 2, {15, 0,  5, 2, 238, 3,  2,  45, 0,   84}},
  {23, 2, {15, 0,  5, 2, 999, 3,  2,  70, 0,   94}},
  {55, 2, {15, 0,  5, 2, 434, 3,  0, 100, 0,   94}},
  {56, 2, {15, 0,  5, 2, 838, 3,  0,  20, 0,   94}},
  {57, 2, {15, 0,  5, 2, 835, 3,  0,  50, 0,   94}},
  {58, 2, {15, 0,  5, 2, 831, 3,  2,  60, 0,   94}},
  {kEnd, 2, {15, 0,  5, 2, 386, 3,  1,  70, 0,  104}},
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
