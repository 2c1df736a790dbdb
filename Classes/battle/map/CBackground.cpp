/*
 * Builds the scenery layer from the level's table row, or from a fixed map if it has none.
 */
#include "battle/map/CBackground.h"

#include "core/AssetTables.h"

using namespace engine;

CBackground* CBackground::Create(int level) {
  CBackground* layer = Make<CBackground>();
  layer->m_TileMap =
      TileMap::create(IsRow(s_LevelBackMaps, level) ? s_LevelBackMaps[level] : "Tile/b1levmg.tmx");
  layer->addChild(layer->m_TileMap);
  return layer;
}
