// Tile maps in the TMX format: tile layers to draw, and object groups to read.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/resources/Value.h"
#include "engine/scene/Sprite.h"

namespace pugi {
class xml_node;
}

namespace engine {

struct Tileset {
  std::uint32_t firstId = 1;
  Ref<Texture> texture;
  Size tileSize;
  int columns = 1;
  int margin = 0;
  int spacing = 0;
};

// The shape that a map and its layers share. Row 0 is the top one.
struct TileGrid {
  int columns = 0;
  int rows = 0;
  Size tileSize;
};

class TileLayer : public Node {
 public:
  TileLayer(std::string name, TileGrid grid, std::vector<Tileset> tilesets,
            std::vector<std::uint32_t> cells);

  const std::string& name() const { return name_; }
  // Lifts the tile out of the layer's batch as a child sprite, anchored at its bottom left.
  // The same sprite each time; null where there is no tile.
  Sprite* tileAt(int column, int row);

 protected:
  void draw(DrawList& list, const Affine& toWorld) override;

 private:
  const Tileset* tilesetOf(std::uint32_t cell) const;
  Vec2 cornerOf(int column, int row) const;

  std::string name_;
  TileGrid grid_;
  std::vector<Tileset> tilesets_;
  std::vector<std::uint32_t> cells_;
  std::map<int, Ref<Sprite>> lifted_;
  Size largestTile_;
};

// Tile layer i of the file is a child at z-order i.
class TileMap : public Node {
 public:
  // Never null: a missing or malformed file is reported and gives an empty map.
  static TileMap* create(std::string_view file);

  const std::string& file() const { return file_; }
  const TileGrid& grid() const { return grid_; }
  // In the file's order.
  const std::vector<Ref<TileLayer>>& layers() const { return layers_; }
  // An unknown name is reported and gives null.
  TileLayer* layer(std::string_view name) const;

  // An array of dictionaries, each with "name", "x", "y" (its bottom left, y up), "width", "height"
  // and the object's own properties. An unknown group is reported and empty.
  const Value& objects(std::string_view group) const;
  // The empty value when the group has no object of that name.
  const Value& object(std::string_view group, std::string_view name) const;

 private:
  // Gives what is wrong with the file, if anything.
  std::string read(const pugi::xml_node& root);

  std::string file_;
  TileGrid grid_;
  std::vector<Ref<TileLayer>> layers_;
  Value groups_;
};

}  // namespace engine
