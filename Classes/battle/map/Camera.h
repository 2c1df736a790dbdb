// What the view holds, and how it shakes.
#pragma once

#include "battle/hero/HeroMotion.h"

// Whether a map point lies within `reach` of the screen's middle and of the hero's height.
bool IsOnScreen(const HeroMotion& hero, engine::Vec2 point, engine::Vec2 reach = {420, 480});

struct Shake {
  // Every other frame throws the map to the other side, and the last puts it back.
  void step();

  int frames = 0;
  float offset = 0;  // The last throw.
  float shift = 0;   // Where the map is to be drawn.
};
