// A stage's entry in the mission table, the conditions that earn its stars, and what a win saves.
#pragma once

#include <array>
#include <string>

#include "engine/resources/Value.h"

namespace tank {

enum MissionType { kClearTheField = 1, kBossFight = 5 };

enum MissionCode {
  kWithin80Seconds = 1,
  kWithin70Seconds,
  kWithin60Seconds,
  kConvoySurvives,  // As the second mission, it also puts the convoy on the map.
  kNestDestroyed,   // Likewise the nest.
  kAlways,
  kHealthAbove40,
  kHealthAbove50,
  kHealthAbove60,
  kConvoyAbove30,
  kConvoyAbove40,
  kConvoyAbove50,
  kAirStrikeUsed,
  kObstaclesCleared,
  kNobodyLeft,
};

constexpr int kMissionsPerStage = 3;
// Enemy tanks in a stage at most, so that the display's count of them keeps to two digits.
constexpr int kMostEnemies = 99;

struct StageEntry {
  // From the loaded mission table.
  static StageEntry of(int stage);

  bool hasConvoy() const { return missions[1] == kConvoySurvives; }
  bool hasNest() const { return missions[1] == kNestDestroyed; }
  bool hasBoss() const { return missiontype == kBossFight; }
  bool asksFor(MissionCode code) const;

  const std::string& goalText() const;
  // "2.Destroy the enemy nest", for an index from 0.
  std::string missionLine(int index) const;

  engine::Value row;
  int category = 0;   // Enemy kinds on offer, of which a battle draws one.
  int count = 0;      // Enemy tanks in all.
  int retainnum = 0;  // Enemy tanks on the field at a time.
  int missiontype = 0;
  int money = 0;  // What a destroyed tank may pay.
  std::array<int, kMissionsPerStage> missions{};
};

// The facts of a won battle. Health is a share, 1 when whole; a stage without a convoy gives it 0.
class MissionTools {
 public:
  MissionTools(float seconds, bool nestAlive, float playerHp, float convoyHp, bool airStrikeUsed);

  bool completeMission(int code) const;

 private:
  float seconds_;
  bool nestAlive_;
  float playerHp_;
  float convoyHp_;
  bool airStrikeUsed_;
};

// Saves a win's stars, the next stage's opening and the gold. True when it brought a present.
bool RecordWin(int stage, int missionsMet, int gold);

}  // namespace tank
