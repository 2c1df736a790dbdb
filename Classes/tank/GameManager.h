// What the tank game's scenes share while it runs: a few flags, and the data tables.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/resources/Value.h"
#include "tank/Property.h"

namespace tank {

class Props;

constexpr int kStagesPerChapter = 10;
constexpr int kChapters = 5;
constexpr int kStages = kChapters * kStagesPerChapter;

// From 1; a stage beyond either end counts as the nearest one.
int ChapterOf(int stage);
constexpr bool ClosesChapter(int stage) { return stage % kStagesPerChapter == 0; }

// A count from a data file, held to 0..most. One outside is reported against the file, with
// `what` it counts (such as "stage 3's count"), and the game goes on with the nearest bound.
int CountFrom(const engine::Value& value, int most, std::string_view file, std::string_view what);

class GameManager {
  TANK_PROPERTY(int, Stage, stage_);
  TANK_PROPERTY(int, ShopTag, shopTag_);              // The row that the shop opens on.
  TANK_PROPERTY(int, CountPointNum, countPointNum_);  // Draws of the running placement search.
  TANK_PROPERTY(int, CandesNum, candesNum_);          // Breakable tiles at the stage's start.
  TANK_PROPERTY(bool, IsSoundOn, isSoundOn_);
  TANK_PROPERTY(bool, Isfirstlead, isfirstlead_);  // The tutorial runs.
  TANK_PROPERTY(bool, IsBosslead, isBosslead_);    // The tutorial's boss is out.
  TANK_PROPERTY(bool, IsTankMoving, isTankMoving_);
  TANK_PROPERTY(bool, GameAlreadyWin, gameAlreadyWin_);
  TANK_PROPERTY(bool, IsFromShop, isFromShop_);
  TANK_PROPERTY(engine::Color, Yellow, yellow_);  // Text in popups and speech boxes.
  TANK_PROPERTY(engine::Color, Shit, shit_);      // Text in the shop.
  TANK_PROPERTY(engine::Value, Mission, mission_);
  TANK_PROPERTY(engine::Value, EnemyInfo, enemyInfo_);
  TANK_PROPERTY(engine::Value, MissionMain, missionMain_);
  TANK_PROPERTY(engine::Value, MissionAdditional, missionAdditional_);
  TANK_PROPERTY(engine::Value, BossInfo, bossInfo_);
  TANK_PROPERTY(std::vector<engine::Ref<Props>>, PropArr, propArr_);
  TANK_PROPERTY(engine::Value, Dialog, dialog_);
  TANK_PROPERTY(bool, PreloadFinish, preloadFinish_);
  TANK_PROPERTY(bool, IsKeyBackClicked, isKeyBackClicked_);

 public:
  static GameManager* sharedAppContext();
  // The next call of sharedAppContext() makes a new one.
  static void forget();
  virtual ~GameManager();

  // A broken tile's chance of leaving a pickup at `point`.
  void addProp(engine::Vec2 point);
  // Forgets the pickups.
  void clear();

 private:
  GameManager();
};

inline GameManager& Game() { return *GameManager::sharedAppContext(); }

}  // namespace tank
