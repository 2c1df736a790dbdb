// A level as its source file describes it; docs/content/levels.md explains the format.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/levels/Grid.h"

namespace bake::levels {

// Monsters of one kind, written as its mark and a count: "a4".
struct Squad {
  int kind = 0;
  int count = 1;
};

struct Wave {
  std::vector<Squad> left;
  std::vector<Squad> right;
};

// Monsters that never stop coming. Times are in beats of 50 frames.
struct Horde {
  int kind = 0;
  int first = 0;
  int soonest = 0;
  int latest = 0;
};

struct Landmark {
  std::string prop;
  int column = 0;
  std::optional<int> row;  // on the ground without one
  Place place;
};

// A back wall, in cells, standing on the map's bottom edge.
struct Wall {
  int column = 0;
  int columns = 0;
  int rows = 0;
};

struct Segment {
  Place place;
  Grid grid;
  std::vector<std::vector<Squad>> ambushes;  // one for each gate, from the left
  std::vector<Wave> waves;
  std::vector<Horde> hordes;
  std::optional<int> boss;
  std::vector<int> loot;  // the drop codes of the crates, from the left
  std::vector<Landmark> landmarks;
  std::vector<Wall> walls;
  int firstGate = 0;  // gates are counted through the whole level
};

struct Level {
  std::string name;  // its number, or the file name of a map that has none
  int sink = 0;      // pixels by which the whole map lies lower than its grid
  int rows = 0;      // the map's height, if it is fixed
  int tileLayers = 4;
  std::map<std::string, std::vector<std::string>> scatters;  // props in place of the theme's
  std::vector<Segment> segments;

  // "3_1" for the second segment of level 3.
  std::string mapName(size_t segment) const;
};

// The monster kind that a mark stands for, in either case.
std::optional<int> MonsterOfMark(char mark);

std::optional<Level> ReadLevel(Job& job, const std::string& path);

}  // namespace bake::levels
