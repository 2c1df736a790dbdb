// Turns a segment's monster marks, ambushes, waves, hordes and boss into spawn points.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <numeric>

#include "tools/bake/levels/Groups.h"

namespace bake::levels {
namespace {

constexpr int kRock = 4;
constexpr int kHawk = 6;
constexpr int kHawkHeight = 160;
constexpr int kRockFall = 280;  // as high as a spawn point may be above the hero
constexpr int kPackSize = 3;
constexpr int kPackSpread = 240;
// A monster that spawns as its point scrolls in is pulled this far onto the screen.
constexpr int kPullIn = 50;
constexpr int kEndless = -1;

// Beats until a gate's reserves come, should part of its ambush have strayed out of reach.
constexpr Horde kReserves{0, 14, 4, 6};
// Long enough that a hero in mid-jump lands, and sets off the warning, before the boss is there.
constexpr int kBossDelay = 2;

struct BossStand {
  int kind;
  int fromRightEdge;
};
constexpr BossStand kBossStands[] = {{5, 150}, {8, 130}, {12, 150}, {13, 150}, {14, 120}, {17, 55}};

struct Spawn {
  int kind = 0;
  int x = 0;
  int y = 0;
  int count = 1;
  int spread = 0;
  int first = 0;
  int soonest = 1;
  int latest = 2;
};

tmx::Object ToObject(Spawn spawn, int gatesPassed) {
  if (spawn.kind == kRock) {
    spawn.x += (kRockFall + kPullIn) / 2;
    spawn.y += kRockFall;
  }
  return MakeObject(spawn.x, spawn.y,
                    {{"id", kFirstSpawnId + spawn.kind},
                     {"z", gatesPassed},
                     {"time", spawn.first},
                     {"num", spawn.count == kEndless ? kEndless : spawn.count - 1},
                     {"range", spawn.spread},
                     {"timmin", spawn.soonest},
                     {"timemax", spawn.latest},
                     {"dist", spawn.kind == kRock ? kRockFall : 0}});
}

int HeightOf(int kind, int floorRow) {
  return floorRow * kCell + (kind == kHawk ? kHawkHeight : 0);
}

// Monsters never fall, so they may only be spread over level floor.
int LevelSpread(const Grid& grid, int column, int row) {
  return 2 * kCell * grid.floorAround(column, row);
}

void AddMarked(Job& job, const Segment& segment, Objects& points) {
  const Grid& grid = segment.grid;
  int gatesPassed = segment.firstGate;
  for (const Run& cell : grid.cells("]akbcrhdegfmAKBCRHDEGFM")) {
    if (cell.mark == mark::kGate) {
      ++gatesPassed;
      continue;
    }
    Spawn spawn{*MonsterOfMark(cell.mark), cell.middle(), cell.bottom()};
    const int room = spawn.kind == kHawk ? kPackSpread : LevelSpread(grid, cell.column, cell.row);
    if (room == 0 || (spawn.kind != kHawk && !grid.hasFloor(cell.column, cell.row))) {
      job.fail(grid.placeOf(cell.row),
               fmt::format("the '{}' in column {} needs level floor under it and on both sides",
                           cell.mark, cell.column));
    }
    if (std::isupper(cell.mark)) {
      spawn.count = kPackSize;
      spawn.spread = std::min(room, kPackSpread);
    }
    points.push_back(ToObject(spawn, gatesPassed));
  }
}

Spawn Endless(const Horde& horde, int x, int floorRow, int spread) {
  return {horde.kind,    x,           HeightOf(horde.kind, floorRow), kEndless, spread, horde.first,
          horde.soonest, horde.latest};
}

void AddAmbush(Job& job, const Grid& grid, const Run& gate, const std::vector<Squad>& ambush,
               int gatesPassed, Objects& points) {
  constexpr int kArena = kGateDistance - kGateWidth;
  const int middle = gate.left() - kArena / 2;
  const int spread = std::min(LevelSpread(grid, middle / kCell, gate.row), kArena - 2 * kCell);
  if (spread < kArena / 2) {
    job.fail(grid.placeOf(gate.row),
             fmt::format("the gate in column {} needs level floor before it", gate.column));
  }
  int order = 0;
  for (const auto [kind, count] : ambush) {
    // A lone monster is not spread, and must not appear on top of the hero.
    const int side = count > 1 ? 0 : order % 2 == 0 ? 1 : -1;
    const int x = middle + side * (spread - kCell) / 2;
    points.push_back(
        ToObject({kind, x, HeightOf(kind, gate.row), count, spread, order++}, gatesPassed));
  }
  points.push_back(ToObject(Endless(kReserves, middle, gate.row, spread), gatesPassed));
}

void AddWaves(const Segment& segment, Objects& points) {
  const Grid& grid = segment.grid;
  int number = 0;
  for (const Wave& wave : segment.waves) {
    ++number;
    for (const bool fromRight : {false, true}) {
      const int x = fromRight ? grid.width() : 0;
      for (const auto [kind, count] : fromRight ? wave.right : wave.left) {
        points.push_back(MakeObject(x, HeightOf(kind, grid.groundLevel(x / kCell)),
                                    {{"id", kFirstSpawnId + kind},
                                     {"wave", number},
                                     {"num", count},
                                     {"toward", fromRight}}));
      }
    }
  }
}

void AddHordes(const Segment& segment, Objects& points) {
  const Grid& grid = segment.grid;
  const int column = grid.columns() / 2;
  const int row = grid.groundLevel(column);
  for (const Horde& horde : segment.hordes) {
    points.push_back(ToObject(Endless(horde, column * kCell, row, LevelSpread(grid, column, row)),
                              segment.firstGate));
  }
}

void AddBoss(Job& job, const Segment& segment, Objects& points) {
  const Grid& grid = segment.grid;
  const auto* stand = std::ranges::find(kBossStands, *segment.boss, &BossStand::kind);
  const auto floor = grid.floorBelow(grid.columns() - 1, grid.rows());
  if (stand == std::end(kBossStands) || !floor) {
    job.fail(segment.place, "the boss is no boss kind, or has no floor at the segment's end");
    return;
  }
  Spawn spawn{stand->kind, grid.width() - stand->fromRightEdge, *floor * kCell};
  spawn.first = kBossDelay;
  points.push_back(ToObject(spawn, segment.firstGate + static_cast<int>(segment.ambushes.size())));
}

}  // namespace

int KillQuota(const std::vector<Squad>& ambush) {
  // Hawks may stay out of a blade's reach, and a rock that hits the hero never hatches.
  return std::accumulate(ambush.begin(), ambush.end(), 0, [](int sum, const Squad& squad) {
    return sum + (squad.kind == kHawk || squad.kind == kRock ? 0 : squad.count);
  });
}

Objects SpawnPoints(Job& job, const Segment& segment) {
  Objects points;
  AddMarked(job, segment, points);
  const std::vector<Run> gates = segment.grid.cells({&mark::kGate, 1});
  for (size_t i = 0; i < gates.size(); ++i) {
    const int gatesPassed = segment.firstGate + static_cast<int>(i) + 1;
    AddAmbush(job, segment.grid, gates[i], segment.ambushes[i], gatesPassed, points);
  }
  AddWaves(segment, points);
  AddHordes(segment, points);
  if (segment.boss) AddBoss(job, segment, points);
  return points;
}

}  // namespace bake::levels
