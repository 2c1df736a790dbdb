// The ways through the tank game's screens, and whole stages played from the logo on.
#pragma once

#include "tools/playtest/Session.h"

namespace playtest {

// Writes the save of a player who has just reached the stage and has spent nothing. Kills pay by
// chance, so the gold is an unlucky player's: three quarters of the average.
void PrepareTankSave(int reachedStage);

// Each starts where the one before it ends, and is false when it does not get there.
bool ReachChapterMap(Session& session);
// Buys the cheapest upgrade again and again while the gold lasts, and returns to the map.
bool BuyUpgrades(Session& session);
// For a stage on the page that is showing.
bool OpenBriefing(Session& session, int stage);
bool EnterStage(Session& session, int stage);
// From the countdown to the result. Gives the missions met, or -1 when the stage was not won.
int FightStage(Session& session);

// From the welcome to the chapter map. `onLesson` is called as each lesson begins.
bool PlayTankTutorial(Session& session, const std::function<void(int)>& onLesson = {});

// Launches the game and wins the stage (0 is the tutorial) with at least so many missions met,
// trying again as a player would.
bool PlayTankStage(Session& session, int stage, int missions = 0);

}  // namespace playtest
