// The kinds of monster, and everything about a kind that is a plain number.
#pragma once

#include <array>

#include "core/AssetTables.h"

// The numbers are those of the level maps and of the shared asset tables.
enum MonsterKind : int {
  kShambler,
  kKnifeThrower,
  kRunner,
  kRiser,
  kRockZombie,
  kChargerBoss,
  kBomber,
  kHound,
  kHydraBoss,
  kBruiser,
  kGunner,
  kMauler,
  kLeaperBoss,
  kSweeperBoss,
  kCarrierBoss,
  kHeavyWalker,
  kAircraft,
  kLaserBoss,
};

constexpr bool IsMonsterKind(int number) { return number >= 0 && number < kMonsterKindCount; }

constexpr bool IsBoss(MonsterKind kind) {
  return kind == kChargerBoss || kind == kHydraBoss || kind == kLeaperBoss ||
         kind == kSweeperBoss || kind == kCarrierBoss || kind == kLaserBoss;
}

constexpr int kNoAnimation = -1;

// Indexes into the animations of a kind's armature.
struct MonsterAnimations {
  int first;
  int hit;
  int cutDown;
  int shotDown;
};

// What a monster plays instead once it has risen again.
namespace second_life {
constexpr int kFakeDeath = 6;
constexpr int kWalk = 7;
constexpr int kAttack = 8;
constexpr int kDeath = 9;
constexpr int kHit = 10;
}  // namespace second_life

struct MonsterStats {
  float width;
  float height;
  int hp;
  int damage;
  float sight;
  float speed;
  int attackInterval;  // This and the next three count frames.
  int appearDelay;
  int stun;
  int passLength;  // Of its first, walk and attack animations.
  int coins;
  bool secondLife;
  MonsterAnimations animations;
};

// clang-format off
inline constexpr std::array<MonsterStats, kMonsterKindCount> kMonsterStats{{
  //  w    h      hp dmg sight speed rest wait stun pass coins  again  first hit cut shot
  {  40,  80,    100,  5,  200, 0.8f,  65,  65,  25,  60,   5,  false, {4,  5,  3,  2}},  // shambler
  {  40,  80,    120,  8,  300, 0.0f,  90,   0,  25,  60,   5,  false, {0,  5,  4,  3}},  // thrower
  {  40,  80,    180, 10,  200, 1.5f,  80,   0,  25,  60,  10,  false, {4,  5,  3,  2}},  // runner
  {  40,  80,    200, 12,  200, 1.0f,  80,  65,  25,  60,  10,  true,  {4,  5,  3,  2}},  // riser
  {  40,  80,    150, 11,  200, 1.2f,  75,  65,  25,  60,  10,  true,  {4,  5,  3,  2}},  // rock
  {  50, 100,   8000, 20,  800, 1.0f, 105,  65,   0,  40,  10,  false, {7,  6,  8,  8}},  // charger
  {  65,  53,    100,  8,  200, 2.5f,  90,   0,  25,  60,  15,  false, {0,  4,  3,  2}},  // bomber
  {  60,  60,    100,  8,  400, 2.0f, 130,   0,  25,  18,  15,  false, {0,  4,  3,  2}},  // hound
  {  80, 100,  12000, 10,  800, 0.0f, 230,   0,   0,  40,  15,  false, {0, -1,  3,  2}},  // hydra
  {  40,  80,    250, 15,  200, 1.5f,  90,  65,  25,  60,  15,  false, {4,  5,  3,  2}},  // bruiser
  {  40,  80,    100, 15,  300, 0.5f,  80,   0,  25,  60,  20,  false, {0,  3,  4,  4}},  // gunner
  {  40,  80,    100, 20,  300, 0.8f,  70,  65,  25,  60,  20,  false, {0,  3,  4,  4}},  // mauler
  {  40, 120,  42000, 20,  800, 0.0f, 130,   0,   0,  60,   5,  false, {4, -1,  9,  8}},  // leaper
  {  80, 120,  60000, 10,  800, 1.0f, 110,   0,   0,  60,   5,  false, {0, -1, 12, 12}},  // sweeper
  { 190, 120,  80000, 10,  800, 0.0f,   0,   0,   0,  60,   5,  false, {0, -1,  9,  9}},  // carrier
  {  40,  80,   3000, 30,  800, 0.6f, 108,  65,  10,  60,   5,  false, {3,  4,  6,  5}},  // heavy
  {  30,  60,    800,  5,  800, 1.0f,   0,   0,   0,  60,   5,  false, {0, -1,  4,  4}},  // aircraft
  {  40, 120, 150000, 10,  800, 2.0f,   0,   0,   0,  60,   5,  false, {0, -1,  7,  7}},  // laser
}};
// clang-format on

constexpr const MonsterStats& StatsOf(MonsterKind kind) { return kMonsterStats[kind]; }
