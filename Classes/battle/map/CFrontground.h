// The layer that holds the play map of the current segment, and the records read from it.
#pragma once

#include "battle/map/Collision.h"
#include "engine/scene/Layer.h"
#include "engine/tilemap/TileMap.h"

class CFrontground : public engine::Layer {
 public:
  static CFrontground* Create(int level);

  // Everything on the old map goes with it.
  void ChangeMap(std::string_view file);
  // Frees the map objects, and takes their pictures off the map.
  void ClearMapObjects();

  engine::TileMap* GetTileMap() const { return m_TileMap; }
  // The map's width in screens.
  int GetMapNums() const;
  float GetMapHeight() const;
  std::vector<MapObject>& GetMapObjects() { return m_MapObjects; }
  const std::vector<MapObject>& GetMapObjects() const { return m_MapObjects; }
  int GetObjectNum() const { return static_cast<int>(m_MapObjects.size()); }
  const Terrain& GetTerrain() const { return m_Terrain; }
  Solids GetSolids() const { return {m_Terrain, m_MapObjects}; }
  const std::vector<engine::Rect>& GetCrashRectArray() const { return m_Terrain.rects; }
  const std::vector<Slope>& GetCrashTriaArray() const { return m_Terrain.slopes; }
  // The monster kind of one object of the spawn group.
  int SpawnKind(const engine::Value& point) const;

  // The spawn points that are not yet used up. In the escort mode the waves fill it.
  std::vector<MonsterObject> m_Monsters;
  // The spawn group's objects as the map has them, less those of no known kind.
  std::vector<engine::Value> m_MonsterGroup;

 private:
  void GetMapInfo();

  int m_Level = 0;
  engine::Ref<engine::TileMap> m_TileMap;
  Terrain m_Terrain;
  std::vector<MapObject> m_MapObjects;
};
