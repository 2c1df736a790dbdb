// The shooter played through from a new save, as a player plays it: every battle entered through
// the menus, every coin and medal earned in the game and spent in its shop.
#pragma once

#include <string>

#include "tools/playtest/Session.h"

namespace playtest {

struct CampaignOptions {
  int hero = 0;
  // Prints, for every level, the gear held on entering it the first time, as rows of the table
  // that `playtest level` enters levels with.
  bool printGear = false;
};

// True once levels 0 to 23, the six gallery fights and, for the ranger, the tower are won.
// `summary` gets the JSON fields that describe the run.
bool PlayCampaign(Session& session, const CampaignOptions& options, std::string& summary);

}  // namespace playtest
