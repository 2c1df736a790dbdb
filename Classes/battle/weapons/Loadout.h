// What each weapon does in each hero's hands.
#pragma once

#include "battle/weapons/Arsenal.h"

Blade BladeOf(int weapon, int heroType);
Gun GunOf(int weapon, int heroType);

// Fills the arsenal for the chosen hero, with the saved upgrades and ammunition.
void Equip(Arsenal& arsenal, int blade, int gun);

// Whether a swing with `countdown` frames left can hit. A hero who is knocked back misses with all
// but the long blades.
bool SwingConnects(int blade, int heroType, int countdown, bool knockedBack);

// The sabre and the axe, which also reach what is below the hero's feet.
constexpr bool IsLongBlade(int blade) { return blade == kDragonSabre || blade == kWarAxe; }

// Where the barrel ends, as the hero's pose lifts it.
float MuzzleLift(int heroType, bool airborne, bool walking);
