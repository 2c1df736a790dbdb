// Something that a monster threw, dropped or shot, or a piece of a monster that burst.
#pragma once

#include "battle/OwnedNode.h"
#include "engine/scene/Sprite.h"

// Who made a projectile, which decides how it flies.
enum class Thrower {
  kBodyPiece = -1,
  kKnife = 1,
  kBomb = 6,
  kHydraDrop = 8,
  kGunnerBullet = 10,
  kLeaperBall = 12,
  kEruption = 13,
  kBossBullet = 14,
};

struct Chopper {
  engine::Vec2 position() const { return {x, y}; }

  OwnedNode<engine::Sprite> sprite;
  Thrower thrower = Thrower::kBodyPiece;
  float x = 0;
  float y = 0;
  float vx = 0;
  float vy = 0;
  float gravity = 0;
  float width = 0;
  float height = 0;
  float rotation = 0;
  int damage = 0;  // For a body piece, its spin.
  int state = 16;  // Frames until the launch, then its age as a negative number.
  int blastFrames = 0;
  int facing = 1;
  bool armed = false;
  bool exploding = false;  // For an eruption: it has not hit yet.
  bool landed = false;
};
