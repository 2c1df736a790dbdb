// The layer of scenery that slides behind the play map.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/tilemap/TileMap.h"

class CBackground : public engine::Layer {
 public:
  static CBackground* Create(int level);

  engine::TileMap* GetTileMap() const { return m_TileMap; }

 private:
  engine::Ref<engine::TileMap> m_TileMap;
};
