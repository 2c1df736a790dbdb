// The boss warning. It is only a timeline, which the battle plays.
#pragma once

#include "core/LayoutScreen.h"

class ccbGameBossMenu : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"12.ccbi", "ccbGameBossMenu"};
};
