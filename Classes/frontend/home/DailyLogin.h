// The login streak, and its reward on every third day in a row.
#pragma once

constexpr int kStreakDays = 3;

struct LoginDay {
  int startHour;  // Local midnight, in hours since the epoch.
  int month;      // From 1.
  int day;

  static LoginDay Today();
};

bool IsNewDay(const LoginDay& today);

// For a new day: lengthens or restarts the streak, and pays and saves its reward.
void AdvanceStreak(const LoginDay& today);

// Records the login, opens the free spin and asks the reel for a new board, which saves all three.
void GrantFreeSpin(const LoginDay& today);
