// A level's three star conditions, and how a battle meets them.
#pragma once

#include <array>

enum class StarCode {
  kNone = 0,
  kInTime = 1,
  kFewHeals = 2,
  kKills = 3,
  kFinish = 4,
  kCoins = 5,
  kEscortHealth = 6,
  kBladeKills = 7,
};

struct StarCondition {
  StarCode code = StarCode::kNone;
  int target = 0;  // Heals, kills and coins count it down.
  int extra = 0;   // For kills, the monster kind + 1; 0 for any kind.
  bool met = false;
};

class Stars {
 public:
  Stars() = default;
  explicit Stars(int level);

  void countHeal();
  void countKill(int monsterKind, bool byBlade);
  void countCoins(int coins);
  // Judges the conditions that only the win decides.
  void finish(int seconds, int escortHealth);

  // In the order of the result board's rows.
  const std::array<StarCondition, 3>& conditions() const { return conditions_; }
  int earned() const;

 private:
  StarCondition* find(StarCode code);

  std::array<StarCondition, 3> conditions_;
};
