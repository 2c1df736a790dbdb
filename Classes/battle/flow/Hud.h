// The pictures of the HUD that change during a battle.
#pragma once

#include "battle/OwnedNode.h"
#include "engine/scene/Sprite.h"

struct Hud {
  engine::Ref<engine::Sprite> hurtHead;
  engine::Ref<engine::Sprite> damageFlash;
  engine::Ref<engine::Sprite> charges;
  engine::Ref<engine::Sprite> endMarker;
  OwnedNode<engine::Node> revivePanel;
  int talksLeft = 0;  // Of the commander's explanation.
};
