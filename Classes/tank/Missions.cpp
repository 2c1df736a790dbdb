/*
 * Reads stage entries from the tables that GameManager holds, judges the conditions of a won
 * battle and writes a win to the save. MissionTools compares the facts given to its constructor,
 * but asks the running battle about tiles and enemies left. Stages, mission types and mission
 * codes count from 1, hence the step down by one at each table lookup.
 */
#include "tank/Missions.h"

#include <fmt/format.h>

#include <algorithm>

#include "tank/GameManager.h"
#include "tank/Settings.h"
#include "tank/scenes/GameScene11.h"

using namespace engine;

namespace tank {

StageEntry StageEntry::of(int stage) {
  const Value& row = Game().getMission()[stage - 1];
  return {.row = row,
          .category = row["category"].asInt(),
          .count = CountFrom(row["count"], kMostEnemies, "Mission.plist",
                             fmt::format("stage {}'s count", stage)),
          .retainnum = row["retainnum"].asInt(),
          .missiontype = row["missiontype"].asInt(),
          .money = row["money"].asInt(),
          .missions = {row["mission1"].asInt(), row["mission2"].asInt(), row["mission3"].asInt()}};
}

bool StageEntry::asksFor(MissionCode code) const { return std::ranges::count(missions, code) > 0; }

const std::string& StageEntry::goalText() const {
  return Game().getMissionMain()[missiontype - 1]["describe"].asString();
}

std::string StageEntry::missionLine(int index) const {
  const Value& condition = Game().getMissionAdditional()[missions[index] - 1];
  return fmt::format("{}.{}", index + 1, condition["describe"].asString());
}

MissionTools::MissionTools(float seconds, bool nestAlive, float playerHp, float convoyHp,
                           bool airStrikeUsed)
    : seconds_(seconds),
      nestAlive_(nestAlive),
      playerHp_(playerHp),
      convoyHp_(convoyHp),
      airStrikeUsed_(airStrikeUsed) {}

bool MissionTools::completeMission(int code) const {
  const GameScene11* battle = GameScene11::sharedGameScene11();
  // A time limit includes its last second, while health must exceed its share: 60 seconds passes,
  // exactly 0.6 does not.
  switch (code) {
    case kWithin80Seconds: return seconds_ <= 80;
    case kWithin70Seconds: return seconds_ <= 70;
    case kWithin60Seconds: return seconds_ <= 60;
    case kConvoySurvives: return convoyHp_ > 0;
    case kNestDestroyed: return !nestAlive_;
    case kAlways: return true;
    case kHealthAbove40: return playerHp_ > 0.4f;
    case kHealthAbove50: return playerHp_ > 0.5f;
    case kHealthAbove60: return playerHp_ > 0.6f;
    case kConvoyAbove30: return convoyHp_ > 0.3f;
    case kConvoyAbove40: return convoyHp_ > 0.4f;
    case kConvoyAbove50: return convoyHp_ > 0.5f;
    case kAirStrikeUsed: return airStrikeUsed_;
    // Without a running battle this condition and the next count as not met.
    case kObstaclesCleared: return battle && battle->breakableTiles().empty();
    // The counter starts at the number of ordinary tanks, and the boss takes one more off it.
    case kNobodyLeft: return battle && battle->remaining() == -1;
    default: return false;
  }
}

bool RecordWin(int stage, int missionsMet, int gold) {
  // A win is worth one star even when no condition was met.
  const int stars = std::max(missionsMet, 1);
  // Read before the new stars are saved, since the gain added to the total at the end is measured
  // against it.
  const int best = std::clamp(saved::StarsOfStage(stage).get(), 0, kMostStars);
  if (stars >= best) saved::StarsOfStage(stage).set(stars);

  // Progress only moves forward: with stage 7 reached, winning 7 opens 8, and winning 3 again
  // changes nothing.
  if (stage != kStages && saved::kReachedStage.getOr(0) <= stage) {
    saved::kReachedStage.set(stage + 1);
  }

  // The received mark keeps a replay of stage 10 from bringing a second air strike.
  const bool present = ClosesChapter(stage) && saved::PresentReceived(stage).get() == 0;
  if (present) {
    saved::kAirStrikes.add(1);
    saved::PresentReceived(stage).set(1);
  }

  // The gold is the whole new balance, as it replaces the saved one. Stars are added by
  // improvement: 3 after a best of 2 adds 1.
  saved::kMoney.set(gold);
  saved::kStars.add(std::max(stars - best, 0));
  return present;
}

}  // namespace tank
