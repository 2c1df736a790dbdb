// One stage, from its countdown to its win or loss.
#pragma once

#include <cstdint>
#include <optional>

#include "tank/Missions.h"
#include "tank/Property.h"
#include "tank/scenes/Battlefield.h"
#include "tank/ui/AimLine.h"
#include "tank/ui/TheAlert.h"
#include "tank/ui/Timer.h"
#include "tank/ui/TouchLayer.h"
#include "tank/units/EnemyModel.h"

namespace tank {

class GameScene11 : public Battlefield {
  // No reinforcements come while the dust of an air strike settles.
  TANK_PROPERTY(bool, PlaneAttackJustCasted, planeAttackJustCasted_);

 public:
  enum Operation { kPause, kResume };
  enum class Outcome { kOpen, kWon, kLost };

  // Of the game's current stage.
  static engine::Scene* scene() { return SceneWith(create()); }
  static GameScene11* create() { return engine::MakeAndInit<GameScene11>(); }
  // Null in the tutorial and outside a battle.
  static GameScene11* sharedGameScene11() { return dynamic_cast<GameScene11*>(current()); }
  bool init();

  const StageEntry& entry() const { return entry_; }
  int bossMoney() const { return bossMoney_; }
  // Ordinary tanks still to destroy, less one once the boss has fallen.
  int remaining() const { return remaining_; }
  Timer* clock() const { return display_.clock; }
  int gold() const { return gold_; }
  Outcome outcome() const { return outcome_; }
  const std::vector<bool>& missionResults() const { return missionResults_; }
  bool isUnderWay() const override;

  int controlType() const { return controls_.type; }
  void setControlType(int type);
  engine::Sprite* fireButton() const { return controls_.fireButton; }
  engine::MenuItem* pauseButton() const { return controls_.pauseButton; }

  void addGold(int amount);
  void showStocks();
  // An enemy or the boss is gone.
  void updateRemainder();
  void destoryBoss(bool openPortal);
  // The player's tank is destroyed.
  void delayGameLost();

  // Halts or resumes the timers and actions of everything that is on the field now.
  void operateAllSchedulerAndActions(Operation operation);

  void myTouchDelegateBegan(engine::Touches touches) override;
  void myTouchDelegateMove(engine::Touches touches) override;
  void myTouchDelegateEnded(engine::Touches touches) override;

 private:
  struct Controls {
    int type = 0;
    int joystickFinger = 0;
    std::int64_t dragStart = 0;  // Milliseconds of the wall clock.
    float dragAngle = 0;
    bool missionCardOpen = false;
    engine::Ref<TouchLayer> touchLayer;
    engine::Ref<engine::Menu> buttons;
    engine::Ref<engine::MenuItem> pauseButton;
    engine::Ref<engine::Sprite> fireButton;
    engine::Ref<engine::Sprite> starIcon;
  };
  struct Display {
    engine::Ref<engine::GlyphLabel> gold;
    engine::Ref<engine::GlyphLabel> remaining;
    engine::Ref<Timer> clock;
    engine::Ref<AimLine> aimLine;
    bool toldObstaclesCleared = false;
  };

  // GameScene11.cpp: the set-up and the frame step.
  void loadMission();
  void loadEnemy();
  void playBGM();
  void updateEnemy();
  void addEnemy(int count);
  void myUpdate();
  engine::Vec2 drivePlayer();
  void autoAim(engine::Vec2 from);
  void moveEnemies(engine::Vec2 playerPoint);
  void announceClearedObstacles();

  // GameScene11Display.cpp
  void dataRemind();
  void showRemaining();
  void open();
  void openNext();

  // GameScene11Controls.cpp
  void initCompones();
  void addSteering();
  void setControlsEnabled(bool enabled);
  void newPause();
  void skillPlane() override;
  void skillTank() override;
  void updeteOver1() { ally_.unblock(); }
  // Spends one of the stock, or else opens the exchange for it.
  bool spend(const Setting<int>& stock, TheAlert::Kind exchange);
  void openMissionCard();
  void closeMissionCard();
  void stopSteeringBy(int finger);
  void fireOnRelease(const engine::Touch& touch);

  // GameScene11Outcome.cpp
  static void operateAllSchedulerAndActions(engine::Node* node, Operation operation);
  TheAlert* pauseUnder(TheAlert::Kind popup, int order, int tag = engine::kNoTag);
  void watchPortal();
  MissionTools judge();
  void gameWin();
  void gameLost();

  int stage_ = 0;
  StageEntry entry_;
  EnemyModels enemyModels_;
  int spawned_ = 0;
  int remaining_ = 0;
  int bossMoney_ = 0;
  int gold_ = 0;  // Reaches the store only with a win.
  bool airStrikeUsed_ = false;
  bool started_ = false;
  bool paused_ = false;
  engine::Weak<TheAlert> popup_;
  Outcome outcome_ = Outcome::kOpen;
  std::vector<bool> missionResults_;
  Controls controls_;
  Display display_;
};

}  // namespace tank
