// A reward crate on its way down, after a boss has died.
#pragma once

#include "battle/OwnedNode.h"
#include "engine/scene/Sprite.h"

struct BoxDown {
  OwnedNode<engine::Sprite> sprite;
  float x = 0;
  float y = 0;
};
