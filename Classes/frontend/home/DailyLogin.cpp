/*
 * Tells whether the day has changed, keeps the login streak and pays for its third day.
 * AdvanceStreak must run before GrantFreeSpin, which overwrites the stored start hour that the
 * streak is judged by.
 */
#include "frontend/home/DailyLogin.h"

#include "core/GameApp.h"
#include "engine/base/System.h"

namespace {

constexpr int kSecondsPerHour = 3600;
// A day with some slack for a change of the clocks.
constexpr int kLongestGapHours = 30;
constexpr int kRewardBullets = 150;
constexpr int kRewardCoins = 500;

void PayStreakReward() {
  if (GameApp::s_WeaponOwn[kAssaultRifle]) {
    Gain(GameApp::s_Money, kRewardCoins);
  } else {
    GameApp::s_WeaponOwn[kAssaultRifle] = 1;
    GameApp::s_BulletNum[kAssaultRifle] = kRewardBullets;
  }
  GameApp::SaveBullet(kAssaultRifle);
  GameApp::SaveWeapon(kAssaultRifle);
}

}  // namespace

LoginDay LoginDay::Today() {
  const std::tm local = engine::LocalTime();
  const int hours = static_cast<int>(engine::WallClockSeconds() / kSecondsPerHour);
  // At hour 480010 and 10 o'clock local time, the day began at hour 480000.
  return {hours - local.tm_hour, local.tm_mon + 1, local.tm_mday};
}

bool IsNewDay(const LoginDay& today) {
  return GameApp::s_DateMonth != today.month || GameApp::s_DateDay != today.day;
}

void AdvanceStreak(const LoginDay& today) {
  int& streak = GameApp::s_PrizeDayNum;
  // Yesterday began about 24 hours earlier and passes; the day before, about 48, fails. A full
  // streak starts again at 1.
  const bool cameYesterday = GameApp::s_DateYear >= today.startHour - kLongestGapHours;
  streak = cameYesterday && streak >= 0 && streak < kStreakDays ? streak + 1 : 1;
  if (streak == kStreakDays) PayStreakReward();
}

void GrantFreeSpin(const LoginDay& today) {
  GameApp::s_PrizeFree = 1;
  GameApp::s_PrizeSave[0] = -1;
  GameApp::s_DateYear = today.startHour;
  GameApp::s_DateMonth = today.month;
  GameApp::s_DateDay = today.day;
}
