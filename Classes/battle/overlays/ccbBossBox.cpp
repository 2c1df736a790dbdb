/*
 * Turns the layout's "over" callback into the battle's bossBoxOver flag.
 */
#include "battle/overlays/ccbBossBox.h"

#include "battle/CGameControler.h"

ccbBossBox::ccbBossBox(CGameControler* game) : BattleOverlay(game) {
  BindCallback("over", &ccbBossBox::Over);
}

void ccbBossBox::Over() { game_.phase.bossBoxOver = true; }
