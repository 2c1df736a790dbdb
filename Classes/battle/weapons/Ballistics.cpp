/*
 * Turns facings, angles and sizes into muzzle points, velocities and hit areas. Angles are
 * measured up from level whichever way the hero faces; the facing mirrors x alone.
 */
#include "battle/weapons/Ballistics.h"

#include <cmath>

using namespace engine;

Vec2 MuzzlePoint(const HeroMotion& hero, Vec2 muzzle, float angle) {
  return {hero.x + std::cos(angle) * muzzle.x * hero.facing,
          hero.y + muzzle.y + std::sin(angle) * muzzle.x};
}

void SendOff(AttackingObject& bullet, float angle) {
  bullet.angle = angle;
  bullet.vx = bullet.speed * std::cos(angle) * bullet.facing;
  bullet.vy = bullet.speed * std::sin(angle);
  if (!bullet.sprite) return;
  bullet.sprite->setScaleX(bullet.facing);
  bullet.sprite->setRotation(-Degrees(angle) * bullet.facing);
}

Rect Sweep(const AttackingObject& attack, Vec2 from) {
  // An attack 80 wide from x 500 covers 420 to 500 when it faces left.
  return {attack.facing > 0 ? from.x : from.x - attack.width, from.y, attack.width, attack.height};
}
