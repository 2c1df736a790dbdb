// The text grid that a segment of a level is drawn in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/bake/pipeline/Job.h"

namespace bake::levels {

constexpr int kCell = 40;
constexpr int kScreenWidth = 800;
constexpr int kScreenColumns = kScreenWidth / kCell;
constexpr int kLedgeThickness = 24;  // leaves headroom under a ledge three cells up

namespace mark {
constexpr char kAir = ' ';
constexpr char kGround = '#';
constexpr char kRise = '/';
constexpr char kFall = '\\';
constexpr char kLedge = '=';
constexpr char kBog = '~';
constexpr char kGate = ']';
constexpr char kGas = '%';
}  // namespace mark

// Neighbouring cells with one mark, in a row or (for `tall` runs) in a column.
struct Run {
  char mark = mark::kAir;
  int column = 0;
  int row = 0;
  int length = 1;

  int left() const { return column * kCell; }
  int width() const { return length * kCell; }
  int right() const { return left() + width(); }
  int middle() const { return left() + width() / 2; }
  int bottom() const { return row * kCell; }
  int top() const { return bottom() + kCell; }
};

// Rows count from the bottom. The outermost columns and the bottom row go on for ever.
class Grid {
 public:
  void addRowBelow(std::string cells, Place place);

  int columns() const { return rows_.empty() ? 0 : static_cast<int>(rows_[0].size()); }
  int rows() const { return static_cast<int>(rows_.size()); }
  int width() const { return columns() * kCell; }
  const Place& placeOf(int row) const { return places_[row]; }

  char at(int column, int row) const;
  bool isGround(int column, int row) const { return at(column, row) == mark::kGround; }
  bool isSlope(int column, int row) const;
  // Ground or slope.
  bool isLand(int column, int row) const { return isGround(column, row) || isSlope(column, row); }
  // Whether a figure can stand, level, at the bottom of the cell.
  bool hasFloor(int column, int row) const;

  // The lowest row of the column that is not ground: 0 in a pit.
  int groundLevel(int column) const;
  // The highest row, from `row` down, that has a floor.
  std::optional<int> floorBelow(int column, int row) const;
  // How many cells of level floor lie on both sides of a cell, whichever has fewer.
  int floorAround(int column, int row) const;

  // Every run of one of the marks, from the left.
  std::vector<Run> runs(std::string_view marks) const;
  std::vector<Run> tallRuns(char mark) const;
  // Every single cell with one of the marks, from the left.
  std::vector<Run> cells(std::string_view marks) const;

 private:
  std::vector<std::string> rows_;
  std::vector<Place> places_;
};

}  // namespace bake::levels
