// The pictures of the HUD that change during a battle, and the shaking of the map.
#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

struct Hud {
  engine::Ref<engine::Sprite> hurtHead;
  engine::Ref<engine::Sprite> damageFlash;
  engine::Ref<engine::Sprite> charges;
  engine::Ref<engine::Sprite> endMarker;
  int talksLeft = 0;
};

struct Shake {
  int frames = 0;
  float offset = 0;
};
