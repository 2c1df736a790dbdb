// Where the hero is and how he moves: plain values, in map pixels and pixels a frame.
#pragma once

#include "engine/base/Geometry.h"

constexpr float kHeroHeight = 88;
constexpr float kHeroHalfWidth = 20;
constexpr float kGravity = 0.8f;
constexpr float kTopOfJump = 2;  // Rising slower than this, he already looks as if he fell.

struct HeroMotion {
  float x = 0;
  float y = 340;  // His feet.
  float screenX = 0;
  float facing = 1;  // +1 right, -1 left.
  float vx = 0;
  float vy = 0;

  bool robot = false;  // Slower, but he jumps a third time and no ground slows him.
  int speedDivisor = 1;
  int slowed = -1;  // Frames left.
  int knockBack = 0;
  float rightLimit = -1;  // When above 0, he cannot pass it.

  int jumps = 0;  // Made since he last stood.
  int slope = 0;  // 1 on a slope, -1 walking just above one.
  bool inAir = false;
  bool onObject = false;  // This frame's ground is no place to come back to.
  bool inSlowZone = false;
  engine::Vec2 checkpoint;
  engine::Vec2 checkpointCandidate;
  engine::Vec2 aimPoint;  // Where the gun points while it has no target.

  engine::Vec2 position() const { return {x, y}; }
  engine::Rect box() const { return {x - kHeroHalfWidth, y, 2 * kHeroHalfWidth, kHeroHeight}; }
  // The map x at the screen's left edge.
  float viewLeft() const { return x - screenX; }
  bool isDropping() const { return vy < -4; }
  bool isSomersaulting() const { return jumps > 1 && vy >= kTopOfJump; }
  float walkSpeed() const { return robot ? 3.8f : 4.3f; }
  int jumpLimit() const { return robot ? 3 : 2; }
};
