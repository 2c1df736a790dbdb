// What a player could own on reaching a level.
#pragma once

namespace playtest {

// Changes a new player's save. In the first chapter everything is paid for with the starting coins,
// at the shop's prices; false when they do not stretch that far.
bool Outfit(int level, int hero);

}  // namespace playtest
