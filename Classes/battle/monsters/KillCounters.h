// What kills are counted into: the battle's total, the combo, a gate's quota and the achievements.
#pragma once

#include "battle/monsters/MonsterInfomation.h"

class CGameControler;

void CountKill(CGameControler& game, AttackKind attack);
