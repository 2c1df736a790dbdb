/*
 * Tests a box against solid map objects, slopes and rectangles. InWall only answers whether the
 * box is inside something; Crashes looks for the surface the box is in, and either blocks the box
 * or lifts it there. Both also write to the hero's motion, so a test made for another box still
 * changes his state. In each list the first match wins, so the order of the map's records counts.
 */
#include "battle/map/Collision.h"

#include <algorithm>

using engine::Rect;

namespace {

constexpr float kClearance = 0.8f;  // Feet rest this far above what they stand on.
constexpr float kHighestStep = 25;
constexpr float kNoGround = -100;
constexpr float kSlopeSink = 2;
constexpr float kNearSlope = 8;
constexpr float kFastestSlopeFall = -3;
constexpr float kBoggedBelow = 30;

// Touching a side is not yet being inside.
bool Spans(const Rect& solid, const Probe& box) {
  return box.x + box.halfWidth > solid.x && box.x - box.halfWidth < solid.right();
}

bool Meets(const Rect& solid, const Probe& box) {
  return Spans(solid, box) && RectInRect(box.y, box.height, solid.y, solid.height);
}

void BogDown(HeroMotion& hero) {
  if (hero.y < kBoggedBelow) {
    hero.jumps = hero.jumpLimit();
  } else if (hero.vy < 0) {
    hero.vy = 0;
    hero.jumps = 0;
    hero.speedDivisor = 2;
    hero.inSlowZone = true;
  }
}

// Each of the three gives the height of the surface that the box is in, or kNoGround.

float ObjectSurface(std::span<const MapObject> objects, HeroMotion& hero, const Probe& box) {
  for (const MapObject& object : objects) {
    if (!object.solid || !Meets(object.box(), box)) continue;
    if (object.kind == ObjectKind::kCageTrap) hero.onObject = true;
    return object.top();
  }
  return kNoGround;
}

float SlopeSurface(const Terrain& terrain, HeroMotion& hero, bool walking, const Probe& box) {
  for (const Slope& slope : terrain.slopes) {
    if (!Spans(slope, box)) continue;
    // A box whose x is 40 into a slope 100 wide and 50 high at y 100 gets base 98 and rise 20, so
    // a surface of 118.
    const float base = slope.y - kSlopeSink;
    const float rise = slope.riseAt(box.x);
    const float feet = box.y - base;
    if (RectInRect(feet, box.height, 0, rise)) {
      hero.slope = hero.vy >= kFastestSlopeFall ? 1 : 0;
      return base + rise;
    }
    if (feet - rise < kNearSlope) hero.slope = walking ? -1 : 0;
  }
  return kNoGround;
}

float RectSurface(const Terrain& terrain, const Probe& box) {
  for (const Rect& rect : terrain.rects) {
    if (Meets(rect, box)) return rect.top();
  }
  return kNoGround;
}

}  // namespace

bool InWall(const Solids& solids, HeroMotion& hero, Probe box) {
  for (const MapObject& object : solids.objects) {
    const bool slowZone = object.kind == ObjectKind::kSlowZone;
    if (!object.solid && !slowZone) continue;
    if (object.x > box.x + box.halfWidth || box.x - box.halfWidth > object.box().right()) continue;
    if (!RectInRect(box.y, box.height, object.y, object.height)) continue;
    hero.onObject = true;
    if (slowZone) BogDown(hero);
    // A slow zone ends the search with false, before later objects and the terrain are looked at.
    return !slowZone;
  }
  const auto inRect = [&](const Rect& rect) { return Meets(rect, box); };
  const auto inSlope = [&](const Slope& slope) {
    return Spans(slope, box) && RectInRect(box.y - slope.y, box.height, 0, slope.riseAt(box.x));
  };
  return std::ranges::any_of(solids.terrain.rects, inRect) ||
         std::ranges::any_of(solids.terrain.slopes, inSlope);
}

bool Crashes(const Solids& solids, HeroMotion& hero, bool walking, Probe& box, float lift,
             bool stepUp) {
  const auto restingOn = [&](float surface) { return surface + lift + kClearance; };

  hero.slope = 0;
  // A miss gives -100 + lift + 0.8, below 0 for a lift under 99.2, and passes the question on to
  // the next kind of solid.
  float rest = restingOn(ObjectSurface(solids.objects, hero, box));
  if (rest < 0) rest = restingOn(SlopeSurface(solids.terrain, hero, walking, box));
  if (rest < 0) rest = restingOn(RectSurface(solids.terrain, box));
  if (rest <= 0) return false;

  // With no lift, feet at 100 step onto a top of 110, as 10.8 is under 25; a top of 130 blocks and
  // leaves box.y alone.
  if (stepUp && (rest <= box.y || rest - box.y >= kHighestStep)) return true;
  box.y = rest;
  return false;
}
