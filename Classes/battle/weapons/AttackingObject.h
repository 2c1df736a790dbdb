// One attack of the hero's on its way: a swing, a bullet, the flame or an explosion.
#pragma once

#include "battle/OwnedNode.h"
#include "engine/scene/Sprite.h"

enum class AttackType { kFlame = -2, kExplosion = -1, kSwing = 0, kBullet = 1 };

struct AttackingObject {
  OwnedNode<engine::Sprite> sprite;  // Null for swings, explosions and unseen shots.
  AttackType type = AttackType::kBullet;
  float x = 0;  // A bullet's tip, the flame's nozzle.
  float y = 0;
  float width = 0;
  float height = 0;
  float vx = 0;
  float vy = 0;
  int facing = 1;
  float speed = 0;
  float angle = 0;  // Radians above level.
  int damage = 0;
  int countdown = 10;  // Frames left of a swing.
  int life = -1;       // Frames left; -1 for ever.
  int serial = 0;      // A monster is hit once by each, so that one attack hurts it once.
  bool burst = true;   // The cluster launcher's bullet may still break up.
  bool hitsWalls = true;

  engine::Vec2 position() const { return {x, y}; }
};

// A spent casing.
struct Shells {
  OwnedNode<engine::Sprite> sprite;
  float x = 0;
  float y = 0;
  float vx = 0;
  float vy = 0;
  float rotation = 0;
  int life = 0;
};
