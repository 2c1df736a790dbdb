/*
 * Builds, at compile time, one table of sound names indexed by monster kind, and hands out its
 * entries by reference. Idle and attack sounds are bare file names, while hit and death sounds
 * also carry the group that limits them to one a frame. Sounds that several kinds share are named
 * constants, so changing one changes it for each kind that uses it.
 */
#include "battle/monsters/MonsterSounds.h"

namespace {

using enum SoundGroup;

constexpr std::string_view kManIdle = "MS/Monster/male/standby.mp3";
constexpr std::string_view kManAttack = "MS/Monster/male/attack.mp3";
constexpr std::string_view kWomanAttack = "MS/Monster/female/attack.mp3";
constexpr std::string_view kDogAttack = "MS/Monster/dog/attack.mp3";
constexpr bool kVoice = true;

constexpr GroupedSound kManHit{"MS/Monster/male/beAttacked.mp3", kHitB, kVoice};
constexpr GroupedSound kManDeath{"MS/Monster/male/dead.mp3", kDeathD};
constexpr GroupedSound kShooterDeath{"MS3/1_10Dead.mp3", kDeathE};
constexpr GroupedSound kWomanDeath{"MS/Monster/female/dead.mp3", kDeathF};
constexpr GroupedSound kBossDeath{"MS/Monster/boss1/dead.mp3"};

// The table starts out blank and is filled by kind, so the order of these lines does not matter. A
// kind without a line, such as kSweeperBoss or kAircraft, keeps empty names and is silent.
constexpr auto kSounds = [] {
  std::array<MonsterSounds, kMonsterKindCount> sounds{};
  sounds[kShambler] = {"", kWomanAttack, {"MS4/1BeAttack.mp3", kHitA}, {"MS4/1Dead.mp3", kDeathD}};
  sounds[kKnifeThrower] = {kManIdle, kManAttack, kManHit, kShooterDeath};
  sounds[kRunner] = {"", kWomanAttack, {"MS4/3BeAttack.mp3", kHitA}, kWomanDeath};
  sounds[kRiser] = {kManIdle, kManAttack, {"MS3/4BeAttack.mp3", kHitB}, {"MS3/4Dead.mp3", kDeathE}};
  sounds[kRockZombie] = {kManIdle, kManAttack, kManHit, kManDeath};
  sounds[kChargerBoss] = {
      "MS/Monster/boss1/standby.mp3", "MS/Monster/boss1/attack.mp3", {}, {"MS3/BOSS1dead.mp3"}};
  sounds[kBomber] = {kDogAttack,
                     "MS/Monster/hawk/attack.mp3",
                     {"MS/Monster/hawk/beAttacked.mp3", kHitC, kVoice},
                     {"MS/Monster/hawk/dead.mp3", kDeathF}};
  sounds[kHound] = {"MS/Monster/dog/standby.mp3",
                    kDogAttack,
                    {"MS/Monster/dog/beAttacked.mp3", kHitC, kVoice},
                    {"MS/Monster/dog/dead.mp3", kDeathF}};
  // Only the death is set here; the idle, attack and hit names stay empty.
  sounds[kHydraBoss].death = kBossDeath;
  sounds[kBruiser] = {
      "", kWomanAttack, {"MS/Monster/female/beAttacked.mp3", kHitA, kVoice}, kWomanDeath};
  sounds[kGunner] = {kManIdle, kManAttack, kManHit, kShooterDeath};
  sounds[kMauler] = {kManIdle, kManAttack, kManHit, kManDeath};
  sounds[kLeaperBoss].death = kBossDeath;
  sounds[kHeavyWalker].attack = kManAttack;
  return sounds;
}();

}  // namespace

// The index is not checked, so a number read from a map must pass IsMonsterKind first. The
// reference stays valid for the whole run.
const MonsterSounds& SoundsOf(MonsterKind kind) { return kSounds[kind]; }
