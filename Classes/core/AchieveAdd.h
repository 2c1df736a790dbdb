// The 59 achievements: what counts towards them, how far the player is, and what they pay.
#pragma once

constexpr int kAchievementCount = 59;

// The events that a battle reports: each is an id of the group that it counts for.
enum AchievementId : int {
  kAchieveBladeKill = 1,
  kAchieveBulletKill = 5,
  kAchieveGrenade = 8,
  kAchievePerfectWin = 17,
  kAchieveUnfiredWin = 22,
  kAchieveRangerWin = 26,
  kAchieveRobotWin = 28,
  kAchieveSoldierSkill = 41,
  kAchieveRangerSkill = 45,
  kAchieveRobotSkill = 49,
  kAchieveMedalFound = 53,
  kAchieveCombo = 56,
};

class AchieveAdd {
 public:
  AchieveAdd() = delete;

  // Counts one event. `value` is a combo's length, `level` that of a win. Saves nothing.
  static void Add(int type, int value = 0, int level = 0);

  // Never above the need.
  static int GetNumNow(int achievement);
  static int GetNumNeed(int achievement);
  static int GetMedal(int achievement);

  // Complete, and its reward not yet taken.
  static bool CanClaim(int achievement);
  static bool AnyCanBeClaimed();
  // Pays the reward and saves; false when it was claimed before.
  static bool Claim(int achievement);
};
