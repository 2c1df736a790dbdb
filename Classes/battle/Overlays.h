// The layout screens that lie over the battle. All are children of the controller.
#pragma once

#include "engine/base/Ref.h"

class ccbControlMenu;
class ccbGameoverBtnMenu;
class ccbGameoverMenu;
class ccbGameStart;
class ccbGetItemLayer;
class ccbPauseMenu;
class ccbSkillLayer;

struct Overlays {
  engine::Ref<ccbControlMenu> controlPanel;
  engine::Ref<ccbPauseMenu> pauseMenu;
  engine::Ref<ccbGameoverMenu> result;
  engine::Ref<ccbGameoverBtnMenu> resultButtons;
  engine::Ref<ccbSkillLayer> skillCutIn;
  engine::Ref<ccbGameStart> waveBanner;
  engine::Ref<ccbGetItemLayer> offer;  // Null until the level ends.
};
