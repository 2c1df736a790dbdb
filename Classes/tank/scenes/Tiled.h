// A stage's ground: the chapter's backdrop, the obstacles, and the points where things start.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/tilemap/TileMap.h"

namespace tank {

// Each is anchored at its centre. In columns from the left, each from the top.
using Tiles = std::vector<engine::Ref<engine::Sprite>>;

// The first whose box holds the point, or null.
engine::Sprite* TileAt(const Tiles& tiles, engine::Vec2 point);

class Tiled : public engine::Layer {
 public:
  static constexpr int kColumns = 20;
  static constexpr int kRows = 12;

  // Of the game's current stage.
  static Tiled* create() { return engine::MakeAndInit<Tiled>(); }
  bool init();

  const Tiles& breakableTiles() const { return breakable_; }
  const Tiles& solidTiles() const { return solid_; }
  // Hides the tile and takes it out of its list.
  void removeTile(engine::Sprite* tile);

  const std::vector<engine::Vec2>& spawnPoints() const { return spawnPoints_; }
  const std::vector<engine::Vec2>& roadPoints() const { return roadPoints_; }
  engine::Vec2 tankPoint() const { return centreOf("spawnPoints", "tankpoint"); }
  engine::Vec2 bossPoint() const { return centreOf("bossPoint", "boss1"); }
  engine::Vec2 endPoint() const { return centreOf("endPoint", "endpoint"); }
  // The nest's bottom left corner.
  engine::Vec2 nestPoint() const;

  // Column and row.
  engine::Vec2 tileCoordForPosition(engine::Vec2 point) const;

 private:
  engine::Vec2 centreOf(std::string_view group, std::string_view name) const;
  std::vector<engine::Vec2> numberedPoints(std::string_view group, std::string_view prefix) const;
  Tiles liftTiles(std::string_view layerName);

  engine::Ref<engine::TileMap> tileMap_;
  Tiles breakable_;
  Tiles solid_;
  std::vector<engine::Vec2> spawnPoints_;
  std::vector<engine::Vec2> roadPoints_;
};

}  // namespace tank
