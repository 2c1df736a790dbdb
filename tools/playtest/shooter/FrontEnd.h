// The first steps of anything that plays the shooter from its launch.
#pragma once

#include "tools/playtest/Session.h"

namespace playtest {

// Before a launch: writes the save of a player who was last here today, as `change` leaves it.
void PrepareShooterSave(const std::function<void()>& change = {});

// From the launch. The comic is tapped away, where the player may do so.
bool PassComic(Session& session);
// Until the home screen has slid in.
bool ReachHome(Session& session);

}  // namespace playtest
