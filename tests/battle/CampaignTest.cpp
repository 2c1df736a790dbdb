// The shipped maps, as the game reads them, against the rules that they must fit.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>

#include "battle/Level.h"
#include "battle/flow/Stars.h"
#include "battle/map/CFrontground.h"
#include "battle/monsters/MonsterKind.h"
#include "tools/playtest/Session.h"

namespace {

// What all the segments of a level hold together.
struct Census {
  // Count() adds the widths, objects, keys and monsters of the segments together, but keeps only
  // the last end floor and the last boss floor that it finds.
  int width = 0;
  std::multiset<ObjectKind> objects;
  std::set<int> keys;
  std::multiset<int> monsters;  // By kind; an endless spawn point counts as many.
  std::optional<float> bossFloor;
  float endFloor = 0;
  // Starts at the largest value, so that the first segment's count replaces it in std::min.
  std::size_t fewestLayers =
      std::numeric_limits<std::size_t>::max();  // Of tiles, in any one segment.
};

// Stands in for a spawn point without a limit, so that the kill and coin checks can treat it as a
// large finite number.
constexpr int kEndless = 100;

// Adds the segment now loaded in the map to the census. Segments must come in their playing order,
// since endFloor has to be left with the value of the last one.
void Count(const CFrontground& map, bool escort, Census& census) {
  census.width += map.GetMapNums() * kScreenWidth;
  census.fewestLayers = std::min(census.fewestLayers, map.GetTileMap()->layers().size());
  for (const MapObject& object : map.GetMapObjects()) {
    census.objects.insert(object.kind);
    if (object.kind == ObjectKind::kKey) census.keys.insert(object.type);
  }
  for (const engine::Value& point : map.m_MonsterGroup) {
    const int kind = map.SpawnKind(point);
    // With num 3 an ordinary level counts 4 monsters and an escort 3. A negative num counts as
    // kEndless where z is 0, and as nothing elsewhere.
    const int num = point["num"].asInt();
    // A gate's reserves are no use to a player in a hurry.
    const int count = num >= 0 ? num + !escort : point["z"].asInt() == 0 ? kEndless : 0;
    for (int i = 0; i < count; ++i) census.monsters.insert(kind);
    // Stays empty in a level without a boss, and an empty optional equals no height.
    if (IsBoss(MonsterKind(kind))) census.bossFloor = point["y"].asFloat();
  }
  // Reset for each segment, or a higher floor from an earlier one would survive the std::max
  // below.
  census.endFloor = 0;
  for (const engine::Rect& solid : map.GetCrashRectArray()) {
    // Only solids that reach the segment's right edge can be the ground on which it ends; the
    // highest top among them wins.
    if (solid.right() < map.GetMapNums() * kScreenWidth) continue;
    census.endFloor = std::max(census.endFloor, solid.y + solid.height);
  }
}

// Reuses one map object and loads each segment into it in turn. Without segments the census keeps
// its starting values.
Census CensusOf(int level) {
  Census census;
  const engine::Ref<CFrontground> map = CFrontground::Create(level);
  for (int segment = 0; segment < levels::SegmentCount(level); ++segment) {
    map->ChangeMap(fmt::format("Tile/{}_{}.tmx", level, segment));
    Count(*map, levels::Mode(level) == GameMode::kEscort, census);
  }
  return census;
}

class Campaign : public testing::Test {
  // GoogleTest builds a new fixture for each test, so each runs within a session of its own.
  playtest::Session session_;
};

TEST_F(Campaign, EveryLevelFitsItsMode) {
  const std::map<int, MonsterKind> bosses = {
      {5, kChargerBoss},  {11, kHydraBoss},   {17, kLeaperBoss}, {23, kSweeperBoss},
      {30, kLaserBoss},   {55, kChargerBoss}, {56, kHydraBoss},  {57, kLeaperBoss},
      {58, kSweeperBoss}, {59, kCarrierBoss}, {60, kLaserBoss}};
  const std::map<int, std::size_t> keyCounts = {{49, 5}, {50, 7}, {51, 7}, {52, 3}, {53, 3}};
  std::set<ObjectKind> objectKinds;
  std::set<int> monsterKinds;

  for (int level = 0; level <= levels::kLast; ++level) {
    // A number without a map would fail the checks below, as its census is empty.
    if (levels::SegmentCount(level) == 0) continue;
    SCOPED_TRACE(fmt::format("level {}", level));
    const Census census = CensusOf(level);
    objectKinds.insert(census.objects.begin(), census.objects.end());
    monsterKinds.insert(census.monsters.begin(), census.monsters.end());

    const GameMode mode = levels::Mode(level);
    // The smallest count over the segments is tested, so one segment short of layers fails the
    // whole level.
    EXPECT_GE(census.fewestLayers, mode == GameMode::kHidden ? 8u : 4u);
    if (mode == GameMode::kEscort) {
      EXPECT_EQ(census.endFloor, levels::EscortHeight(level));
      EXPECT_EQ(census.width, 2 * kScreenWidth);
    }
    if (bosses.contains(level) || mode == GameMode::kHidden) {
      // Level 55 expects 120 and level 56 expects 110. The ground where the last segment ends and
      // the boss's spawn point must both lie at this height.
      const float crateGround = level == 30 ? 3460 : level == 54 ? 100 : level >= 56 ? 110 : 120;
      EXPECT_EQ(census.endFloor, crateGround);
      EXPECT_EQ(census.bossFloor, crateGround);
      // A hidden level may be missing from the table, so the first test must come before at(),
      // which throws for an unknown key.
      EXPECT_TRUE(!bosses.contains(level) || census.monsters.contains(bosses.at(level)));
    }
    const std::size_t keys = keyCounts.contains(level) ? keyCounts.at(level) : 0;
    // Keys are held by type in a set, so two of the same type count once.
    EXPECT_EQ(census.keys.size(), keys);
    EXPECT_EQ(census.objects.contains(ObjectKind::kDoor), keys > 0);
    EXPECT_EQ(census.objects.count(ObjectKind::kMedal), level <= 30 ? 1u : 0u);
    EXPECT_TRUE(level < 12 || level == 30 || !census.objects.contains(ObjectKind::kSpikes));
  }
  // Enumerators run from 0, so the number of kinds is the last one plus one. Together the levels
  // must use them all.
  EXPECT_EQ(objectKinds.size(), static_cast<std::size_t>(ObjectKind::kSlowZone) + 1);
  EXPECT_EQ(monsterKinds.size(), kMonsterKindCount - 1u);  // Only a boss launches the aircraft.
}

TEST_F(Campaign, TheMapsHoldEnoughForEveryStar) {
  constexpr double kSlowestWalk = 3.8 * 60;  // Pixels a second.
  constexpr double kCoinsInCrate = 11;       // On average, as is the next.
  constexpr double kCoinsDropped = 0.2;      // Of a monster's coins.

  for (int level = 0; level <= levels::kLastOfCampaign; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    const Census census = CensusOf(level);
    // Ten crates and monsters worth 100 coins give 110 + 20 = 130. The starting product is a
    // double, which keeps the fractions in the sum.
    const double coins = std::accumulate(
        census.monsters.begin(), census.monsters.end(),
        kCoinsInCrate * census.objects.count(ObjectKind::kCrate), [](double sum, int kind) {
          return sum + kCoinsDropped * StatsOf(MonsterKind(kind)).coins;
        });

    const Stars stars(level);
    // An extra above 0 names a monster kind plus one, so 3 means kind 2; otherwise monsters of all
    // kinds count.
    for (const auto& [code, target, extra, met] : stars.conditions()) {
      // Kills of a boss kind are never counted.
      if (extra > 0 && IsBoss(MonsterKind(extra - 1))) continue;
      if (code == StarCode::kKills || code == StarCode::kBladeKills) {
        EXPECT_GE(extra > 0 ? census.monsters.count(extra - 1) : census.monsters.size(),
                  1.3 * target);
      } else if (code == StarCode::kCoins) {
        // A target of 100 coins needs 150 on the maps.
        EXPECT_GE(coins, 1.5 * target);
      } else if (code == StarCode::kInTime) {
        // At 228 pixels a second, 2280 pixels take 10 seconds, which fits a target of 20, where 11
        // are allowed.
        EXPECT_LE(census.width / kSlowestWalk, 0.55 * target);  // The rest is for fighting.
      }
    }
  }
}

}  // namespace
