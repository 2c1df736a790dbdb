/*
 * Reads the weapons, supplies and medals in GameApp's static fields into a Kit, prints a Kit as
 * JSON or as a table row, measures one against the recorded row, and writes a recorded row back
 * into the save. Shortfall and Outfit both find their row through Recorded, so a campaign is
 * judged by the same numbers that a single level is entered with. KitHeld and Outfit cover the
 * same fields and have to change together. The rows are filled by position, so the order of Kit's
 * members, the table and KitRow must agree.
 */
#include "tools/playtest/shooter/Gear.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "battle/Level.h"
#include "core/GameApp.h"
#include "core/Weapons.h"

namespace playtest {
namespace {

// One row of the table: the level or kEnd, the hero, then the values of Kit in the order of their
// declaration. So {1, 0, {2, 3, 3, 3, 177, 3, 0, 25, 0, 20}} is hero 0 entering level 1 with blade
// 2 at level 3, gun 3 at level 3, 177 bullets, 3 heal boxes, no grenades, a skill gauge of 25, no
// refills and 20 medals.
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
  { 1, 0, { 2, 3,  3, 3, 177, 3,  0,  25, 0,   20}},
  { 2, 0, { 2, 3,  3, 3, 192, 3,  2,  45, 0,   20}},
  { 3, 0, { 2, 3,  3, 3,  81, 3,  2,  45, 0,   20}},
  { 4, 0, { 2, 3,  3, 3, 154, 3,  3,  45, 0,   35}},
  { 5, 0, { 2, 3,  3, 3, 334, 3,  3,   0, 0,   55}},
  { 6, 0, { 2, 3,  3, 3, 225, 3,  0,   5, 0,   55}},
  { 7, 0, { 2, 3,  3, 3, 208, 3,  0,  25, 0,   55}},
  { 8, 0, { 2, 3,  3, 3, 214, 3,  0,  25, 0,   70}},
  { 9, 0, { 2, 3,  3, 3, 216, 3,  2,  35, 0,   70}},
  {10, 0, { 2, 3,  3, 3, 210, 3,  2,  35, 0,   80}},
  {11, 0, { 2, 3,  3, 3, 745, 3,  7,  90, 0,   85}},
  {12, 0, { 2, 3,  3, 3, 177, 3,  8, 100, 0,   85}},
  {13, 0, { 2, 3,  3, 3, 200, 2,  8,   0, 0,   85}},
  {14, 0, { 2, 3,  3, 3, 204, 1,  8,   0, 0,   85}},
  {15, 0, { 2, 3,  3, 3, 201, 1,  8,  20, 0,   88}},
  {16, 0, { 2, 3,  3, 3, 160, 1,  8,  20, 0,   88}},
  {17, 0, { 2, 3,  3, 3, 895, 3,  9,  35, 0,  103}},
  {18, 0, { 2, 3,  3, 3, 235, 3,  0,  65, 0,  108}},
  {19, 0, { 2, 3,  3, 3, 404, 3,  0,  10, 0,  128}},
  {20, 0, { 2, 3,  3, 3, 201, 3,  0,  20, 0,  128}},
  {21, 0, { 2, 3,  3, 3, 201, 3,  0,  40, 0,  138}},
  {22, 0, { 2, 3,  3, 3, 205, 3,  0,  40, 0,  138}},
  {23, 0, { 2, 3,  3, 3, 999, 3,  0,  90, 0,  160}},
  {55, 0, { 2, 3,  7, 0, 490, 2,  1,  35, 0,  160}},
  {56, 0, { 2, 3,  3, 3, 322, 3,  0,  50, 0,  160}},
  {57, 0, { 2, 3,  7, 0, 371, 3,  1,  90, 0,  160}},
  {58, 0, { 2, 3,  3, 3, 999, 3,  2,  15, 0,  160}},
  {kEnd, 0, { 2, 3,  3, 3,  95, 2,  2,  35, 0,  170}},
  { 0, 1, {14, 0,  3, 0, 100, 3,  0,   0, 0,    0}},
  { 1, 1, {14, 0,  3, 0, 107, 3,  0,  10, 0,   20}},
  { 2, 1, {14, 0,  3, 0,  88, 3,  1,  30, 0,   20}},
  { 3, 1, {14, 0,  3, 0,   0, 3,  1,  30, 0,   30}},
  { 4, 1, {14, 0,  3, 0,   0, 3,  1,  35, 0,   35}},
  { 5, 1, {14, 0, 17, 0, 200, 3,  6,   5, 0,   32}},
  { 6, 1, {14, 0, 17, 0, 136, 3,  2,  30, 0,   33}},
  { 7, 1, {14, 0, 17, 0, 154, 3,  2,  40, 0,   33}},
  { 8, 1, {14, 0, 17, 0, 149, 3,  2,  40, 0,   43}},
  { 9, 1, {14, 0, 17, 0, 145, 3,  2,  40, 0,   43}},
  {10, 1, {14, 1, 17, 0, 140, 3,  2,  50, 0,   18}},
  {11, 1, {14, 1, 17, 0, 491, 3,  9,  95, 0,   23}},
  {12, 1, {14, 1, 17, 0, 139, 3,  9, 100, 0,   23}},
  {13, 1, {14, 1, 17, 0, 132, 3, 10,  10, 0,   23}},
  {14, 1, {14, 1, 17, 0, 128, 3, 10,  10, 0,   23}},
  {15, 1, {14, 1, 17, 0, 126, 3, 10,  25, 0,   23}},
  {16, 1, {14, 1, 17, 0, 143, 3, 10,  25, 0,   23}},
  {17, 1, {14, 1, 17, 0, 526, 2, 10,  15, 0,   59}},
  {18, 1, {14, 2, 17, 0, 141, 3,  2,  30, 0,   24}},
  {19, 1, {14, 2, 17, 0, 253, 3,  3,  30, 0,   24}},
  {20, 1, {14, 2, 17, 0, 140, 3,  3,  30, 0,   24}},
  {21, 1, {14, 2, 17, 0, 140, 3,  3,  65, 0,   74}},
  {22, 1, {14, 2, 17, 0, 138, 3,  3,  75, 0,   74}},
  {23, 1, {14, 2, 17, 0, 982, 3,  6,   5, 0,   81}},
  {30, 1, {14, 2, 16, 0, 999, 3, 10,  10, 0,   80}},
  {60, 1, {14, 2, 16, 0, 999, 3,  1,  20, 0,   60}},
  {55, 1, {14, 2, 16, 0, 135, 3,  0,  30, 0,   60}},
  {56, 1, {14, 2, 16, 0, 165, 3,  2,  50, 0,   60}},
  {57, 1, {14, 2, 16, 0, 135, 3,  0,  70, 0,   80}},
  {58, 1, {14, 2, 16, 0, 675, 3,  1,  20, 0,   85}},
  {kEnd, 1, {14, 2, 16, 0, 999, 3,  6,  65, 0,   85}},
  { 0, 2, {15, 0,  3, 0, 100, 3,  0,   0, 0,    0}},
  { 1, 2, {15, 0,  5, 0, 320, 3,  0,   0, 0,   20}},
  { 2, 2, {15, 0,  5, 0, 311, 3,  1,  20, 0,   30}},
  { 3, 2, {15, 0,  5, 0, 231, 3,  1,  20, 0,   30}},
  { 4, 2, {15, 0,  5, 0, 311, 3,  1,  40, 0,   50}},
  { 5, 2, {15, 0,  5, 0, 511, 3,  1,  45, 0,   65}},
  { 6, 2, {15, 0,  5, 0, 359, 3,  1,  80, 0,   70}},
  { 7, 2, {15, 0,  5, 0, 348, 3,  1,  85, 0,   70}},
  { 8, 2, {15, 0,  5, 1, 347, 3,  1,  85, 0,    0}},
  { 9, 2, {15, 0,  5, 1, 347, 3,  3,  90, 0,    2}},
  {10, 2, {15, 0,  5, 1, 344, 3,  3,  90, 0,   32}},
  {11, 2, {15, 0,  5, 2, 580, 3,  6,  25, 0,   59}},
  {12, 2, {15, 0, 10, 0, 140, 3,  0,  55, 0,   59}},
  {13, 2, {15, 0, 10, 0, 210, 3,  0,  75, 0,   59}},
  {14, 2, {15, 0, 10, 0, 315, 3,  0,  75, 0,   84}},
  {15, 2, {15, 0, 10, 0, 315, 3,  0,  20, 0,   84}},
  {16, 2, {15, 0,  5, 2, 120, 3,  0,  20, 0,   84}},
  {17, 2, {15, 0,  5, 3, 374, 3,  1,  40, 0,    6}},
  {18, 2, {15, 0,  5, 3, 206, 3,  1,  70, 0,   11}},
  {19, 2, {15, 0,  5, 3, 203, 3,  1, 100, 0,   11}},
  {20, 2, {15, 0,  5, 3, 171, 3,  1,   0, 0,   71}},
  {21, 2, {15, 0,  5, 3, 171, 3,  1,  15, 0,   86}},
  {22, 2, {15, 0,  5, 3, 171, 3,  1,  15, 0,   86}},
  {23, 2, {15, 0,  5, 3, 999, 3,  2,  80, 0,   86}},
  {55, 2, {15, 0,  5, 3, 624, 3,  1, 100, 0,   86}},
  {56, 2, {15, 0,  5, 3, 700, 3,  0,   0, 0,   87}},
  {57, 2, {15, 0,  5, 3, 784, 3,  0,  45, 0,   87}},
  {58, 2, {15, 0,  5, 3, 999, 3,  0,  25, 0,   87}},
  {kEnd, 2, {15, 0,  5, 3, 775, 3,  0,  25, 0,   87}},
};
// clang-format on

// The hidden levels, which no screen opens, get what the campaign held at its end; so does a level
// that the campaign has not reached.
const Kit& Recorded(int level, int hero) {
  // The fallback for a level without a row of its own. Each row of this hero replaces it until his
  // kEnd row is taken, which then stays. Level 30 has a row for hero 1 but none for hero 0, who
  // therefore gets his kEnd row, with 95 bullets and 170 medals.
  const Held* end = nullptr;
  for (const Held& held : kRecorded) {
    if (held.hero != hero) continue;
    if (held.level == level) return held.kit;
    if (!end || end->level != kEnd) end = &held;
  }
  // Serves a hero who has no rows at all. It is static because the function returns a reference,
  // which would dangle if this were an ordinary local.
  static constexpr Kit kNewPlayer{};
  return end ? end->kit : kNewPlayer;
}

// Keeps three arrays in step: s_WeaponUse is indexed by slot and holds a weapon's number, and that
// number is the index into the other two. A weapon put in use without the other entries would be
// neither marked as owned nor at its recorded level.
void Give(WeaponSlot slot, int weapon, int level) {
  GameApp::s_WeaponUse[slot] = weapon;
  GameApp::s_WeaponOwn[weapon] = 1;
  GameApp::s_WeaponLevel[weapon] = level;
}

}  // namespace

// Levels and bullets are stored by weapon number, so the weapons in use are looked up first. The
// bullets are those of the gun in its slot; what other guns have left is not part of a Kit.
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

// Gives the members of a JSON object without the braces around them, which are left to the caller.
// Each weapon becomes a pair of number and level, such as "blade": [2, 3].
std::string KitJson(const Kit& kit) {
  return fmt::format(
      "\"blade\": [{}, {}], \"gun\": [{}, {}], \"bullets\": {}, \"heal boxes\": {}, "
      "\"grenades\": {}, \"skill\": {}, \"refills\": {}, \"medals\": {}",
      kit.blade, kit.bladeLevel, kit.gun, kit.gunLevel, kit.bullets, kit.healBoxes, kit.grenades,
      kit.skillGauge, kit.skillRefills, kit.medals);
}

// Doubled braces print as single ones, and the widths line the columns up with kRecorded: level 3
// prints with one space before it, and so do 81 bullets. The end row carries the name kEnd in
// place of its number, as the table does.
std::string KitRow(int level, int hero, const Kit& kit) {
  const std::string place = level == kCampaignEnd ? "kEnd" : fmt::format("{:2}", level);
  return fmt::format("  {{{}, {}, {{{:2}, {}, {:2}, {}, {:3}, {}, {:2}, {:3}, {}, {:4}}}}},", place,
                     hero, kit.blade, kit.bladeLevel, kit.gun, kit.gunLevel, kit.bullets,
                     kit.healBoxes, kit.grenades, kit.skillGauge, kit.skillRefills, kit.medals);
}

// Holding more than the row is no shortfall; only what falls below it is named. Against hero 0's
// row for level 1, the same kit with 170 bullets and 15 medals gives "bullets, medals", as 177 and
// 20 are recorded.
std::string Shortfall(int level, int hero, const Kit& held) {
  const Kit& recorded = Recorded(level, hero);
  std::string missing;
  const auto check = [&](bool enough, std::string_view what) {
    if (!enough) missing += fmt::format("{}{}", missing.empty() ? "" : ", ", what);
  };
  // Another weapon does not stand in for the recorded one, whatever its level: where gun 5 at
  // level 2 is recorded, gun 5 at level 3 passes and gun 10 at level 3 is reported.
  const auto weaponCovers = [](int heldWeapon, int heldLevel, int weapon, int level) {
    return heldWeapon == weapon && heldLevel >= level;
  };
  check(weaponCovers(held.blade, held.bladeLevel, recorded.blade, recorded.bladeLevel), "blade");
  check(weaponCovers(held.gun, held.gunLevel, recorded.gun, recorded.gunLevel), "gun");
  // These are the bullets of whichever gun is in use, so with a gun other than the recorded one
  // the counts of two different guns are compared.
  check(held.bullets >= recorded.bullets, "bullets");
  check(held.healBoxes >= recorded.healBoxes, "heal boxes");
  check(held.grenades >= recorded.grenades, "grenades");
  check(held.skillGauge >= recorded.skillGauge, "skill");
  check(held.skillRefills >= recorded.skillRefills, "refills");
  check(held.medals >= recorded.medals, "medals");
  return missing;
}

// Sets the recorded amounts outright and adds nothing to what was there. Other weapons owned, and
// bullets for other guns, stay as they are, which is why it is meant for a new player's save.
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
  // Both saves come last, once the kit, the open level and the stage are all in place, so that
  // none of them is left out.
  GameApp::SaveGuide();
  GameApp::SaveAll();
}

}  // namespace playtest
