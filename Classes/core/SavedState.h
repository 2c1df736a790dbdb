// Everything of the shooter that survives a restart. It is reached as `GameApp::s_Money`: change a
// value, then call the save operation that covers it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Ids.h"

// One number for each of the levels 0 to 35. Any other level reads as 0 and keeps nothing.
class LevelValues {
 public:
  static constexpr bool covers(int level) { return level >= 0 && level < kSavedLevelCount; }

  int operator[](int level) const { return covers(level) ? values_[level] : 0; }
  void set(int level, int value) {
    if (covers(level)) values_[level] = value;
  }

  int sum(int first = 0, int count = kSavedLevelCount) const;
  int countNonZero() const;

 private:
  friend class SavedState;

  std::array<int, kSavedLevelCount> values_{};
};

class SavedState {
 public:
  static constexpr int kAchievementSlots = 63;
  static constexpr int kPrizeSlots = 10;

  static inline int s_Money;
  static inline int s_Medal;
  static inline int s_GrenadeNum;
  static inline int s_Healbox;
  static inline std::array<int, 2> s_SkillEnergy;
  static inline int m_Sell2;  // Stored skill refills.

  static inline std::array<int, kWeaponCount> s_BulletNum;
  static inline std::array<int, kWeaponCount> s_WeaponLevel;
  static inline std::array<int, kWeaponCount> s_WeaponOwn;
  static inline std::array<int, kSlotCount> s_WeaponUse;

  static inline int s_HeroType;
  static inline int s_Hero3;  // Robot parts still missing.
  static inline std::array<int, kRobotPartCount> s_Hero3Array;

  static inline LevelValues s_LevelOpen;  // A LevelProgress.
  static inline LevelValues s_LevelStar;
  static inline LevelValues s_LevelPerfect;  // Won without damage.
  static inline LevelValues s_LevelUnfire;   // Won without firing.
  static inline LevelValues s_LevelKey;      // Its medal was taken.
  static inline LevelValues s_LevelHero2;    // Won by the ranger.
  static inline LevelValues s_LevelHero3;    // Won by the robot.

  static inline std::array<int, kAchievementSlots> s_Achieve;  // Claimed.
  static inline std::array<int, kAchievementSlots> s_AchieveNum;
  static inline int s_KillMonster;

  static inline int s_DateYear;  // The start of the last login day, in hours since the epoch.
  static inline int s_DateMonth;
  static inline int s_DateDay;
  static inline std::array<int, kPrizeSlots> s_PrizeSave;  // Today's board, as prize rows.
  static inline int s_PrizeFree;
  static inline int s_PrizeDayNum;  // The login streak.

  static inline std::array<int, 4> s_ShopOnSell;  // [0] is this week's offer.
  static inline int s_OnSaleNum;
  static inline int s_OnSaleTimes;
  static inline int s_OnSaleDay;
  static inline int s_OnSaleHour;

  static inline int s_VoiceOpen;
  static inline int s_FirstLogin;  // A FirstRunStage.
  static inline int s_HelpMark;
  static inline int s_imei;  // The player's id on the leaderboard.

  // Purse, supplies, bullets, the equipped weapons, the sound switch, kills and robot parts.
  static void SaveStatus();
  // The level's results, and whether the next one is open.
  static void SaveLevel(int level);
  // These two save the coins too.
  static void SaveWeapon(int weapon);
  static void SaveBullet(int weapon);
  // Every counter.
  static void SaveAchievement();
  // One claim, and the medals.
  static void SaveAchievement(int achievement);
  static void SaveMedal();
  static void SaveBody();
  // The hero, as he is chosen.
  static void SaveHero();
  static void SaveEveryDayItem();
  static void SaveGetPrize();
  static void SaveGuide();
  static void SaveHelpMark();
  static void SaveOnSale();
  static void SaveInit();
  // All but the first-run stage, the help mark and the weekly offer.
  static void SaveAll();

  static void LoadOnSale();
  static void LoadAll();

  // Writes the first-start values for a new player. For anyone else the first does nothing and the
  // second loads.
  static void DataInit();
  static void DataInit2();

  static std::string PlayerName();
  static void SavePlayerName(std::string_view name);

  // Saves the hero at once. Until a hero is chosen in a run, the stored one may be older than the
  // stored gear: an older save holds the hero who last left through the battle's exit dialog.
  static void ChooseHero(int hero);
  static bool HeroChosen() { return s_HeroChosen; }

 protected:
  static void ResetToFirstStart();
  static void LoadGuide();

 private:
  struct Keys;

  static inline bool s_HeroChosen = false;  // In this run.
};
