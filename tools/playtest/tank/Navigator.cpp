/*
 * Lays a grid of tiles over the battlefield and tells where the player's tank can drive and where
 * shells can fly. The constructor fills the grid once, from units and tiles as they stand, so the
 * answers describe that moment. nextStop searches it for the cheapest way by costOfStep, while the
 * shell and room checks look up single points.
 */
#include "tools/playtest/tank/Navigator.h"

#include <queue>

#include "tank/units/Armored.h"
#include "tank/units/KVBuild.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTank.h"
#include "tank/units/KVTankBoss.h"

using namespace engine;
using namespace tank;

namespace playtest {
namespace {

constexpr float kTile = 64;
constexpr Rect kDrivable{216, 20, 1048, 728};
constexpr float kHalfTank = 24;
constexpr float kDetourCost = 4;  // In tiles of driving.
constexpr float kSightStep = 8;
constexpr Vec2 kWays[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

}  // namespace

Navigator::Navigator(const Battlefield& field) : start_(field.player()->position()) {
  // Later marks overwrite earlier ones, so a cell that holds both an enemy and a solid tile ends
  // up solid.
  for (const Node* enemy : field.enemies()) mark(HitBoxOf(enemy), Ground::kCrowded);
  if (field.boss()) mark(BoxAround(field.boss()), Ground::kCrowded);
  if (field.convoy()) mark(BoxAround(field.convoy()), Ground::kCrowded);
  if (field.nest())
    mark(Rect::around(field.nest()->circle().centre, {kTile, kTile}), Ground::kNest);
  for (const Node* tile : field.breakableTiles()) mark({tile->x(), tile->y()}, Ground::kBreakable);
  for (const Node* tile : field.solidTiles()) mark({tile->x(), tile->y()}, Ground::kSolid);
}

std::optional<int> Navigator::cellAt(Vec2 point) {
  // The cast rounds toward zero, so an x of -10 would pass for column 0 if it got that far. The
  // point {200, 100} is in column 3, row 1.
  if (point.x < 0 || point.y < 0) return std::nullopt;
  const int column = static_cast<int>(point.x / kTile);
  const int row = static_cast<int>(point.y / kTile);
  if (column >= Tiled::kColumns || row >= Tiled::kRows) return std::nullopt;
  return row * Tiled::kColumns + column;
}

Vec2 Navigator::centreOf(int cell) {
  const auto [row, column] = std::div(cell, Tiled::kColumns);
  return Vec2{column + 0.5f, row + 0.5f} * kTile;
}

Navigator::Ground Navigator::groundAt(Vec2 point) const {
  const std::optional<int> cell = cellAt(point);
  return cell ? ground_[*cell] : Ground::kSolid;
}

void Navigator::mark(Rect box, Ground ground) {
  // Nine samples reach every cell of a box up to two tiles a side; a larger one could have cells
  // between them.
  for (float x : {box.x, box.centre().x, box.right()}) {
    for (float y : {box.y, box.centre().y, box.top()}) {
      if (const std::optional<int> cell = cellAt({x, y})) ground_[*cell] = ground;
    }
  }
}

std::optional<float> Navigator::costOfStep(Vec2 from, Vec2 way) const {
  const Vec2 to = from + way * kTile;
  const Ground ground = groundAt(to);
  // Relies on the order of the Ground values: kNest and all above it bar the way.
  if (!kDrivable.contains(to) || ground >= Ground::kNest) return std::nullopt;
  // A diagonal step needs its target and both cells beside it open, or the tank would clip a
  // corner.
  const bool cutsCorner = way.x != 0 && way.y != 0 &&
                          (ground != Ground::kOpen || groundAt({from.x, to.y}) != Ground::kOpen ||
                           groundAt({to.x, from.y}) != Ground::kOpen);
  if (cutsCorner) return std::nullopt;
  // A straight step costs 1 on open ground and 5 through a crowded cell, so a detour of up to
  // three extra tiles is cheaper.
  return way.length() + (ground == Ground::kOpen ? 0 : kDetourCost);
}

std::optional<Vec2> Navigator::nextStop(const std::function<bool(Vec2)>& good) const {
  // The cost comes first because the defaulted comparison goes member by member, and the queue
  // must yield the cheapest way.
  struct Way {
    float cost;
    int cell;
    int firstCell;
    auto operator<=>(const Way&) const = default;
  };
  const int start = cellAt(start_).value_or(0);
  std::priority_queue<Way, std::vector<Way>, std::greater<>> ways;
  std::array<bool, kCells> done{};
  for (ways.push({0, start, start}); !ways.empty();) {
    const Way way = ways.top();
    ways.pop();
    // A cell may be queued several times; the first to come out is the cheapest, and the rest are
    // dropped.
    if (std::exchange(done[way.cell], true)) continue;
    const Vec2 here = centreOf(way.cell);
    if (good(here)) return centreOf(way.firstCell);
    for (Vec2 direction : kWays) {
      const std::optional<float> cost = costOfStep(here, direction);
      if (!cost) continue;
      // A step with a cost always has a cell, since groundAt calls everything off the grid solid.
      const int next = *cellAt(here + direction * kTile);
      ways.push({way.cost + *cost, next, way.cell == start ? next : way.firstCell});
    }
  }
  return std::nullopt;
}

bool Navigator::hasLineOfFire(Vec2 from, Vec2 to, float room) const {
  const float distance = Distance(from, to);
  // Within 16 units nothing is sampled and the line counts as free, which also keeps a distance of
  // 0 out of the division. Breakable tiles do not block it.
  for (float along = kSightStep; along < distance - kSightStep; along += kSightStep) {
    const Vec2 point = from + (to - from) * (along / distance);
    for (Vec2 corner : {Vec2{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
      if (groundAt(point + corner * room) == Ground::kSolid) return false;
    }
  }
  return true;
}

bool Navigator::stopsShell(Vec2 point) const { return groundAt(point) >= Ground::kBreakable; }

bool Navigator::hasRoom(Vec2 point) const {
  for (Vec2 side : {Vec2{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
    // Sides that fall off the grid are skipped here, and kDrivable decides at the end.
    if (cellAt(point + side * kHalfTank) && stopsShell(point + side * kHalfTank)) return false;
  }
  return kDrivable.contains(point);
}

}  // namespace playtest
