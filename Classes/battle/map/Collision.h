// What stops a box on the play map: solid map objects, solid rectangles and slopes.
#pragma once

#include <span>

#include "battle/hero/HeroMotion.h"
#include "battle/map/MapRecords.h"

// Whether the closed intervals [a, a + lengthA] and [b, b + lengthB] overlap.
constexpr bool RectInRect(float a, float lengthA, float b, float lengthB) {
  return a <= b + lengthB && b <= a + lengthA;
}

// A box that stands on (x, y).
struct Probe {
  float x;
  float y;
  float halfWidth = 0;
  float height = kHeroHeight;
};

struct Solids {
  const Terrain& terrain;
  std::span<const MapObject> objects;
};

// Whether the box is inside anything solid. Whoever's box it is, meeting a map object marks the
// hero as on one, and meeting a slow zone bogs him down.
bool InWall(const Solids& solids, HeroMotion& hero, Probe box);

// Whether the box is blocked. When it is not, `box.y` is lifted onto whatever the box stands in:
// by less than a step when `stepUp` is set, by any height otherwise. Keeps the hero's slope state.
bool Crashes(const Solids& solids, HeroMotion& hero, bool walking, Probe& box, float lift,
             bool stepUp);
