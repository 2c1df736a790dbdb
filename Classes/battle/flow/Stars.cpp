/*
 * Keeps the three star goals of a level and tells how many are met. The constructor copies a
 * level's goals from a table, and the counting methods then use up their targets during play, so
 * the targets are remaining amounts and the object serves one attempt. Goals for kills and coins
 * are settled as they are counted. The others wait for finish, which must run before earned gives
 * the final number.
 */
#include "battle/flow/Stars.h"

#include <algorithm>

#include "battle/Level.h"

namespace {

using enum StarCode;
using Conditions = std::array<StarCondition, 3>;

constexpr Conditions AndFinish(StarCondition first, StarCondition second) {
  return {first, second, {kFinish, 1}};
}

constexpr Conditions kBossLevel{};

// Indexed by level number from 0, so the order of the entries matters. Level 7, for example, asks
// for few heals, 30 kills of one kind of monster, and finishing.
constexpr std::array<Conditions, levels::kLastOfCampaign + 1> kConditionsByLevel{
    AndFinish({kInTime, 60}, {kKills, 10}),        AndFinish({kInTime, 70}, {kCoins, 100}),
    AndFinish({kEscortHealth, 50}, {kCoins, 100}), AndFinish({kInTime, 80}, {kBladeKills, 20}),
    AndFinish({kInTime, 110}, {kBladeKills, 30}),  kBossLevel,
    AndFinish({kInTime, 90}, {kKills, 25}),        AndFinish({kFewHeals, 2}, {kKills, 30, 8}),
    AndFinish({kInTime, 100}, {kCoins, 200}),      AndFinish({kInTime, 100}, {kFewHeals, 1}),
    AndFinish({kInTime, 110}, {kBladeKills, 45}),  kBossLevel,
    AndFinish({kInTime, 80}, {kKills, 25}),        AndFinish({kFewHeals, 2}, {kKills, 50, 9}),
    AndFinish({kInTime, 90}, {kBladeKills, 30}),   AndFinish({kEscortHealth, 50}, {kCoins, 200}),
    AndFinish({kInTime, 100}, {kKills, 60}),       kBossLevel,
    AndFinish({kInTime, 70}, {kKills, 25}),        AndFinish({kEscortHealth, 50}, {kCoins, 200}),
    AndFinish({kInTime, 80}, {kBladeKills, 45}),   AndFinish({kInTime, 60}, {kFewHeals, 1}),
    AndFinish({kInTime, 90}, {kKills, 60}),        kBossLevel,
};

}  // namespace

Stars::Stars(int level) {
  // Levels outside the table, such as those after the campaign, keep the default conditions.
  if (level >= 0 && level <= levels::kLastOfCampaign) conditions_ = kConditionsByLevel[level];
}

void Stars::countHeal() {
  // Each heal takes one from the target, and finish asks for more than 0. A target of 2 therefore
  // allows one heal, and a target of 1 none.
  if (StarCondition* heals = find(kFewHeals)) --heals->target;
}

void Stars::countKill(int monsterKind, bool byBlade) {
  // A goal for kills of any sort comes first; a blade goal is looked for when there is none and
  // the blade made the kill.
  StarCondition* kills = find(kKills);
  if (!kills && byBlade) kills = find(kBladeKills);
  // An extra of 0 takes every kind. Otherwise it is the kind plus 1, so that kind 0 can be asked
  // for too: an extra of 8 counts monsters of kind 7.
  if (!kills || (kills->extra != 0 && kills->extra != monsterKind + 1)) return;
  // Met on the kill that brings the target to 0, and it stays met while further kills take the
  // target below.
  if (--kills->target == 0) kills->met = true;
}

void Stars::countCoins(int coins) {
  StarCondition* purse = find(kCoins);
  if (!purse) return;
  purse->target -= coins;
  // Decided anew from the remainder: with 100 asked for, 60 and then 50 coins leave -10, and the
  // goal is met.
  purse->met = purse->target < 1;
}

void Stars::finish(int seconds, int escortHealth) {
  for (StarCondition& condition : conditions_) {
    switch (condition.code) {
      // The limit itself still counts: 60 seconds meet a target of 60.
      case kInTime: condition.met = seconds <= condition.target; break;
      case kFewHeals: condition.met = condition.target > 0; break;
      case kFinish: condition.met = true; break;
      case kEscortHealth: condition.met = escortHealth >= condition.target; break;
      // Kills and coins keep the result they got during play.
      default: break;
    }
  }
}

int Stars::earned() const {
  return static_cast<int>(std::ranges::count_if(conditions_, &StarCondition::met));
}

StarCondition* Stars::find(StarCode code) {
  // Gives a pointer into conditions_, so callers change the goal itself. It is null when the level
  // has no such goal, which is why each caller tests it.
  const auto found = std::ranges::find(conditions_, code, &StarCondition::code);
  return found == conditions_.end() ? nullptr : &*found;
}
