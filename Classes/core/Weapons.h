// The catalogue of the 18 goods (heal box, grenade, 16 weapons) and the rules over it.
#pragma once

#include <array>

#include "core/Ids.h"

enum class WeaponKind { kHealBox, kGrenade, kBlade, kGun };
enum class Currency { kMedals, kCoins };

// Displays from this one up belong to the blade bone, counted from it; those below to the gun bone.
constexpr int kFirstBladeDisplay = 20;
constexpr int kAnyHero = -1;

struct Upgradable {
  int base;
  int step;

  constexpr int at(int level) const { return base + step * level; }
};

struct Weapon {
  WeaponKind kind;
  int hero;  // The one who may use it.
  Currency currency;
  int price;
  int packBullets;  // In a bought pack, and in a drop.
  int packPrice;    // Always in coins.
  int display;
  int fireInterval;
  Upgradable damage;

  // What the shop prints, and how its preview hero fires.
  int speedFigure;
  Upgradable powerFigure;
  int previewFlash;
  int previewAction;
};

// For 0 to 17 only.
const Weapon& WeaponFacts(int weapon);

// The order of the shop's pages.
constexpr std::array<int, kWeaponCount> kCatalogueOrder{
    kHealBox, kGrenade,         kMachete,     kThornSickle, kRocketFist,     kDragonSabre,
    kWarAxe,  kPistol,          kSmg,         kTriBlaster,  kAssaultRifle,   kCrossbow,
    kShotgun, kClusterLauncher, kSawLauncher, kMinigun,     kTripleCrossbow, kFlamethrower};

constexpr std::array<int, 8> kWeeklyOffers{kTriBlaster,      kDragonSabre, kShotgun,
                                           kClusterLauncher, kSawLauncher, kMinigun,
                                           kFlamethrower,    kWarAxe};

// These take any number.
constexpr bool IsWeapon(int weapon) { return weapon >= kMachete && weapon < kWeaponCount; }
bool IsBlade(int weapon);
bool IsGun(int weapon);
WeaponKind WeaponType(int weapon);
// The hero who may use it; kAnyHero for what is no weapon.
int Exclusive(int weapon);
// By the chosen hero.
bool WeaponCanUse(int weapon);
// Whether it is this week's offer, a fifth off.
bool WeaponOnSell(int weapon);

int BuyPrice(int weapon, bool onSale);
int UpgradePrice(int weapon, int fromLevel, bool onSale);
// What comes with a weapon bought in the shop.
int StartingBullets(int weapon);

// The player's coins or medals, whichever the good is paid with.
int& PurseFor(int weapon);
