// One enemy on the map.
#pragma once

#include <array>

#include "battle/OwnedNode.h"
#include "battle/monsters/MonsterKind.h"
#include "engine/armature/Armature.h"
#include "engine/scene/ProgressTimer.h"

// What hurt a monster: it decides the death and what the kill counts for.
enum class AttackKind { kBlade, kShot, kBlast };

struct MonsterInfomation {
  static constexpr int kCorpseFrames = 100;
  static constexpr int kBursts = -1;  // As `deathTimer`: no corpse, it flies apart.
  static constexpr int kPartCount = 3;

  const MonsterStats& stats() const { return StatsOf(kind); }
  engine::Vec2 position() const { return {x, y}; }
  engine::Rect box() const { return {x - width / 2, y, width, height}; }
  bool isInRock() const { return kind == kRockZombie && buried; }
  // Whether attacks test it at all. They hurt it only while it is also `hittable`.
  bool isTarget() const { return alive && !isInRock(); }
  // kNoAnimation for the kinds that do not flinch.
  int hitAnimation() const { return revived ? second_life::kHit : stats().animations.hit; }

  OwnedNode<engine::Sprite> rockSprite;
  OwnedNode<engine::Sprite> crackSprite;
  OwnedNode<engine::Sprite> hpBar;  // Null for bosses, and after death.
  engine::Ref<engine::ProgressTimer> hpBarFill;
  OwnedNode<engine::Sprite> burnSprite;
  // The armatures are registered with the hero display, which also takes them off the map.
  engine::Ref<engine::Armature> armature;  // Null while in a falling rock.
  std::array<engine::Ref<engine::Armature>, kPartCount> parts;

  MonsterKind kind = kShambler;
  float homeX = 0;
  float homeY = 0;
  float x = 0;  // Its middle,
  float y = 0;  // and its feet.
  float width = 0;
  float height = 0;
  float vx = 0;
  float vy = 0;
  int hp = 0;
  int maxHp = 0;
  int action = 4;
  int facing = -1;
  int homing = 0;  // The way home, while it is going there.
  int hpBarTimer = 0;

  bool alive = true;
  bool staggerable = true;
  bool secondLife = false;
  bool reviving = false;
  bool revived = false;
  bool buried = false;
  int rockTimer = 100;
  int deathTimer = kCorpseFrames;
  int appearDelay = 20;
  int attackCycle = 0;  // 0 ready; below 0 striking; above 0 resting.
  int stunTimer = 0;

  // Each boss and special kind gives these their names in its own file.
  std::array<int, 6> timers{1};
  int aux = 0;
  std::array<int, kPartCount> partHp{};
  int bossState = 0;

  int idleSoundTimer = 0;
  int soundId = -1;
  int lastHitSerial = -1;
  bool armed = false;
  bool burned = false;
  int burrowed = 0;
  bool hittable = true;
  std::array<bool, kPartCount> partAlive{true, true, true};
};
