// How a stage halts, and how it ends: once, in a win or in a loss.
#include <algorithm>

#include "tank/SoundManager.h"
#include "tank/scenes/GameScene11.h"
#include "tank/units/Armored.h"
#include "tank/units/KVBuild.h"
#include "tank/units/KVTank.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kLossDelay = 1.2f;

}  // namespace

void GameScene11::operateAllSchedulerAndActions(Node* node, Operation operation) {
  if (operation == kPause) {
    node->pause();
  } else {
    node->resume();
  }
  for (Node* child : node->children()) operateAllSchedulerAndActions(child, operation);
}

void GameScene11::operateAllSchedulerAndActions(Operation operation) {
  paused_ = operation == kPause;
  operateAllSchedulerAndActions(this, operation);
}

TheAlert* GameScene11::pauseUnder(TheAlert::Kind kind, int order, int tag) {
  // A popup that is still on its way out would freeze there, and go on swallowing touches.
  if (popup_) popup_->removeFromParent();
  operateAllSchedulerAndActions(kPause);
  popup_ = TheAlert::create(kind);
  addChild(popup_, order, tag);
  return popup_;
}

bool GameScene11::isUnderWay() const { return started_ && !(popup_ && popup_->isOnStage()); }

void GameScene11::destoryBoss(bool openPortal) {
  if (openPortal) placePortal(map_->endPoint());
}

void GameScene11::watchPortal() {
  if (entry_.missiontype == kClearTheField && remaining_ <= 0 && !portal()) {
    placePortal(map_->endPoint());
  }
  if (outcome_ == Outcome::kOpen && playerIsInPortal()) gameWin();
}

// Asking the nest whether it stands is a hit on it, so a nest about to fall may yet count. A
// fallen one is hit no more, nor heard to fall again.
MissionTools GameScene11::judge() {
  const bool nestAlive = nest() && nest_->isAlive(player_->attack());
  return MissionTools(static_cast<float>(clock()->getTotalSecond()), nestAlive,
                      player_->getPercentBlood(), convoy_ ? convoy_->share() : 0, airStrikeUsed_);
}

void GameScene11::gameWin() {
  outcome_ = Outcome::kWon;
  StopMusic();
  Play(kVictorySound);
  for (int code : entry_.missions) missionResults_.push_back(judge().completeMission(code));
  const int met =
      static_cast<int>(std::count(missionResults_.begin(), missionResults_.end(), true));
  const bool present = RecordWin(stage_, met, gold_);
  pauseUnder(present ? TheAlert::kGift : TheAlert::kWon, z::kPopup, tag::kWonPopup);
}

void GameScene11::delayGameLost() {
  if (outcome_ != Outcome::kOpen) return;
  outcome_ = Outcome::kLost;
  scheduleOnce(&GameScene11::gameLost, kLossDelay);
}

void GameScene11::gameLost() {
  StopMusic();
  Play(kDefeatSound);
  pauseUnder(TheAlert::kLost, z::kLostPopup, tag::kLostPopup);
}

}  // namespace tank
