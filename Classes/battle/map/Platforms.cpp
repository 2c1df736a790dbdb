/*
 * Shifts a map object by one frame and moves, slows or holds the hero when he touches it. Here x
 * and y are an object's left and lower edges, and y grows upwards. What lasts between frames sits
 * in the record, whose general fields change meaning with the kind: value1 is an end of the path
 * for a platform but the depth for the cage trap. Nothing here clears onObject or speedDivisor
 * once set.
 */
#include "battle/map/Platforms.h"

#include <algorithm>
#include <cmath>

#include "battle/Level.h"
#include "battle/map/Collision.h"

namespace {

constexpr float kRidingGap = 6.8f;

bool IsOverMiddle(const MapObject& object, const HeroMotion& hero) {
  constexpr float kReach = 100;
  return std::abs(hero.x - (object.x + object.width / 2)) < kReach;
}

bool IsWithinWidth(const MapObject& object, const HeroMotion& hero, float margin = 0) {
  return hero.x >= object.x - margin && hero.x <= object.x + object.width + margin;
}

// His y must be over the object's upper edge by at most gap: for height 20 and gap 6.8, more than
// 20 and up to 26.8 above object.y.
bool Rides(const MapObject& object, const HeroMotion& hero, float gap) {
  const float above = hero.y - object.y;
  return above > object.height && above - object.height <= gap && hero.jumps == 0;
}

float Step(const MapObject& object) { return object.direction * object.speed; }

// Tests the lift's old place, so it has to run before the lift moves. Both then take the same step
// and the gap between them stays.
bool CarryUpOrDown(const MapObject& lift, HeroMotion& hero) {
  if (!IsWithinWidth(lift, hero) || !Rides(lift, hero, kRidingGap)) return false;
  hero.onObject = true;
  hero.y += Step(lift);
  return true;
}

// A platform shuttles between `value1` and `value2`.
void TurnAtEnds(MapObject& platform, float place) {
  // The direction is set, not flipped, so a platform still beyond its end a frame later does not
  // turn outwards again.
  if (place <= platform.value1) {
    platform.direction = 1;
  } else if (place >= platform.value2) {
    platform.direction = -1;
  }
}

}  // namespace

bool IsWithinReach(const MapObject& object, const HeroMotion& hero) {
  constexpr engine::Vec2 kReach{800, 600};
  return std::abs(hero.x - object.x) < kReach.x && std::abs(hero.y - object.y) < kReach.y;
}

bool StandsOn(const MapObject& object, const HeroMotion& hero) {
  constexpr float kHalfGap = 2.5f;
  return IsOverMiddle(object, hero) && std::abs(hero.y - object.top() - kHalfGap) < kHalfGap;
}

void MoveHorizontalPlatform(MapObject& platform, HeroMotion& hero) {
  constexpr float kOverhang = 10;
  constexpr float kGrip = 6;
  constexpr float kPullDown = 4;

  platform.x += Step(platform);
  if (IsWithinWidth(platform, hero, kOverhang) && hero.jumps == 0 &&
      RectInRect(hero.y, kHeroHeight, platform.y, platform.height + kGrip)) {
    hero.onObject = true;
    hero.x += Step(platform);
    if (hero.y < platform.top() + kGrip) hero.y -= kPullDown;
  }
  TurnAtEnds(platform, platform.x);
}

void MoveVerticalPlatform(MapObject& platform, HeroMotion& hero) {
  // He overlaps a platform that is going down, so it pushes him along at its own speed.
  const bool pressesDown = platform.direction < 0 && IsWithinWidth(platform, hero) &&
                           hero.y < platform.top() && hero.y + kHeroHeight > platform.y;
  if (!CarryUpOrDown(platform, hero) && pressesDown) hero.y -= platform.speed;
  platform.y += Step(platform);
  TurnAtEnds(platform, platform.y);
}

void MoveLoopingLift(MapObject& lift, HeroMotion& hero) {
  CarryUpOrDown(lift, hero);
  lift.y += Step(lift);
  if (lift.direction > 0 && lift.y > kScreenHeight) lift.y = 0;
  if (lift.direction < 0 && lift.y < 0) lift.y = kScreenHeight;
}

void MoveSinkingLift(MapObject& lift, HeroMotion& hero) {
  constexpr float kSpeed = 5;
  constexpr float kGap = 0.8f;
  bool& sinking = lift.state;
  const float lowest = lift.counter;

  // One touch is enough: the lift goes on sinking after he has left it.
  if (!sinking && StandsOn(lift, hero)) sinking = hero.onObject = true;
  if (!sinking || lift.y <= lowest) return;
  if (Rides(lift, hero, kGap)) {
    hero.onObject = true;
    hero.y -= kSpeed;
  }
  lift.y = std::max(lift.y - kSpeed, lowest);
}

void MoveFallingBlock(MapObject& block, HeroMotion& hero) {
  constexpr float kTreadGap = 20;
  constexpr float kSpeed = 15;
  bool& loosened = block.state;
  int& framesLoose = block.type;

  if (IsOverMiddle(block, hero) && std::abs(hero.y - block.top()) < kTreadGap) {
    loosened = hero.onObject = true;
  }
  // Counted from 0, the block hangs for 14 frames and drops in the 15th.
  if (loosened && ++framesLoose >= kBlockShakeFrames) block.y -= kSpeed;
}

bool WadeThroughSpikes(const MapObject& spikes, HeroMotion& hero) {
  const engine::Vec2 offset = hero.position() - spikes.box().centre();
  const bool inside = std::abs(offset.x) < spikes.width / 2 + kHeroHalfWidth &&
                      std::abs(offset.y) < spikes.height / 2;
  if (inside) hero.speedDivisor = 2;
  return inside;
}

bool MoveCageTrap(MapObject& trap, HeroMotion& hero) {
  constexpr float kDeepest = 40;
  constexpr float kHoldsBelow = 25;
  float& depth = trap.value1;

  if (!StandsOn(trap, hero)) {
    if (depth > 0) {
      --depth;
      ++trap.y;
    }
    return false;
  }
  hero.onObject = true;
  // Hero and trap sink together, so StandsOn keeps holding. From depth 0, the 26th frame on it is
  // the first to return true.
  if (depth < kDeepest) {
    ++depth;
    --trap.y;
    --hero.y;
  }
  return depth > kHoldsBelow;
}
