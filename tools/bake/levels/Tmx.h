// A tile map, and the standard TMX text that it is written as.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bake::tmx {

// A tile's number counts from 1, on through the map's tilesets; 0 is no tile.
using Gid = uint32_t;
constexpr Gid kMirrored = 0x80000000;

using Properties = std::vector<std::pair<std::string, std::string>>;

struct Tileset {
  std::string picture;  // beside the map
  int pictureWidth = 0;
  int pictureHeight = 0;
  int margin = 0;
  int spacing = 0;
};

struct Layer {
  std::string name;
  std::vector<Gid> tiles;  // row by row from the top
  int sink = 0;            // pixels by which the layer is drawn lower
};

// Placed by its bottom left corner, y up from the map's bottom edge.
struct Object {
  double x = 0, y = 0, width = 0, height = 0;
  Properties properties;
  std::string name;
};

struct Group {
  std::string name;
  std::vector<Object> objects;
};

struct Map {
  int columns = 0;
  int rows = 0;
  int tileSize = 0;
  std::vector<Tileset> tilesets;
  std::vector<Layer> layers;
  std::vector<Group> groups;

  Layer& addLayer(std::string name, int sink = 0);
};

std::string Write(const Map& map);

}  // namespace bake::tmx
