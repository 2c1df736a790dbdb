/*
 * Turns the hero's state and the solids around him into one frame of movement. FindFooting settles
 * vy and resets speedDivisor, so Walk, which may raise the divisor again, has to follow it.
 * Advance then spends the vx and vy that the others left in HeroMotion.
 */
#include "battle/hero/HeroPhysics.h"

#include <algorithm>

#include "battle/Level.h"

namespace {

constexpr float kJumpSpeed = 14;
constexpr float kThirdJumpSpeed = 11.8f;
constexpr float kFastestFall = -24;
constexpr float kScreenMargin = 20;
constexpr int kSlowedDivisor = 3;
constexpr float kKnockBackSpeed = 5;
constexpr float kKnockBackMargin = 80;

void PushBack(HeroMotion& hero) {
  if (hero.facing > 0 && hero.screenX > kKnockBackMargin) {
    hero.vx = -kKnockBackSpeed;
  } else if (hero.facing < 0 && hero.screenX < kScreenWidth - kKnockBackMargin) {
    hero.vx = kKnockBackSpeed;
  }
}

}  // namespace

bool Jump(HeroMotion& hero) {
  if (hero.jumps >= hero.jumpLimit()) return false;
  // The counter is read before it grows: jumps 0 and 1 start at 14, a later one at 11.8.
  hero.vy = hero.jumps < 2 ? kJumpSpeed : kThirdJumpSpeed;
  ++hero.jumps;
  return true;
}

Footing FindFooting(const Solids& solids, HeroMotion& hero) {
  const auto inWallAt = [&](float y) { return InWall(solids, hero, {hero.x, y}); };

  hero.onObject = false;
  hero.inSlowZone = false;
  hero.speedDivisor = 1;
  if (hero.vy > 0 && inWallAt(hero.y + hero.vy)) hero.vy = 0;

  const bool groundBelow = inWallAt(hero.y - kGroundProbe);
  // A rising hero counts as airborne even while the probe still touches the ground; otherwise the
  // first frame of a jump would set vy back to 0.
  if (hero.vy > 0 || !groundBelow) {
    hero.inAir = !inWallAt(hero.y - kAirProbe) && !hero.inSlowZone;
    if (hero.inAir) hero.onObject = true;
    hero.vy = std::max(hero.vy - kGravity, kFastestFall);
    return {};
  }

  if (!hero.onObject && hero.vy == 0) hero.checkpointCandidate = hero.position();
  // Taken before jumps and vy are cleared below, which would make both flags false.
  const Footing footing{.grounded = true, .landed = hero.vy<0, .afterJump = hero.jumps> 0};
  hero.inAir = false;
  hero.jumps = 0;
  hero.vy = 0;
  return footing;
}

bool Walk(HeroMotion& hero, int direction, int mapWidth) {
  if (hero.slowed > 0) {
    --hero.slowed;
    hero.speedDivisor = kSlowedDivisor;
  } else if (hero.robot) {
    hero.speedDivisor = 1;
  }
  if (direction == 0) return false;

  hero.facing = direction;
  const float speed = hero.walkSpeed() / hero.speedDivisor;
  if (direction < 0 && hero.screenX > kScreenMargin) {
    hero.vx = -speed;
    // Left of the centre the map scrolls instead, unless he is so near its left end that there is
    // nothing more to scroll in.
    return hero.screenX > kScreenCentreX || hero.x <= kScreenCentreX;
  }
  if (direction > 0 && hero.screenX < kScreenWidth - kScreenMargin) {
    hero.vx = speed;
    return hero.screenX < kScreenCentreX || hero.x >= mapWidth - kScreenCentreX;
  }
  return false;
}

bool Advance(const Solids& solids, HeroMotion& hero, bool walking, bool acrossScreen) {
  hero.y += hero.vy;
  if (hero.knockBack > kKnockBackEnds) {
    PushBack(hero);
    acrossScreen = true;
  }

  Probe box{hero.x + hero.vx, hero.y};
  const bool blocked = Crashes(solids, hero, walking, box, 0, true);
  // The height that Crashes leaves in the box counts even when the sideways step is blocked.
  hero.y = box.y;
  if (blocked || hero.vx == 0) return false;

  hero.x += hero.vx;
  if (acrossScreen) hero.screenX += hero.vx;
  return true;
}
