/*
 * Holds the single GameManager, made on first use and dropped by forget(), with helpers for
 * chapters, bounded counts and pickups. A pointer from sharedAppContext() dangles after forget(),
 * so fetch it anew.
 */
#include "tank/GameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/base/Report.h"
#include "engine/base/System.h"
#include "tank/scenes/Battlefield.h"
#include "tank/units/Props.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kLuckyDraw = 4;
constexpr float kLeftmostPickup = 230;  // Further left, the side panel would hide it.

std::unique_ptr<GameManager> instance;

}  // namespace

// Stages 1 to 10 give chapter 1 and stage 11 gives 2; the clamp turns 0 into chapter 1 and 60 into
// 5.
int ChapterOf(int stage) { return (std::clamp(stage, 1, kStages) - 1) / kStagesPerChapter + 1; }

int CountFrom(const Value& value, int most, std::string_view file, std::string_view what) {
  const int count = value.asInt();
  const int bounded = std::clamp(count, 0, most);
  if (bounded != count) {
    ReportContent(file, fmt::format("{} is {}, where the game takes 0 to {}", what, count, most));
  }
  return bounded;
}

GameManager::GameManager() : yellow_(kBlack), shit_(kBlack) {}
GameManager::~GameManager() = default;

GameManager* GameManager::sharedAppContext() {
  if (!instance) instance.reset(new GameManager);
  return instance.get();
}

void GameManager::forget() { instance.reset(); }

void GameManager::addProp(Vec2 point) {
  // The odds follow the tiles at the stage's start, not those left: 40 of them mean a draw among
  // 20 numbers.
  if (RandomBelow(candesNum_ / 2) != kLuckyDraw || point.x < kLeftmostPickup) return;
  Props* pickup = Props::createProps(point);
  Battlefield::current()->addChild(pickup, z::kGround);
  propArr_.push_back(pickup);
}

void GameManager::clear() { propArr_.clear(); }

}  // namespace tank
