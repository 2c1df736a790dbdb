/*
 * Turns an entry of the enemy or boss table into an EnemyModel, which a tank later reads in its
 * init. An ordinary enemy's strength is worked out from its kind and the stage, while a boss's
 * stands in its entry. Both ways meet in create, with HandlingOf supplying speed and firing.
 */
#include "tank/units/EnemyModel.h"

#include <algorithm>

#include "tank/GameManager.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kBands = 4;
constexpr int kGrowingKinds = 3;
using Slopes = float[kBands * kGrowingKinds];

// Growth per stage: a row for each band of stages, in the order turret, sentry, roamer.
constexpr Slopes g_attackFactor = {0.6f, 0.8f, 0.8f,  //
                                   2.0f, 2.8f, 2.5f,  //
                                   4.2f, 4.5f, 4.5f,  //
                                   6.0f, 6.0f, 6.0f};
constexpr Slopes g_defenceFactor = {0.3f, 0.3f, 0.3f,  //
                                    0.3f, 0.3f, 0.2f,  //
                                    0.5f, 0.4f, 0.3f,  //
                                    0.5f, 0.4f, 0.3f};
constexpr Slopes g_hpFactor = {0.5f, 0.4f, 0.5f,  //
                               0.5f, 0.4f, 0.5f,  //
                               0.6f, 0.6f, 0.4f,  //
                               0.6f, 0.6f, 0.4f};
// Band i climbs from the stage at i to the stage at i + 1.
constexpr int kBandEdges[kBands + 1] = {1, 20, 30, 40, 50};

// Rows run roamer, sentry, turret, the reverse of the columns in the slope tables, so the two need
// different indexing.
constexpr Strength kAtStageOne[kGrowingKinds] = {{5, 5, 10}, {6, 6, 8}, {4, 6, 10}};
constexpr Strength kUngrown{5, 5, 10};
constexpr int kBossShellOffset = 5;

// Adds up the climb through each band; the clamp makes a band not yet reached count 0 and a
// finished one its full width. A turret's attack at stage 35 is 4 + 19 × 0.6 + 10 × 2 + 5 × 4.2 =
// 56.4.
float Grown(float value, const Slopes& slopes, int kind, int stage) {
  for (int band = 0; band < kBands; ++band) {
    const int climbed =
        std::clamp(stage, kBandEdges[band], kBandEdges[band + 1]) - kBandEdges[band];
    value += slopes[band * kGrowingKinds + (kTurret - kind)] * static_cast<float>(climbed);
  }
  return value;
}

Handling HandlingOf(const Value& entry, int bullet) {
  return {entry["speed"].asFloat(), entry["bullettime"].asFloat(), entry["bulletspeed"].asFloat(),
          bullet};
}

}  // namespace

Strength EnemyStrength(int kind, int stage) {
  // Guards both table lookups: hunters, unknown kinds and stages out of range get the fixed
  // strength.
  if (kind < kRoamer || kind > kTurret || stage < 1 || stage > kStages) return kUngrown;
  const Strength& base = kAtStageOne[kind - kRoamer];
  return {Grown(base.attack, g_attackFactor, kind, stage),
          Grown(base.defense, g_defenceFactor, kind, stage),
          Grown(base.hp, g_hpFactor, kind, stage)};
}

EnemyModel* EnemyModel::create(Strength strength, Handling handling) {
  auto* model = Make<EnemyModel>();
  model->setAttack(strength.attack);
  model->setDefense(strength.defense);
  model->setHp(strength.hp);
  model->setSpeed(handling.speed);
  model->setBulletTime(handling.bulletTime);
  model->setBulletSpeed(handling.bulletSpeed);
  model->setBullet(handling.bullet);
  return model;
}

EnemyModel* EnemyModel::forEnemy(const Value& entry, int stage) {
  const int kind = entry["ai"].asInt();
  EnemyModel* model =
      create(EnemyStrength(kind, stage), HandlingOf(entry, entry["bullettype"].asInt()));
  model->setAi(kind);
  model->setHead(entry["canon"].asString());
  model->setBody(entry["armor"].asString());
  model->setChain1(entry["trackwheel"].asString());
  model->setChain2(entry["trackwhee2"].asString());
  return model;
}

EnemyModel* EnemyModel::forBoss(const Value& entry, int number) {
  // The shell kind follows from the boss's number instead of a column: boss 2 fires kind 7.
  EnemyModel* model =
      create({entry["attack"].asFloat(), entry["defense"].asFloat(), entry["hp"].asFloat()},
             HandlingOf(entry, number + kBossShellOffset));
  model->setEid(number);
  return model;
}

}  // namespace tank
