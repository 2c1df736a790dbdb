/*
 * Loads the current stage's backdrop and tile map, then turns the map's contents into what a
 * battle asks for: two lists of obstacle sprites, and points read from named objects. The tile map
 * has to be loaded first, since both are taken from it.
 */
#include "tank/scenes/Tiled.h"

#include <fmt/format.h>

#include "tank/GameManager.h"
#include "tank/units/Contact.h"

using namespace engine;

namespace tank {
namespace {

Vec2 CornerOf(const Value& object) {
  return {static_cast<float>(object["x"].asInt()), static_cast<float>(object["y"].asInt())};
}

}  // namespace

Sprite* TileAt(const Tiles& tiles, Vec2 point) {
  for (Sprite* tile : tiles) {
    if (BoxAround(tile).contains(point)) return tile;
  }
  return nullptr;
}

bool Tiled::init() {
  const int stage = Game().getStage();
  addChild(Sprite::create(fmt::format("Tiled/bg{}.png", ChapterOf(stage)), {}, kCorner));
  // Stages count from 1 and the list from 0, so stage 1 reads entry 0.
  tileMap_ = TileMap::create(ReadPropertyList("Tiled/Map.plist")[stage - 1]["map"].asString());
  addChild(tileMap_);

  spawnPoints_ = numberedPoints("spawnPoints", "re");
  roadPoints_ = numberedPoints("roadPoints", "p");
  breakable_ = liftTiles("canDes");
  solid_ = liftTiles("cannotDes");
  return true;
}

Tiles Tiled::liftTiles(std::string_view layerName) {
  Tiles tiles;
  TileLayer* layer = tileMap_->layer(layerName);
  if (!layer) return tiles;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      Sprite* tile = layer->tileAt(column, row);
      if (!tile) continue;
      tile->setAnchor(kCentre);
      // Makes up for the move of the anchor from corner to centre, so the picture stays put: a 40
      // by 40 tile at (80, 0) is now placed at (100, 20).
      tile->setPosition(tile->position() + tile->size().at(kCentre));
      tiles.push_back(tile);
    }
  }
  return tiles;
}

void Tiled::removeTile(Sprite* tile) {
  // Done before the lists drop their references, while the tile is still held.
  tile->setVisible(false);
  for (Tiles* tiles : {&breakable_, &solid_}) {
    std::erase_if(*tiles, [tile](const Sprite* other) { return other == tile; });
  }
}

Vec2 Tiled::nestPoint() const { return CornerOf(tileMap_->object("buildingPoint", "building1")); }

Vec2 Tiled::centreOf(std::string_view group, std::string_view name) const {
  const Vec2 half = tileMap_->grid().tileSize.at(kCentre);
  // Rounds half a tile down to keep the points on whole numbers: a 45 wide tile adds 22, not 22.5.
  return CornerOf(tileMap_->object(group, name)) + Vec2{std::floor(half.x), std::floor(half.y)};
}

std::vector<Vec2> Tiled::numberedPoints(std::string_view group, std::string_view prefix) const {
  std::vector<Vec2> points;
  while (true) {
    const std::string name = fmt::format("{}{}", prefix, points.size() + 1);
    // The first missing number ends the list, so with re1, re2 and re4 only the first two are
    // read. A group with no such names gives an empty list.
    if (!tileMap_->object(group, name).exists()) return points;
    points.push_back(centreOf(group, name));
  }
}

Vec2 Tiled::tileCoordForPosition(Vec2 point) const {
  const TileGrid& grid = tileMap_->grid();
  const auto [width, height] = grid.tileSize;
  return {std::trunc(point.x / width),
          std::trunc((static_cast<float>(grid.rows - 1) * height - point.y) / height) + 1};
}

}  // namespace tank
