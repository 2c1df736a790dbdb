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
  { 1, 0, { 2, 3,  3, 3, 177, 3,  0,   0, 0,   15}},
  { 2, 0, { 2, 3,  3, 3, 204, 3,  1,  25, 0,   15}},
  { 3, 0, { 2, 3,  3, 3,  99, 3,  1,  25, 0,   20}},
  { 4, 0, { 2, 3,  3, 3, 158, 3,  2,  30, 0,   35}},
  { 5, 0, { 2, 3,  3, 3, 337, 3,  2,  50, 0,   51}},
  { 6, 0, { 2, 3,  3, 3, 205, 3,  4,  85, 0,   51}},
  { 7, 0, { 2, 3,  3, 3, 203, 2,  4,  90, 0,   51}},
  { 8, 0, { 2, 3,  3, 3, 206, 1,  4,  90, 0,   76}},
  { 9, 0, { 2, 3,  3, 3, 208, 3,  7,   0, 0,   76}},
  {10, 0, { 2, 3,  3, 3, 207, 2,  7,   0, 0,   81}},
  {11, 0, { 2, 3,  3, 3, 491, 3, 10,  55, 0,   88}},
  {12, 0, { 2, 3,  7, 0, 210, 1, 10,  70, 0,   48}},
  {13, 0, { 2, 3,  7, 0, 223, 1, 10,  75, 0,   48}},
  {14, 0, { 2, 3,  3, 3, 206, 0, 10,  30, 0,   48}},
  {15, 0, { 2, 3,  3, 3, 200, 3, 10,  55, 0,   63}},
  {16, 0, { 2, 3,  3, 3, 203, 3, 10,  60, 0,   63}},
  {17, 0, { 2, 3,  3, 3, 561, 3, 10,  45, 0,   63}},
  {kEnd, 0, { 2, 3,  7, 0,   0, 0, 10,  95, 0,    3}},
  { 0, 1, {14, 0,  3, 0, 100, 3,  0,   0, 0,    0}},
  { 1, 1, {14, 0,  3, 0, 107, 3,  0,   5, 0,   15}},
  { 2, 1, {14, 0,  3, 0,  88, 3,  0,   5, 0,   15}},
  { 3, 1, {14, 0,  3, 0,   0, 3,  0,   5, 0,   25}},
  { 4, 1, {14, 0,  3, 0,   0, 3,  2,  20, 0,   35}},
  { 5, 1, {14, 0,  3, 0,   0, 3,  3,  35, 0,   55}},
  { 6, 1, {14, 0, 17, 0, 121, 3,  6,  65, 0,   10}},
  { 7, 1, {14, 0, 17, 0, 139, 3,  6,  70, 0,   10}},
  { 8, 1, {14, 0, 17, 0, 136, 3,  6,  70, 0,   20}},
  { 9, 1, {14, 0, 17, 0, 131, 3,  7,  70, 0,   20}},
  {10, 1, {14, 0, 17, 0, 128, 3,  7,  80, 0,   40}},
  {11, 1, {14, 0, 17, 0, 358, 3, 10,  70, 0,   53}},
  {12, 1, {14, 0, 17, 0,  70, 3, 10,  90, 0,   53}},
  {13, 1, {14, 0, 17, 0,  98, 3, 10,   0, 0,   53}},
  {14, 1, {14, 0, 17, 0,  89, 1, 10,   0, 0,   58}},
  {15, 1, {14, 0, 17, 0, 122, 1, 10,  10, 0,   58}},
  {16, 1, {14, 0, 17, 0,  21, 2, 10,  15, 0,   58}},
  {17, 1, {14, 0, 17, 0, 189, 3, 10,   0, 0,   58}},
  {kEnd, 1, {14, 0, 17, 0,   0, 0, 10,  90, 0,   16}},
  { 0, 2, {15, 0,  3, 0, 100, 3,  0,   0, 0,    0}},
  { 1, 2, {15, 0,  5, 0, 320, 3,  0,   0, 0,   20}},
  { 2, 2, {15, 0,  5, 0, 316, 3,  3,  20, 0,   30}},
  { 3, 2, {15, 0,  5, 0, 289, 3,  3,  20, 0,   30}},
  { 4, 2, {15, 0,  5, 0, 329, 3,  4,  30, 0,   50}},
  { 5, 2, {15, 0,  5, 0, 369, 3,  5,  50, 0,   60}},
  { 6, 2, {15, 0,  5, 0, 302, 3,  5,  85, 0,   65}},
  { 7, 2, {15, 0,  5, 0, 331, 3,  5,   5, 0,   80}},
  { 8, 2, {15, 0,  5, 0, 331, 3,  5,  25, 0,   90}},
  { 9, 2, {15, 0,  5, 1, 370, 3,  7,  60, 0,   90}},
  {10, 2, {15, 0,  5, 1, 364, 3,  7,  60, 0,   90}},
  {11, 2, {15, 0,  5, 1, 454, 2,  8,  25, 0,   25}},
  {12, 2, {15, 0, 10, 0, 105, 2,  9,  65, 0,   25}},
  {13, 2, {15, 0,  5, 1, 200, 2,  9,  75, 0,   35}},
  {14, 2, {15, 0,  5, 1, 240, 2,  9,  75, 0,   35}},
  {15, 2, {15, 0,  5, 1, 240, 2, 10,  90, 0,   35}},
  {16, 2, {15, 0,  5, 1, 229, 2, 10,  90, 0,   35}},
  {17, 2, {15, 0,  5, 1, 400, 3, 10,  55, 0,   55}},
  {kEnd, 2, {15, 0,  5, 1,   0, 0, 10,  85, 0,   10}},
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
