// The board over the rain of reward crates. The level is won when its timeline ends.
#pragma once

#include "battle/overlays/BattleOverlay.h"

class ccbBossBox : public BattleOverlay {
 public:
  static constexpr LayoutFile kLayout{"26.ccbi", "ccbBossBox"};

  explicit ccbBossBox(CGameControler* game);

 private:
  void Over();
};
