/*
 * Searches a segment by playing a fixed table of moves, frame by frame, from each place where the
 * hero can stand, until no new place turns up. The graph of landings must contain the segment's
 * end, and following it backwards from that end must lead to each place found. Cells passed on the
 * way are noted during the search, so prizes can be checked only after it. Heights count upward
 * from the bottom, in pixels while a move is played and in cells between moves.
 */
#include "tools/bake/levels/Route.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace bake::levels {
namespace {

// The slowest hero walks 3.8 and jumps with 14; the difference is the player's margin.
constexpr double kWalk = 3.3;
constexpr double kJump = 13;
// A jump climbs 12.2 in its first frame and 0.8 less in each one after, 99.2 in all after 16
// frames. A second jump in frame 15 starts 99 up and peaks at 198.2.
constexpr double kGravity = 0.8;
// The landing test looks only at the row right under the feet, so a fall must stay below one cell
// a frame or it could skip a floor.
constexpr double kFastestFall = -24;
constexpr double kHeight = 88;
constexpr int kLongestFlight = 160;
constexpr int kLiftRows = 10;  // how high a looping lift can be ridden
constexpr int kExitColumns = 3;

constexpr std::string_view kRides = "-:ouv";
constexpr std::string_view kPrizes = "$*1234567";

struct Cell {
  int column = 0;
  int row = 0;
  auto operator<=>(const Cell&) const = default;
};
using Cells = std::set<Cell>;
using Links = std::map<Cell, Cells>;

constexpr int kNever = -1;

// What the player does from a standstill; times are in frames.
struct Move {
  int firstJump;
  int secondJump;
  int walkFrom;
  int walkUntil;
};

constexpr Move kMoves[] = {
    {kNever, kNever, 0, 13}, {kNever, kNever, 0, 99}, {0, kNever, 0, 13}, {0, kNever, 0, 99},
    {0, kNever, 10, 24},     {5, kNever, 0, 99},      {0, 15, 0, 0},      {0, 15, 0, 26},
    {0, 15, 0, 99},          {0, 15, 22, 36},         {0, 15, 22, 99},    {5, 20, 0, 50},
    {5, 20, 0, 99},          {5, 35, 0, 62},          {5, 35, 0, 99},
};

int CellOf(double position) { return static_cast<int>(std::floor(position / kCell)); }

class Explorer {
 public:
  explicit Explorer(const Grid& grid) : grid_(grid) {
    for (const Run& lift : grid.cells(";,")) liftColumns_.insert(lift.column);
  }

  // Every place to stand that can be reached, and where one move leads from each.
  Links explore(Cell start) {
    Links links;
    std::vector<Cell> open{start};
    while (!open.empty()) {
      const Cell from = open.back();
      open.pop_back();
      // A cell can be queued several times before its turn, but is played once; that also ends the
      // search where moves lead in circles.
      if (links.contains(from)) continue;
      const Cells& next = links[from] = landingsFrom(from);
      open.insert(open.end(), next.begin(), next.end());
    }
    return links;
  }

  bool touched(Cell cell) const { return touched_.contains(cell); }

 private:
  // Slopes count as the low step that they can always be walked as; a platform is anywhere on its
  // track.
  bool carries(int column, int row) const {
    const char cell = grid_.at(column, row);
    return grid_.isGround(column, row) || cell == mark::kLedge || cell == mark::kBog ||
           kRides.find(cell) != kRides.npos ||
           (liftColumns_.contains(column) && row > 0 && row < kLiftRows);
  }

  bool blocked(double x, double y) const {
    if (x < 0 || x >= grid_.width()) return true;
    for (int row = CellOf(y); row <= CellOf(y + kHeight); ++row) {
      // A ledge is in the way when the head is above its lower edge and the feet are not yet above
      // its row, so it cannot be jumped through from below. Rides are not tested here and can be.
      const bool underside = y + kHeight > (row + 1) * kCell - kLedgeThickness;
      if (grid_.isGround(CellOf(x), row)) return true;
      if (grid_.at(CellOf(x), row) == mark::kLedge && underside) return true;
    }
    return false;
  }

  Cells landingsFrom(Cell from) {
    Cells landings;
    for (const int direction : {-1, 1}) {
      for (const Move& move : kMoves) {
        if (const auto landing = play(from, move, direction)) landings.insert(*landing);
      }
    }
    return landings;
  }

  // Gives the first other cell where the hero lands, or nothing if he drops off the map, runs out
  // of frames or ends where he began. One column along a level floor is already a landing, so long
  // walks become chains of links.
  std::optional<Cell> play(Cell from, const Move& move, int direction) {
    double x = (from.column + 0.5) * kCell;
    double y = from.row * kCell;
    double rise = 0;
    for (int frame = 0; frame < kLongestFlight && y > 0; ++frame) {
      if (frame == move.firstJump || frame == move.secondJump) rise = kJump;
      const bool walks = frame >= move.walkFrom && frame < move.walkUntil;
      if (walks && !blocked(x + direction * kWalk, y)) x += direction * kWalk;
      touched_.insert({CellOf(x), CellOf(y + kCell / 2)});

      rise = std::max(rise - kGravity, kFastestFall);
      if (rise > 0 && blocked(x, y + rise)) rise = 0;
      const Cell here{CellOf(x), CellOf(y)};
      if (CellOf(y + rise) < here.row && carries(here.column, here.row - 1)) {
        if (here != from) return here;
        // Gravity pulls resting feet down in every frame, so they are put back here. The move goes
        // on, as a later jump or walk may be due: {0, 15, 22, 36} can end here only from frame 36.
        y = here.row * kCell;
        rise = 0;
        if (frame >= std::max(move.walkUntil, move.secondJump)) break;
      }
      y += rise;
    }
    return std::nullopt;
  }

  const Grid& grid_;
  std::set<int> liftColumns_;
  Cells touched_;
};

Cells LeadingTo(Cell goal, const Links& links) {
  Cells leading{goal};
  // Repeats until a pass adds nothing, since the links are visited in cell order: with A to B to
  // the goal, the first pass may add only B, and the second then finds A.
  for (size_t known = 0; known != leading.size();) {
    known = leading.size();
    for (const auto& [from, landings] : links) {
      if (std::ranges::any_of(landings, [&](Cell to) { return leading.contains(to); })) {
        leading.insert(from);
      }
    }
  }
  return leading;
}

Cell EndOf(const Grid& grid) {
  const int column = grid.columns() - 1;
  return {column, grid.floorBelow(column, grid.rows()).value_or(0)};
}

void CheckSegment(Job& job, const Segment& segment) {
  const Grid& grid = segment.grid;
  const auto complain = [&](Cell cell, const char* what) {
    const Place& place = grid.placeOf(std::min(cell.row, grid.rows() - 1));
    job.fail(place, fmt::format("column {}: {}", cell.column, what));
  };

  Explorer explorer(grid);
  const Links links = explorer.explore({1, grid.groundLevel(1)});
  if (!links.contains(EndOf(grid))) {
    // Cells sort by column first, so the last key is the place furthest to the right. The start is
    // always a key, so there is one.
    return complain(links.rbegin()->first, "the hero gets no further than this");
  }
  const Cells leading = LeadingTo(EndOf(grid), links);
  for (const auto& [cell, landings] : links) {
    if (!leading.contains(cell)) return complain(cell, "the hero can get stuck here");
  }
  for (const Run& prize : grid.cells(kPrizes)) {
    const Cell cell{prize.column, prize.row};
    if (!explorer.touched(cell)) complain(cell, "the hero cannot reach this");
  }
}

// The hero walks off the end, and comes in at the start, without following the ground.
bool Joins(const Grid& before, const Grid& after) {
  const Cell end = EndOf(before);
  for (int i = 0; i < kExitColumns; ++i) {
    if (!before.hasFloor(end.column - i, end.row) || !after.hasFloor(i, end.row)) return false;
  }
  return true;
}

}  // namespace

void CheckRoute(Job& job, const Level& level) {
  for (size_t i = 0; i < level.segments.size(); ++i) {
    const Segment& segment = level.segments[i];
    CheckSegment(job, segment);
    if (i > 0 && !Joins(level.segments[i - 1].grid, segment.grid)) {
      job.fail(segment.place, "a segment must start, level, at the height where the last one ends");
    }
  }
}

}  // namespace bake::levels
