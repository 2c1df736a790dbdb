// The rules by which the hero falls, jumps and walks, in the order in which a frame applies them.
#pragma once

#include "battle/map/Collision.h"

constexpr float kGroundProbe = 0.8f;
constexpr float kAirProbe = 15;    // He counts as in the air only above this.
constexpr int kKnockBackEnds = 6;  // The last frames of a knock-back no longer push him.

struct Footing {
  bool grounded = false;
  bool landed = false;     // He was falling until now.
  bool afterJump = false;  // And had jumped.
};

// False when he has no jump left.
bool Jump(HeroMotion& hero);

// Begins the frame: bumps his head, and lets him fall or stand.
Footing FindFooting(const Solids& solids, HeroMotion& hero);

// Sets his speed and facing for a direction of -1, 0 or +1. True when he is to move across the
// screen, false when the map is to scroll.
bool Walk(HeroMotion& hero, int direction, int mapWidth);

// Moves him by his speeds as far as the solids let him. True when he moved sideways.
bool Advance(const Solids& solids, HeroMotion& hero, bool walking, bool acrossScreen);
