// The numbers and pictures that a computer-driven tank is built from.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resources/Value.h"
#include "tank/Property.h"

namespace tank {

enum EnemyKind { kRoamer = 1, kSentry, kTurret, kHunter };

struct Strength {
  float attack = 0;
  float defense = 0;
  float hp = 0;
};

// Enemies grow with the stage, faster from the third chapter on. Hunters never do.
Strength EnemyStrength(int kind, int stage);

struct Handling {
  float speed = 0;
  float bulletTime = 0;
  float bulletSpeed = 0;
  int bullet = 0;
};

class EnemyModel : public engine::Object {
  TANK_PROPERTY(int, Eid, eid_);  // A boss's number.
  TANK_PROPERTY(float, Attack, attack_);
  TANK_PROPERTY(float, Defense, defense_);
  TANK_PROPERTY(float, Hp, hp_);
  TANK_PROPERTY(float, Speed, speed_);
  TANK_PROPERTY(float, BulletTime, bulletTime_);
  TANK_PROPERTY(float, BulletSpeed, bulletSpeed_);
  TANK_PROPERTY(int, Ai, ai_);  // An EnemyKind.
  TANK_PROPERTY(std::string, Head, head_);
  TANK_PROPERTY(std::string, Body, body_);
  TANK_PROPERTY(std::string, Chain1, chain1_);
  TANK_PROPERTY(std::string, Chain2, chain2_);
  TANK_PROPERTY(int, Bullet, bullet_);

 public:
  static EnemyModel* create(Strength strength, Handling handling);
  // From an entry of the enemy table, and of the boss table.
  static EnemyModel* forEnemy(const engine::Value& entry, int stage);
  static EnemyModel* forBoss(const engine::Value& entry, int number);
};

using EnemyModels = std::vector<engine::Ref<EnemyModel>>;

}  // namespace tank
