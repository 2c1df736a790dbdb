// The layers of the world that lie under the battle controller in its scene, back to front.
#pragma once

#include "battle/hero/CHero.h"
#include "battle/map/CBackground.h"
#include "battle/map/CFrontground.h"

struct Stage {
  engine::Ref<engine::Sprite> sky;
  engine::Ref<CBackground> back;
  engine::Ref<CFrontground> front;
  engine::Ref<engine::TileMap> decoration;
  engine::Ref<CHero> figures;
  float offsetY = 0;                                    // A screen y is the map y plus this.
  std::vector<engine::Ref<engine::Texture>> preloaded;  // read ahead of their first use
};
