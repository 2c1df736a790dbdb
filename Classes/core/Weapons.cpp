/*
 * Holds the facts of every good in one table, whose row number is the weapon number used in the
 * saved arrays, and derives kinds, prices and permissions from it. The kind and permission checks
 * test the number first and accept anything. WeaponFacts, the prices, StartingBullets and PurseFor
 * index the table directly, so their callers must pass 0 to 17.
 */
#include "core/Weapons.h"

#include "core/SavedState.h"

namespace {

using enum Currency;
constexpr WeaponKind kBlade = WeaponKind::kBlade;
constexpr WeaponKind kGun = WeaponKind::kGun;

// clang-format off
constexpr std::array<Weapon, kWeaponCount> kWeapons{{
  //                                      pack      dis- inter-              shop figures    preview
  // kind  hero      currency   price  size  price  play  val    damage      speed  power
  {WeaponKind::kHealBox,
           kAnyHero, kCoins,     300,    0,  300,   -1,    0,  {  8,   0},     0, {  0,   0},  0,  0},
  {WeaponKind::kGrenade,
           kAnyHero, kCoins,     260,    0,  260,   -1,    0,  {300,   0},     0, {300,   0},  0,  0},
  {kBlade, kSoldier, kCoins,     100,   12,  100,   20,   35,  { 50,  10},    36, {100,  30},  0,  0},  // Machete
  {kGun,   kSoldier, kCoins,     200,    7,   30,    0,   12,  { 30,  10},    72, {120,  48},  6,  6},  // Pistol
  {kGun,   kSoldier, kCoins,     500,   30,  120,    1,    4,  { 15,  10},   240, {200,  60},  5, 20},  // SMG
  {kGun,   kRobot,   kCoins,    1500,   40,  200,    2,   20,  { 40,  10},    90, {240,  96},  4, 20},  // Tri-Blaster
  {kBlade, kSoldier, kMedals,    600,   30,   60,   21,   35,  {150,  50},    36, {400, 160},  0,  0},  // Dragon Sabre
  {kGun,   kSoldier, kCoins,    5200,   30,  240,    3,    8,  { 30,  10},   180, {320, 144},  0, 20},  // Assault Rifle
  {kGun,   kRobot,   kCoins,   13500,   50,  500,    4,   25,  { 90,  20},    72, {360, 108},  2,  6},  // Shotgun
  {kGun,   kSoldier, kCoins,   36800,   15,  300,    5,   15,  { 60,  20},   120, {400, 120},  1, 21},  // Cluster Launcher
  {kGun,   kRobot,   kMedals,    100,   35,  280,    6,   10,  { 40,  10},   180, {450, 135},  3, 20},  // Saw Launcher
  {kGun,   kSoldier, kMedals,    280,  100,  500,    7,    5,  { 25,  10},   360, {450, 135},  7, 21},  // Minigun
  {kGun,   kRobot,   kMedals,    800,  100,  800,    8,    4,  { 25,  10},   450, {500, 150},  8, 21},  // Flamethrower
  {kBlade, kRanger,  kMedals,   1200,  100,  500,   22,   35,  {300, 100},    36, {620, 186},  0,  0},  // War Axe
  {kBlade, kRanger,  kMedals,     30,    0,    0,   23,   35,  { 60,  20},    36, {600, 240},  0,  0},  // Thorn Sickle
  {kBlade, kRobot,   kMedals,    100,    0,    0,   30,   35,  {100,  20},    36, {150,  45},  0,  0},  // Rocket Fist
  {kGun,   kRanger,  kMedals,    350,   45,  400,    9,   20,  {150,  30},    72, {550, 220},  8,  6},  // Triple Crossbow
  {kGun,   kRanger,  kMedals,     50,   35,  300,   10,   16,  {100,  20},    90, {350, 140},  8,  6},  // Crossbow
}};
// clang-format on

constexpr bool IsGood(int weapon) { return weapon >= 0 && weapon < kWeaponCount; }

// Multiplies before dividing, since 4 / 5 alone is 0 in whole numbers: 280 becomes 1120 and then
// 224. Fractions are dropped.
constexpr int Discounted(int price, bool onSale) { return onSale ? price * 4 / 5 : price; }

}  // namespace

const Weapon& WeaponFacts(int weapon) { return kWeapons[weapon]; }

bool IsBlade(int weapon) { return IsWeapon(weapon) && kWeapons[weapon].kind == kBlade; }

bool IsGun(int weapon) { return IsWeapon(weapon) && kWeapons[weapon].kind == kGun; }

// A number outside the table counts as a gun here, although IsGun says no to it, so this is no
// test of validity.
WeaponKind WeaponType(int weapon) { return IsGood(weapon) ? kWeapons[weapon].kind : kGun; }

int Exclusive(int weapon) { return IsWeapon(weapon) ? kWeapons[weapon].hero : kAnyHero; }

bool WeaponCanUse(int weapon) {
  // The heal box and the grenade pass for any hero; a weapon passes only for the hero in its row,
  // as no weapon is open to all.
  return IsGood(weapon) && (!IsWeapon(weapon) || Exclusive(weapon) == SavedState::s_HeroType);
}

bool WeaponOnSell(int weapon) { return IsWeapon(weapon) && weapon == SavedState::s_ShopOnSell[0]; }

int BuyPrice(int weapon, bool onSale) { return Discounted(kWeapons[weapon].price, onSale); }

int UpgradePrice(int weapon, int fromLevel, bool onSale) {
  // Half the price times the level plus three, with the discount taken before the halving. The
  // Tri-Blaster at 1500 costs 2250 from level 0, or 4500 to 3600 to 1800 on sale.
  return Discounted((fromLevel + 3) * kWeapons[weapon].price, onSale) / 2;
}

int StartingBullets(int weapon) {
  // The split goes by number, not by price or strength: the SMG comes with 3 x 30 = 90 bullets,
  // the Minigun with 2 x 100 = 200, and the Crossbow, numbered after it, with 2 x 35 = 70. Blades
  // get a count too.
  const int packs = weapon < kMinigun ? 3 : 2;
  return packs * kWeapons[weapon].packBullets;
}

// Returns the saved number itself, so subtracting from the result spends at once in memory. The
// caller checks the balance beforehand and saves afterwards.
int& PurseFor(int weapon) {
  return kWeapons[weapon].currency == kCoins ? SavedState::s_Money : SavedState::s_Medal;
}
