/*
 * Stores a segment's rows bottom first and answers what lies at, under or beside a cell. The
 * queries all read through at(), which extends the grid past its edges, so loops that must end at
 * a side check the bounds themselves. cells() lists marks column by column, and runs() and
 * tallRuns() grow its first cells into runs.
 */
#include "tools/bake/levels/Grid.h"

#include <algorithm>

namespace bake::levels {

void Grid::addRowBelow(std::string cells, Place place) {
  // Rows arrive from the top of the drawing, so each new one becomes row 0 and lifts the others.
  // Both vectors shift together to keep placeOf() matched to its row.
  rows_.insert(rows_.begin(), std::move(cells));
  places_.insert(places_.begin(), std::move(place));
}

char Grid::at(int column, int row) const {
  if (row >= rows()) return mark::kAir;
  return rows_[std::max(row, 0)][std::clamp(column, 0, columns() - 1)];
}

bool Grid::isSlope(int column, int row) const {
  return at(column, row) == mark::kRise || at(column, row) == mark::kFall;
}

bool Grid::hasFloor(int column, int row) const {
  const bool carried = isGround(column, row - 1) || at(column, row - 1) == mark::kLedge;
  return carried && !isLand(column, row) && at(column, row) != mark::kBog;
}

int Grid::groundLevel(int column) const {
  int row = 0;
  while (isGround(column, row)) ++row;
  return row;
}

std::optional<int> Grid::floorBelow(int column, int row) const {
  for (; row > 0; --row) {
    if (hasFloor(column, row)) return row;
  }
  return std::nullopt;
}

int Grid::floorAround(int column, int row) const {
  int reach = 0;
  while (column - reach > 0 && column + reach < columns() - 1 &&
         hasFloor(column - reach - 1, row) && hasFloor(column + reach + 1, row)) {
    ++reach;
  }
  return reach;
}

std::vector<Run> Grid::cells(std::string_view marks) const {
  std::vector<Run> found;
  for (int column = 0; column < columns(); ++column) {
    for (int row = 0; row < rows(); ++row) {
      const char cell = at(column, row);
      if (marks.find(cell) != marks.npos) found.push_back({cell, column, row});
    }
  }
  return found;
}

std::vector<Run> Grid::runs(std::string_view marks) const {
  std::vector<Run> found;
  for (Run run : cells(marks)) {
    // Without the column test, clamping would make a run in column 0 its own left neighbour and
    // drop it.
    if (run.column > 0 && at(run.column - 1, run.row) == run.mark) continue;
    while (run.right() < width() && at(run.column + run.length, run.row) == run.mark) ++run.length;
    found.push_back(run);
  }
  return found;
}

std::vector<Run> Grid::tallRuns(char mark) const {
  std::vector<Run> found;
  for (Run run : cells({&mark, 1})) {
    if (run.row > 0 && at(run.column, run.row - 1) == mark) continue;
    while (at(run.column, run.row + run.length) == mark) ++run.length;
    found.push_back(run);
  }
  return found;
}

}  // namespace bake::levels
