// Cuts pictures into tiles, keeps each different tile once, and writes them as a tileset.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "tools/bake/image/Image.h"
#include "tools/bake/levels/Tmx.h"

namespace bake {

// A picture as tiles.
struct Stamp {
  int columns = 0;
  int rows = 0;
  std::vector<tmx::Gid> tiles;  // row by row from the top

  tmx::Gid at(int column, int rowFromTop) const { return tiles[rowFromTop * columns + column]; }
  Stamp mirrored() const;
};

class Atlas {
 public:
  explicit Atlas(int tileSize) : tileSize_(tileSize) {}

  // `image` is drawn at kDensity, and its sides are whole numbers of tiles.
  Stamp cut(const Image& image);
  bool isOpaque(tmx::Gid tile) const;

  // Writes the picture `name`. Each tile's edges are extruded, so that no seams show when scaled.
  tmx::Tileset write(Job& job, const std::string& name) const;

 private:
  struct Tile {
    Image image;
    bool opaque = false;
  };

  tmx::Gid add(const Image& image, int left, int top);

  int tileSize_;
  std::vector<Tile> tiles_;
  std::unordered_map<uint64_t, tmx::Gid> byHash_;
};

}  // namespace bake
