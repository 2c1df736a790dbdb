// One map of the tank game as its text grid draws it. docs/content/arenas.md has the marks.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/levels/Tmx.h"

namespace bake::arenas {

constexpr int kTile = 64;

struct Obstacle {
  char mark;
  const char* name;
};
constexpr std::array<Obstacle, 4> kObstacles{
    {{'#', "wall"}, {'@', "rock"}, {'o', "crate"}, {'x', "fence"}}};

// The tile of each of kObstacles.
using ObstacleTiles = std::array<tmx::Gid, kObstacles.size()>;

class Arena {
 public:
  explicit Arena(std::vector<std::string> rows) : rows_(std::move(rows)) {}

  // Why it could not be played, if it could not.
  std::optional<std::string> fault() const;
  // For an arena without a fault.
  tmx::Map toMap(const tmx::Tileset& tileset, const ObstacleTiles& tiles) const;

 private:
  struct Cell {
    int column = 0;
    int row = 0;  // from the top
    bool operator==(const Cell&) const = default;
  };

  char at(Cell cell) const { return rows_[cell.row][cell.column]; }
  bool isSolid(Cell cell) const;
  // Row by row from the top.
  std::vector<Cell> find(std::string_view marks) const;
  std::vector<Cell> road() const;
  std::vector<Cell> reachable() const;
  bool isClearLeg(Cell from, Cell to) const;

  void addLayer(tmx::Map& map, const char* name, std::string_view marks,
                const ObstacleTiles& tiles) const;
  static tmx::Object objectAt(Cell cell, std::string name);
  static std::vector<tmx::Object> numbered(const std::vector<Cell>& cells, std::string_view prefix);

  std::vector<std::string> rows_;
};

}  // namespace bake::arenas
