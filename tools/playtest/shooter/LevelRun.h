// One level of the shooter, played by the bot from the loading screen to the result.
#pragma once

#include "tools/playtest/Session.h"

namespace playtest {

bool IsLevel(int level);

// Launches the game, gives the player his gear and starts to load the level.
bool EnterLevel(Session& session, int level, int hero);

// True when the level was won. Takes a picture of each of its moments, the first time it comes.
bool PlayLevel(Session& session, int level, int hero);
// The same, from the first moment of a battle that EnterLevel started. Where the bot dies in a boss
// fight he pays to come back while `revives` lets him and his medals stretch to it.
// One that `holdsFire` never shoots his gun.
bool PlayEnteredLevel(Session& session, int level, bool revives = true, bool holdsFire = false);

}  // namespace playtest
