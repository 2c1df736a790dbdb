/*
 * Checks a text grid of marks and turns it into the tile layers and named objects of a map.
 * fault() goes first: it proves the size of the grid before a cell is read, and then that there is
 * one start and one exit, which toMap() takes for granted. Both build on find(), which scans the
 * grid for marks. Grid rows count down from the top, while the map adds columns on the left and a
 * row on top, and objects measure their height from the bottom.
 */
#include "tools/bake/arenas/Arena.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake::arenas {
namespace {

constexpr int kColumns = 16;
constexpr int kRows = 11;
constexpr int kPanelColumns = 4;
constexpr int kDisplayRows = 1;
constexpr size_t kFewestBreakables = 10;

struct Span {
  int first, last;
  constexpr bool has(int index) const { return index >= first && index <= last; }
};
constexpr Span kFireButtonColumns{13, 14};
constexpr Span kFireButtonRows{8, 9};

constexpr std::string_view kSolid = "#@";
constexpr std::string_view kBreakable = "ox";
constexpr std::string_view kAllMarks = ".#@oxPEXBN123456789";

}  // namespace

bool Arena::isSolid(Cell cell) const { return kSolid.find(at(cell)) != kSolid.npos; }

std::vector<Arena::Cell> Arena::find(std::string_view marks) const {
  std::vector<Cell> cells;
  for (int i = 0; i < kColumns * kRows; ++i) {
    const Cell cell{i % kColumns, i / kColumns};
    if (marks.find(at(cell)) != marks.npos) cells.push_back(cell);
  }
  return cells;
}

std::vector<Arena::Cell> Arena::road() const {
  // The digits may have gaps: 1, 4 and 7 make a road of three points.
  std::vector<Cell> points = find("123456789");
  std::ranges::sort(points, {}, [this](Cell cell) { return at(cell); });
  return points;
}

std::vector<Arena::Cell> Arena::reachable() const {
  std::vector<Cell> cells = find("P");
  // A flood from P in which the list is both the queue and the result, so it grows while it is
  // walked. Breakable tiles do not stop it, as only solid marks do.
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto [column, row] = cells[i];
    for (Cell next :
         {Cell{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}}) {
      const bool inside =
          next.column >= 0 && next.column < kColumns && next.row >= 0 && next.row < kRows;
      if (inside && !isSolid(next) && std::ranges::count(cells, next) == 0) cells.push_back(next);
    }
  }
  return cells;
}

bool Arena::isClearLeg(Cell from, Cell to) const {
  if (from.column != to.column && from.row != to.row) return false;
  // Walks one cell at a time without testing the first, so a leg from column 2 to column 5 tests
  // 3, 4 and 5.
  for (Cell cell = from; cell != to;) {
    cell.column += std::clamp(to.column - cell.column, -1, 1);
    cell.row += std::clamp(to.row - cell.row, -1, 1);
    if (isSolid(cell)) return false;
  }
  return true;
}

std::optional<std::string> Arena::fault() const {
  const auto wellDrawn = [](const std::string& row) {
    return row.size() == kColumns && row.find_first_not_of(kAllMarks) == row.npos;
  };
  // Has to come first, since at() indexes the rows unchecked.
  if (rows_.size() != kRows || !std::ranges::all_of(rows_, wellDrawn)) {
    return fmt::format("expected {} rows of {} marks out of {}", kRows, kColumns, kAllMarks);
  }
  if (find("P").size() != 1 || find("X").size() != 1 || find("E").empty()) {
    return "expected one P, one X and at least one E";
  }
  if (find(kBreakable).size() < kFewestBreakables) return "too few breakable tiles for a pickup";

  for (Cell cell : find("PEXBN")) {
    if (kFireButtonColumns.has(cell.column) && kFireButtonRows.has(cell.row)) {
      return fmt::format("the fire button hides an {}", at(cell));
    }
  }

  const std::vector<Cell> open = reachable();
  // Breakable tiles must be within reach too, but B is not held to this.
  for (Cell cell : find("XENox")) {
    if (std::ranges::count(open, cell) == 0) return fmt::format("an {} is walled off", at(cell));
  }
  const std::vector<Cell> points = road();
  for (size_t i = 1; i < points.size(); ++i) {
    if (!isClearLeg(points[i - 1], points[i])) {
      return fmt::format("the road to {} runs askew or through a wall", at(points[i]));
    }
  }
  return std::nullopt;
}

void Arena::addLayer(tmx::Map& map, const char* name, std::string_view marks,
                     const ObstacleTiles& tiles) const {
  tmx::Layer& layer = map.addLayer(name);
  for (Cell cell : find(marks)) {
    // The marks passed in must be among kObstacles, whose order is also that of the tiles.
    const auto kind = std::ranges::find(kObstacles, at(cell), &Obstacle::mark) - kObstacles.begin();
    // With 20 map columns, cell (0, 0) lands on index 1 * 20 + 0 + 4 = 24.
    layer.tiles[(cell.row + kDisplayRows) * map.columns + cell.column + kPanelColumns] =
        tiles[kind];
  }
}

tmx::Object Arena::objectAt(Cell cell, std::string name) {
  // Grid cell (0, 0) gives x = 256 and y = 640, and the bottom row gives y = 0.
  return {.x = double{kTile} * (cell.column + kPanelColumns),
          .y = double{kTile} * (kRows - 1 - cell.row),
          .width = kTile,
          .height = kTile,
          .name = std::move(name)};
}

std::vector<tmx::Object> Arena::numbered(const std::vector<Cell>& cells, std::string_view prefix) {
  std::vector<tmx::Object> objects;
  for (Cell cell : cells) {
    // Numbers follow the order of the cells, so road marks 1, 4 and 7 become p1, p2 and p3.
    objects.push_back(objectAt(cell, fmt::format("{}{}", prefix, objects.size() + 1)));
  }
  return objects;
}

tmx::Map Arena::toMap(const tmx::Tileset& tileset, const ObstacleTiles& tiles) const {
  tmx::Map map{kPanelColumns + kColumns, kDisplayRows + kRows, kTile, {tileset}};
  addLayer(map, "canDes", kBreakable, tiles);
  addLayer(map, "cannotDes", kSolid, tiles);

  const Cell start = find("P").front();
  const Cell exit = find("X").front();
  const std::vector<Cell> bosses = find("B");
  const std::vector<Cell> nest = find("N");
  // The column of the first N and the row of the last: the lower left cell when the Ns fill a
  // rectangle. Without a nest the exit stands in, because the group is written for every map.
  const Cell nestCorner = nest.empty() ? exit : Cell{nest.front().column, nest.back().row};
  std::vector<tmx::Object> spawns = numbered(find("E"), "re");
  spawns.push_back(objectAt(start, "tankpoint"));

  map.groups = {{"spawnPoints", spawns},
                {"bossPoint", {objectAt(bosses.empty() ? exit : bosses.front(), "boss1")}},
                {"buildingPoint", {objectAt(nestCorner, "building1")}},
                {"endPoint", {objectAt(exit, "endpoint")}},
                {"roadPoints", numbered(road().empty() ? std::vector{start, exit} : road(), "p")}};
  return map;
}

}  // namespace bake::arenas
