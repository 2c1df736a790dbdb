// The numbers that the whole shooter counts by, and the limits of what a player can carry.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

enum HeroType : int { kSoldier, kRanger, kRobot, kHeroCount };

enum WeaponId : int {
  kHealBox,
  kGrenade,
  kMachete,
  kPistol,
  kSmg,
  kTriBlaster,
  kDragonSabre,
  kAssaultRifle,
  kShotgun,
  kClusterLauncher,
  kSawLauncher,
  kMinigun,
  kFlamethrower,
  kWarAxe,
  kThornSickle,
  kRocketFist,
  kTripleCrossbow,
  kCrossbow,
  kWeaponCount,
};

enum WeaponSlot : int { kBladeSlot, kGunSlot, kThirdSlot, kSlotCount };

// How far a new player has come. Any other value is a returning player too.
enum FirstRunStage : int {
  kStageNewPlayer = 0,
  kStageHeroGuide = 2,
  kStageShopGuide = 3,
  kStageFirstLevel = 4,
  kStageGuideDone = 5,
  kStageReturning = 6,
};

enum LevelProgress : int { kLevelLocked, kLevelOpen, kLevelCleared };

constexpr int kLevelsPerChapter = 6;
constexpr int kSavedLevelCount = 36;
constexpr int kTutorialLevel = -2;
constexpr int kTowerLevel = 30;
constexpr int kFirstHiddenLevel = 49;
constexpr int kFirstGalleryLevel = 55;

constexpr int kRobotPartCount = 6;
constexpr int kMaxWeaponLevel = 3;
constexpr int kMaxBullets = 999;
constexpr int kMaxGrenades = 10;
constexpr int kMaxHealBoxes = 3;
constexpr int kMaxMedals = 99999;
constexpr int kFullSkillGauge = 100;

// Adds to a stock, up to its limit. A stored stock can be any number, so a plain sum could
// overflow.
constexpr void Gain(int& stock, int amount, int limit = std::numeric_limits<int>::max()) {
  stock = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{stock} + amount,
                                                    std::numeric_limits<int>::min(), limit));
}

// Takes the price from the purse; takes nothing, and gives false, when the purse holds too little.
constexpr bool Pay(int& purse, int price) {
  if (purse < price) return false;
  purse -= price;
  return true;
}
