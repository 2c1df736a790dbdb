// How far the tutorial has got.
#pragma once

#include "battle/OwnedNode.h"
#include "engine/scene/Node.h"

// The steps of the script. Each is named for what it waits for.
namespace guide_step {

constexpr int kStart = 0;
constexpr int kWalk = 1;
constexpr int kFirstJump = 2;
constexpr int kSecondJump = 3;
constexpr int kFirstSwing = 4;
constexpr int kFirstFight = 5;
constexpr int kPickups = 6;
constexpr int kCrowd = 7;
constexpr int kCrowdCleared = 8;
constexpr int kEnergy = 9;  // No monster comes or moves meanwhile.
constexpr int kHorde = 10;  // The hero cannot attack meanwhile.
constexpr int kBossWarning = 11;
constexpr int kHurtByBoss = 12;
constexpr int kSupply = 13;
constexpr int kReward = 14;
constexpr int kPartDropped = 20;

}  // namespace guide_step

// The commander's texts, each named for what it teaches.
namespace guide_text {

constexpr int kWelcome = 1;
constexpr int kBriefing = 2;
constexpr int kWalk = 3;
constexpr int kJump = 4;
constexpr int kDoubleJump = 5;
constexpr int kAttack = 6;
constexpr int kAttackAgain = 7;
constexpr int kLever = 8;
constexpr int kGunReady = 9;
constexpr int kGrenade = 10;
constexpr int kSkill = 11;
constexpr int kPause = 12;
constexpr int kSupply = 13;
constexpr int kPraise = 14;
constexpr int kFarewell = 15;

}  // namespace guide_text

// The controls appear one after another, in this order. Each has the board of its number.
enum class Taught { kNothing, kWalk, kJump, kFire, kLever, kGrenade, kSkill, kPause };

struct Guide {
  int step = guide_step::kStart;
  int resumeStep = guide_step::kWalk;  // The script rests while the two are equal.
  int text = guide_text::kWelcome;
  Taught taught = Taught::kNothing;
  bool paused = false;  // An instruction board waits for its control.
  bool leverItemTaken = false;
  OwnedNode<engine::Node> target;  // The ring and the arrow that show where to go.
};
