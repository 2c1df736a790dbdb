// What a battle counts for its HUD, its stars and its result.
#pragma once

#include "engine/actions/Scheduler.h"

struct Tally {
  int moneyWon = 0;
  int shownMoney = 0;  // Climbs by one a frame toward the money won.
  int framesPlayed = 0;
  bool unhurt = true;
  bool noGunFired = true;

  int secondsPlayed() const { return framesPlayed / engine::kStepsPerSecond; }
};
