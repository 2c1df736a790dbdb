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
  { 6, 0, { 2, 3,  3, 3, 229, 3,  0,  85, 0,   51}},
  { 7, 0, { 2, 3,  3, 3, 212, 3,  0,  90, 0,   51}},
  { 8, 0, { 2, 3,  3, 3, 208, 2,  0,  90, 0,   61}},
  { 9, 0, { 2, 3,  3, 3, 210, 3,  1,  15, 0,   62}},
  {10, 0, { 2, 3,  3, 3, 206, 2,  1,  15, 0,   67}},
  {11, 0, { 2, 3,  3, 3, 512, 3,  6,  90, 0,   67}},
  {12, 0, { 2, 3,  7, 0, 270, 3,  0,  95, 0,   72}},
  {13, 0, { 2, 3,  7, 0, 274, 2,  0,   5, 0,   72}},
  {14, 0, { 2, 3,  7, 0, 296, 1,  0,   5, 0,   72}},
  {15, 0, { 2, 3,  7, 0, 320, 2,  1,  25, 0,   72}},
  {16, 0, { 2, 3,  3, 3,  42, 3,  1,  25, 0,   75}},
  {17, 0, { 2, 3,  3, 3, 363, 0,  1,  85, 0,   75}},
  {kEnd, 0, { 2, 3,  3, 3,   0, 0,  0,  30, 0,   17}},
  { 0, 1, {14, 0,  3, 0, 100, 3,  0,   0, 0,    0}},
  { 1, 1, {14, 0,  3, 0, 107, 3,  0,   5, 0,   15}},
  { 2, 1, {14, 0,  3, 0,  88, 3,  0,   5, 0,   15}},
  { 3, 1, {14, 0,  3, 0,   0, 3,  0,   5, 0,   25}},
  { 4, 1, {14, 0,  3, 0,   0, 3,  2,  20, 0,   35}},
  { 5, 1, {14, 0, 17, 0, 210, 3,  3,  35, 0,    5}},
  { 6, 1, {14, 0, 17, 0, 142, 3,  0,  40, 0,   10}},
  { 7, 1, {14, 0, 17, 0, 125, 3,  0,  55, 0,   10}},
  { 8, 1, {14, 0, 17, 0, 146, 3,  0,  65, 0,   35}},
  { 9, 1, {14, 0, 17, 0, 141, 3,  2,  75, 0,   35}},
  {10, 1, {14, 0, 17, 0, 137, 2,  2,  75, 0,   36}},
  {11, 1, {14, 0, 17, 0, 435, 1,  3,  65, 0,   71}},
  {12, 1, {14, 0, 17, 0,  75, 1,  4, 100, 1,   71}},
  {13, 1, {14, 0, 17, 0, 104, 1,  4,  30, 0,   71}},
  {14, 1, {14, 0, 17, 0, 134, 0,  5,  30, 0,   71}},
  {15, 1, {14, 0, 17, 0, 132, 0,  6,  50, 0,   71}},
  {16, 1, {14, 0, 17, 0,  62, 0,  6,  50, 0,   71}},
  {17, 1, {14, 0, 17, 1, 468, 3,  6,  30, 0,    3}},
  {18, 1, {14, 0, 17, 1,  48, 3,  2,  55, 0,    8}},
  {19, 1, {14, 0, 17, 1,  75, 3,  2,  70, 0,    8}},
  {kEnd, 1, {14, 0, 17, 1,   0, 3,  5,  90, 0,   20}},
  { 0, 2, {15, 0,  3, 0, 100, 3,  0,   0, 0,    0}},
  { 1, 2, {15, 0,  5, 0, 320, 3,  0,   0, 0,   20}},
  { 2, 2, {15, 0,  5, 0, 316, 3,  3,  20, 0,   30}},
  { 3, 2, {15, 0,  5, 0, 289, 3,  3,  20, 0,   30}},
  { 4, 2, {15, 0,  5, 0, 329, 3,  4,  30, 0,   50}},
  { 5, 2, {15, 0,  5, 0, 529, 3,  5,  50, 0,   60}},
  { 6, 2, {15, 0,  5, 0, 361, 3,  1, 100, 0,   65}},
  { 7, 2, {15, 0,  5, 0, 353, 3,  1,   5, 0,   85}},
  { 8, 2, {15, 0,  5, 0, 352, 3,  1,   5, 0,   15}},
  { 9, 2, {15, 0,  5, 0, 351, 3,  3,  30, 0,   15}},
  {10, 2, {15, 0,  5, 0, 345, 3,  3,  30, 0,   15}},
  {11, 2, {15, 0,  5, 0, 533, 2,  4,  85, 0,   45}},
  {12, 2, {15, 0, 10, 0, 140, 0,  0,  95, 0,   45}},
  {13, 2, {15, 0, 10, 0, 210, 1,  0,  10, 0,   45}},
  {14, 2, {15, 0, 10, 0, 245, 1,  0,  10, 0,   55}},
  {15, 2, {15, 0, 10, 0, 280, 2,  0,  25, 0,   55}},
  {16, 2, {15, 0, 10, 0,  90, 2,  0,  25, 0,   55}},
  {17, 2, {15, 0, 10, 0, 435, 2,  2,  45, 0,   92}},
  {kEnd, 2, {15, 0, 10, 0,  35, 0,  1,  35, 0,   17}},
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
