// A stage's set-up and its frame step.
#include "tank/scenes/GameScene11.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/System.h"
#include "tank/GameManager.h"
#include "tank/SoundManager.h"
#include "tank/scenes/RoadlineTool.h"
#include "tank/ui/ZRToast.h"
#include "tank/units/Armored.h"
#include "tank/units/KVBuild.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTank.h"
#include "tank/units/KVTankBoss.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kCountdownDelay = 0.064f;
constexpr float kReinforcementInterval = 0.1f;
constexpr float kClearedToastSeconds = 1;
constexpr Music kBattleMusic[] = {kBattleMusicA, kBattleMusicB, kBattleMusicC};

}  // namespace

// The order matters. The map comes first because its tiles are counted and its points place the
// units; loadMission() then fills entry_, which loadEnemy(), playBGM() and addEnemy() read; and
// the player must exist before the first step drives it.
bool GameScene11::init() {
  Game().setIsfirstlead(false);
  Game().setGameAlreadyWin(false);
  Game().setIsFromShop(false);
  stage_ = Game().getStage();

  map_ = Tiled::create();
  addChild(map_, z::kGround);
  Game().setCandesNum(static_cast<int>(breakableTiles().size()));

  loadMission();
  loadEnemy();
  initCompones();
  playBGM();
  addSteering();

  player_ = KVTank::createTank(true);
  player_->setPosition(map_->tankPoint());
  addChild(player_, z::kTanks);
  // The first wave. Later tanks come through updateEnemy() as places fall vacant.
  addEnemy(entry_.retainnum);
  dataRemind();

  scheduleOnce(&GameScene11::open, kCountdownDelay);
  // These timers start now, but open() soon halts them, and they run on when openNext() ends the
  // countdown.
  schedule(&GameScene11::myUpdate, kEveryStep);
  schedule(&GameScene11::updateEnemy, kReinforcementInterval);
  return true;
}

// Sets up one special unit at most: the first of convoy, nest and boss that matches wins, and a
// stage with none of them has ordinary tanks alone.
void GameScene11::loadMission() {
  entry_ = StageEntry::of(stage_);
  const Value& row = entry_.row;
  if (entry_.hasConvoy()) {
    convoy_ = Armored::createArmored();
    convoy_->init(row["demage"].asFloat(), row["speed"].asFloat());
    addChild(convoy_, z::kTanks);
    RoadlineTool(*this, *map()).RoadLineEffect();
  } else if (entry_.hasNest()) {
    nest_ = KVBuild::createBuild();
    nest_->init(row["hp"].asFloat(), row["defense"].asFloat());
    nest_->setPosition(map_->nestPoint());
    addChild(nest_, z::kTanks);
  } else if (entry_.hasBoss()) {
    const int number = row["boss"].asInt();
    // Bosses are numbered from 1 but stored from 0, so boss 3 is entry 2.
    const Value& bossEntry = Game().getBossInfo()[number - 1];
    bossMoney_ = bossEntry["money"].asInt();
    boss_ = KVTankBoss::createTankBoss();
    boss_->init(EnemyModel::forBoss(bossEntry, number), map_->bossPoint());
    addChild(boss_, z::kBigTanks);
  }
}

// Draws one of the row's enemy columns at random and builds all the stage's models from that one
// entry. With a category of 3, the draw of 0 to 2 gives the keys enemy1 to enemy3. spawned_ later
// walks through these models in order.
void GameScene11::loadEnemy() {
  const int kind = entry_.row[fmt::format("enemy{}", RandomBelow(entry_.category) + 1)].asInt();
  enemyModels_ = KVTankBase::getArrTankModel(entry_.count, stage_, Game().getEnemyInfo()[kind - 1]);
  remaining_ = static_cast<int>(enemyModels_.size());
}

void GameScene11::playBGM() {
  StopMusic();
  Play(entry_.hasBoss() ? kBossMusic : kBattleMusic[RandomBelow(std::size(kBattleMusic))]);
}

// Tops the field up to retainnum without passing the stage's count. With a retainnum of 5, 3 tanks
// on the field and 19 of 20 spawned, there are 2 vacancies but only 1 tank left, so one comes.
void GameScene11::updateEnemy() {
  if (getPlaneAttackJustCasted()) return;
  const int vacancies = entry_.retainnum - static_cast<int>(enemies().size());
  addEnemy(std::min(vacancies, entry_.count - spawned_));
}

// All or nothing: a request for more than are left adds no tank, which keeps spawned_ within
// count. Zero or less adds none either.
void GameScene11::addEnemy(int count) {
  if (count > entry_.count - spawned_) return;
  for (int i = 0; i < count; ++i) {
    KVEnemyTank* enemy = KVEnemyTank::createEnemyTank();
    enemy->init(enemyModels_[spawned_++]);
    addEnemyTank(enemy, z::kTanks);
  }
}

// The player moves first, so that the aim line and the enemies work from where it stands in this
// step.
void GameScene11::myUpdate() {
  const Vec2 playerPoint = drivePlayer();
  autoAim(playerPoint);
  moveEnemies(playerPoint);
  announceClearedObstacles();
  watchPortal();
}

// dragAngle keeps its value from the last finger move, so under drag control a finger that rests
// still goes on driving the tank the same way.
Vec2 GameScene11::drivePlayer() {
  if (!Game().getIsTankMoving()) return player_->position();
  return player_->move(controls_.type == kDragControl ? controls_.dragAngle
                                                      : joystick()->getMrad());
}

void GameScene11::autoAim(Vec2 from) {
  display_.aimLine->setVisible(false);
  const bool atEnemy = !enemies().empty();
  Node* target = atEnemy ? static_cast<Node*>(nearestEnemy()) : nearestBreakableTile();
  if (!target || player_->isDestroyed()) return;
  aimTarget_ = target;
  // When the target is an enemy, both kinds of tile count as being in the way. When it is a
  // breakable tile, only solid ones do, or the target would block its own line.
  display_.aimLine->show(from, target->position(), [this, atEnemy](Vec2 dot) {
    return TileAt(solidTiles(), dot) || (atEnemy && TileAt(breakableTiles(), dot));
  });
}

// With a convoy on the field the ordinary tanks are sent after it, while the boss goes for the
// player either way.
void GameScene11::moveEnemies(Vec2 playerPoint) {
  const Vec2 prey = convoy() ? convoy()->position() : playerPoint;
  for (KVEnemyTank* enemy : enemies()) enemy->move(prey);
  if (boss()) boss()->move(playerPoint);
}

void GameScene11::announceClearedObstacles() {
  // The exchange tests and sets the flag in one go. It is reached only once the tiles are gone, so
  // the toast appears once in a stage.
  if (!breakableTiles().empty() || std::exchange(display_.toldObstaclesCleared, true)) return;
  addChild(ZRToast::create("所有的障碍物都被清除了", kToastFontSize, kClearedToastSeconds));
}

}  // namespace tank
