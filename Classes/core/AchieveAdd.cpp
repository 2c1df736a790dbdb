/*
 * Keeps the score of the achievements in SavedState and pays for them. A table of groups ties each
 * run of ids to one measure. Add records events, flagged levels and combos as they are reported,
 * while coins, stars and cleared levels are read from the saved state when progress is asked for.
 * The claiming methods compare that progress with the goal, and Claim marks, pays and saves.
 */
#include "core/AchieveAdd.h"

#include <algorithm>
#include <array>

#include "core/SavedState.h"

namespace {

enum class Measure { kEvents, kBestCombo, kCoins, kStars, kFlaggedLevels, kOneLevel };

struct Goal {
  int need;
  int medals;
};

// Achievements that count the same thing have consecutive ids.
struct Group {
  int first;
  int count;
  Measure measure;
  // Indexed by the id less `first`. Groups with fewer than six goals leave the rest at zero, so an
  // index must stay below `count`.
  std::array<Goal, 6> goals;
  // Set for the flagged-level groups alone, so it may be followed only under that measure.
  LevelValues* flags = nullptr;

  constexpr int end() const { return first + count; }
};

using enum Measure;

// clang-format off
constexpr Group kGroups[] = {
    { 0, 4, kEvents,        {{{10, 5}, {100, 10}, {1000, 15}, {10000, 20}}}},  // Blade kills
    { 4, 4, kEvents,        {{{50, 5}, {500, 10}, {5000, 15}, {50000, 20}}}},  // Gun kills
    { 8, 4, kEvents,        {{{10, 5}, {50, 10}, {200, 15}, {500, 20}}}},      // Grenades
    {12, 4, kCoins,         {{{5000, 5}, {20000, 10}, {50000, 15}, {200000, 30}}}},
    {16, 5, kFlaggedLevels, {{{1, 5}, {5, 10}, {10, 15}, {15, 20}, {25, 50}}}, &SavedState::s_LevelPerfect},
    {21, 5, kFlaggedLevels, {{{1, 5}, {5, 10}, {10, 15}, {15, 20}, {25, 50}}}, &SavedState::s_LevelUnfire},
    {26, 2, kFlaggedLevels, {{{10, 20}, {20, 40}}}, &SavedState::s_LevelHero2},
    {28, 2, kFlaggedLevels, {{{10, 30}, {20, 60}}}, &SavedState::s_LevelHero3},
    {30, 4, kStars,         {{{10, 5}, {20, 10}, {40, 20}, {75, 30}}}},
    {34, 6, kOneLevel,      {{{1, 5}, {1, 10}, {1, 15}, {1, 20}, {1, 25}, {1, 30}}}},
    {40, 4, kEvents,        {{{1, 5}, {10, 10}, {50, 20}, {200, 30}}}},        // Soldier's skill
    {44, 4, kEvents,        {{{1, 10}, {10, 15}, {50, 25}, {200, 40}}}},       // Ranger's skill
    {48, 4, kEvents,        {{{1, 15}, {10, 25}, {50, 40}, {200, 60}}}},       // Robot's skill
    {52, 3, kEvents,        {{{1, 5}, {5, 10}, {10, 20}}}},                    // Medals found
    {55, 4, kBestCombo,     {{{3, 5}, {10, 10}, {20, 15}, {50, 20}}}},
};
// clang-format on
static_assert(std::end(kGroups)[-1].end() == kAchievementCount);

// One level for each id from 34 on: achievement 36 looks at level 41.
constexpr std::array kLevelsToClear{29, 35, 41, 47, 53, 35};

const Group& GroupOf(int achievement) {
  // Finds the first group whose end lies beyond the id: 17 passes the ends 4, 8, 12 and 16 and
  // stops at 21. The groups must therefore ascend without gaps, and the id must be from 0 to 58,
  // or there is no group to return.
  return *std::ranges::upper_bound(kGroups, achievement, {}, &Group::end);
}

const Goal& GoalOf(int achievement) {
  const Group& group = GroupOf(achievement);
  return group.goals[achievement - group.first];
}

// One event moves every counter of the group, each up to its own need. After 11 blade kills, id 0
// stands at 10 and id 1 at 11.
void CountOne(const Group& group) {
  for (int id = group.first; id < group.end(); ++id) {
    int& counter = SavedState::s_AchieveNum[id];
    if (counter < GoalOf(id).need) ++counter;
  }
}

void CountLevel(const Group& group, int level) {
  // A level that is already flagged is not counted again, so replaying it brings no progress.
  if ((*group.flags)[level] == 1) return;
  group.flags->set(level, 1);
  CountOne(group);
}

void CountCombo(const Group& group, int length) {
  // The last id has the largest need, so its counter serves as the best combo so far. If that was
  // 5, a combo of 12 sets the four counters to 3, 10, 12 and 12.
  if (length <= SavedState::s_AchieveNum[group.end() - 1]) return;
  for (int id = group.first; id < group.end(); ++id) {
    SavedState::s_AchieveNum[id] = std::min(length, GoalOf(id).need);
  }
}

int Progress(int achievement) {
  const Group& group = GroupOf(achievement);
  switch (group.measure) {
    case kCoins: return SavedState::s_Money;
    case kStars: return SavedState::s_LevelStar.sum();
    case kFlaggedLevels: return group.flags->countNonZero();
    case kOneLevel:
      // The comparison yields 0 or 1, which matches the need of 1 in this group.
      return SavedState::s_LevelOpen[kLevelsToClear[achievement - group.first]] == kLevelCleared;
    case kEvents:
    case kBestCombo: break;
  }
  return SavedState::s_AchieveNum[achievement];
}

}  // namespace

void AchieveAdd::Add(int type, int value, int level) {
  // Any id of a group will do: 1 counts for all of 0 to 3. Measures not handled below need no
  // event.
  if (type < 0 || type >= kAchievementCount) return;
  const Group& group = GroupOf(type);
  if (group.measure == kEvents) CountOne(group);
  if (group.measure == kFlaggedLevels) CountLevel(group, level);
  if (group.measure == kBestCombo) CountCombo(group, value);
}

int AchieveAdd::GetNumNow(int achievement) {
  const int need = GetNumNeed(achievement);
  // A claimed achievement stays complete even if its live measure, such as the money, is lower
  // now. The cap turns 7000 coins into 5000 of 5000, which lets CanClaim test for equality.
  return SavedState::s_Achieve[achievement] ? need : std::min(Progress(achievement), need);
}

int AchieveAdd::GetNumNeed(int achievement) { return GoalOf(achievement).need; }

int AchieveAdd::GetMedal(int achievement) { return GoalOf(achievement).medals; }

bool AchieveAdd::CanClaim(int achievement) {
  return !SavedState::s_Achieve[achievement] && GetNumNow(achievement) == GetNumNeed(achievement);
}

bool AchieveAdd::AnyCanBeClaimed() {
  for (int id = 0; id < kAchievementCount; ++id) {
    if (CanClaim(id)) return true;
  }
  return false;
}

bool AchieveAdd::Claim(int achievement) {
  if (SavedState::s_Achieve[achievement]) return false;
  // Marked before the medals are paid, so a second call returns false and pays nothing.
  SavedState::s_Achieve[achievement] = 1;
  Gain(SavedState::s_Medal, GetMedal(achievement));
  SavedState::SaveAchievement(achievement);
  return true;
}
