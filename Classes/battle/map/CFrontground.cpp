/*
 * Loads a play map and turns its object groups into records for the battle: terrain, map objects
 * and spawn points. Create and later changes of map both go through ChangeMap, which swaps the
 * tile map and lets GetMapInfo rebuild all records. Objects of unknown kind are reported and left
 * out, so they do not stop a map from loading.
 */
#include "battle/map/CFrontground.h"

#include <fmt/format.h>

#include "battle/Layering.h"
#include "battle/Level.h"
#include "battle/map/MapReader.h"
#include "battle/monsters/MonsterKind.h"
#include "engine/base/Report.h"

using namespace engine;

namespace {

// Figures and map objects go between the tile layers; a layer at z::kForeground covers them all.
void OrderLayers(const TileMap& map, int level) {
  constexpr std::array kUsual{0, 1, 2, z::kForeground};
  constexpr std::array kHidden{0, 0, 1, 1, 2, 2, z::kForeground, z::kForeground};
  // Gallery maps keep the layer order they were loaded with.
  if (level >= kFirstGalleryLevel) return;

  using Order = std::span<const int>;
  // Hidden levels have two tile layers for each step: their third layer gets 1, where a usual
  // map's third gets 2.
  const Order order = level >= kFirstHiddenLevel ? Order(kHidden) : Order(kUsual);
  for (std::size_t i = 0; i < std::min(order.size(), map.layers().size()); ++i) {
    map.layers()[i]->setZOrder(order[i]);
  }
}

void ReportSkipped(const TileMap& map, std::string_view what, const Value& object) {
  ReportContent(map.file(), fmt::format("the {} at ({}, {}) is of no known kind", what,
                                        object["x"].asInt(), object["y"].asInt()));
}

}  // namespace

CFrontground* CFrontground::Create(int level) {
  CFrontground* layer = Make<CFrontground>();
  // Set before the map is loaded, because GetMapInfo reads it to choose the layer order and the
  // mode.
  layer->m_Level = level;
  layer->ChangeMap(level < 0 ? "Tile/yindao.tmx" : fmt::format("Tile/{}_0.tmx", level));
  return layer;
}

void CFrontground::ChangeMap(std::string_view file) {
  // There is no old map on the first call.
  if (m_TileMap) m_TileMap->removeFromParent();
  m_TileMap = TileMap::create(file);
  addChild(m_TileMap);
  GetMapInfo();
}

void CFrontground::ClearMapObjects() { m_MapObjects.clear(); }

int CFrontground::GetMapNums() const {
  const TileGrid& grid = m_TileMap->grid();
  // A last part of a screen is not counted: a map of two and a half screens gives 2.
  return static_cast<int>(grid.columns * grid.tileSize.width) / kScreenWidth;
}

float CFrontground::GetMapHeight() const {
  return m_TileMap->grid().rows * m_TileMap->grid().tileSize.height;
}

int CFrontground::SpawnKind(const Value& point) const {
  const int id = point["id"].asInt();
  // In the escort mode the last two digits of the id count from 1, so 305 gives kind 4.
  return levels::Mode(m_Level) == GameMode::kEscort ? id % 100 - 1 : MonsterKindOfId(id);
}

void CFrontground::GetMapInfo() {
  const TileMap& map = *m_TileMap;
  m_Terrain = ReadTerrain(map.objects("pengzhuang"), map.objects("zuobiao3"));
  OrderLayers(map, m_Level);

  ClearMapObjects();
  for (const Value& object : map.objects("zuobiao1").items()) {
    if (std::optional<MapObject> record = ReadMapObject(object, m_Level)) {
      m_MapObjects.push_back(std::move(*record));
    } else {
      ReportSkipped(map, "map object", object);
    }
  }

  m_Monsters.clear();
  m_MonsterGroup.clear();
  for (const Value& point : map.objects("zuobiao2").items()) {
    if (!IsMonsterKind(SpawnKind(point))) {
      ReportSkipped(map, "spawn point", point);
      continue;
    }
    // The raw point is kept in every mode, but a monster record is made from it here only outside
    // the escort mode.
    m_MonsterGroup.push_back(point);
    if (levels::Mode(m_Level) != GameMode::kEscort) {
      // Too large a wave is reported, while the point itself stays in the group unchanged.
      m_Monsters.push_back(ReadSpawnPoint(point));
    } else if (const int monsters = point["num"].asInt(); monsters > kMostMonstersOfAWavePoint) {
      ReportContent(map.file(), fmt::format("the spawn point at ({}, {}) sends {} monsters in a "
                                            "wave, and only the first {} come",
                                            point["x"].asInt(), point["y"].asInt(), monsters,
                                            kMostMonstersOfAWavePoint));
    }
  }
}
