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

// What the campaigns held on entering each level the first time, and at their end (kEnd). Recorded
// by `playtest campaign --hero H --print-gear`, which prints these rows; copy them in after a
// change to the levels, the shop or the bots. A campaign fails where it holds less than its row.
constexpr int kEnd = kCampaignEnd;
// clang-format off
//   level hero   blade  gun  bullets heal boxes  grenades  skill  refills  medals
constexpr Held kRecorded[]{
  { 0, 0, { 2, 3,  3, 3, 142, 3,  0,   0, 0,    0}},
  { 1, 0, { 2, 3,  3, 3, 198, 3,  1,   0, 0,   15}},
  { 2, 0, { 2, 3,  3, 3, 204, 3,  2,  25, 0,   15}},
  { 3, 0, { 2, 3,  3, 3, 113, 3,  2,  25, 0,   20}},
  { 4, 0, { 2, 3,  3, 3, 179, 3,  3,  30, 0,   35}},
  { 5, 0, { 2, 3,  3, 3, 200, 3,  3,  40, 0,   36}},
  { 6, 0, { 2, 3,  3, 3, 193, 3,  4,  55, 0,   46}},
  { 7, 0, { 2, 3,  3, 3, 203, 3,  4,  55, 0,   46}},
  { 8, 0, { 2, 3,  3, 3, 210, 1,  4,  55, 0,   61}},
  { 9, 0, { 2, 3,  3, 3, 218, 2,  5,  80, 0,   71}},
  {10, 0, { 2, 3,  3, 3, 214, 1,  5,  80, 0,   71}},
  {11, 0, { 2, 3,  3, 3, 213, 3,  5,  25, 0,   76}},
  {kEnd, 0, { 2, 3,  3, 3, 178, 1, 10,  25, 0,   28}},
  { 0, 1, {14, 0,  3, 0, 100, 3,  0,   0, 0,    0}},
  { 1, 1, {14, 0,  3, 0, 100, 3,  0,   0, 0,   15}},
  { 2, 1, {14, 0,  3, 0,  81, 3,  0,  10, 0,   15}},
  { 3, 1, {14, 0,  3, 0,   0, 3,  0,  10, 0,   25}},
  { 4, 1, {14, 0,  3, 0,   7, 3,  0,  10, 0,   30}},
  { 5, 1, {14, 0,  3, 0,   7, 3,  0,  50, 0,   30}},
  { 6, 1, {14, 0, 17, 0, 120, 3,  1,  40, 0,    0}},
  { 7, 1, {14, 0, 17, 0, 102, 2,  1,  45, 0,    0}},
  { 8, 1, {14, 0, 17, 0, 133, 0,  1,  45, 0,    0}},
  { 9, 1, {14, 0, 17, 0, 128, 2,  2,  80, 0,   10}},
  {10, 1, {14, 0, 17, 0, 125, 2,  2,  90, 0,   30}},
  {11, 1, {14, 0, 17, 0, 123, 3,  2,  25, 0,   30}},
  {kEnd, 1, {14, 0, 17, 0, 131, 3, 10,  35, 0,   55}},
  { 0, 2, {15, 0,  3, 0, 100, 3,  0,   0, 0,    0}},
  { 1, 2, {15, 0,  5, 0, 240, 3,  0,   0, 0,   20}},
  { 2, 2, {15, 0,  5, 0, 316, 3,  3,  20, 0,   30}},
  { 3, 2, {15, 0,  5, 0, 209, 3,  3,  20, 0,   30}},
  { 4, 2, {15, 0,  5, 0, 329, 3,  4,  30, 0,   50}},
  { 5, 2, {15, 0,  5, 0, 369, 3,  5,  50, 0,   50}},
  { 6, 2, {15, 0,  5, 0, 318, 3,  7,  85, 0,   65}},
  { 7, 2, {15, 0,  5, 0, 347, 3,  7,  95, 0,   65}},
  { 8, 2, {15, 0,  5, 0, 346, 2,  7,  95, 0,   75}},
  { 9, 2, {15, 0,  5, 0, 345, 3,  9,  15, 0,   90}},
  {10, 2, {15, 0,  5, 0, 344, 3,  9,  15, 0,   90}},
  {11, 2, {15, 0, 10, 0, 280, 3,  9,  30, 0,   20}},
  {12, 2, {15, 0, 10, 0,  35, 1, 10,  65, 0,   20}},
  {13, 2, {15, 0, 10, 0,  70, 1, 10,  65, 0,   30}},
  {14, 2, {15, 0, 10, 0, 140, 2, 10,  65, 0,   50}},
  {15, 2, {15, 0, 10, 0, 140, 2, 10,  70, 0,   52}},
  {16, 2, {15, 0, 10, 0,  70, 2, 10,  70, 0,   57}},
  {17, 2, {15, 0, 10, 0, 315, 3, 10,  95, 0,   77}},
  {kEnd, 2, {15, 0, 10, 0, 280, 2, 10,  65, 0,   20}},
};
// clang-format on

// The hidden levels, which no screen opens, get what the campaign held at its end; so does a level
// that the campaign has not reached.
const Kit& Recorded(int level, int hero) {
  const Held* end = nullptr;
  for (const Held& held : kRecorded) {
    if (held.hero != hero) continue;
    if (held.level == level) return held.kit;
    if (held.level == kEnd) end = &held;
  }
  return end->kit;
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
