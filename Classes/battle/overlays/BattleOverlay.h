// The base of the layout screens that act on the battle under them.
#pragma once

#include "core/LayoutScreen.h"

class CGameControler;

class BattleOverlay : public LayoutScreen {
 public:
  explicit BattleOverlay(CGameControler* game) : game_(*game) {}

 protected:
  CGameControler& game_;  // In the same scene, so it lives as long as the overlay is on stage.
};
