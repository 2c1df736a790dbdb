// What the rest of the battle asks of the bosses. Each has a source file of its name.
#pragma once

#include "battle/monsters/MonsterInfomation.h"

class CGameControler;

// Bosses.cpp
// Builds the screen's health bar, and starts the boss's timers.
void SetUpBoss(CGameControler& game, MonsterInfomation& boss);
// Shows a hit that the boss has survived.
void HurtBoss(CGameControler& game, MonsterInfomation& boss, int damage);
void ShowBossHealth(CGameControler& game, const MonsterInfomation& boss);
void FillBossBar(CGameControler& game, int percent);
void FlashRed(engine::Armature* armature);

void SetUpChargerBoss(CGameControler& game, MonsterInfomation& boss);
void RunChargerBoss(CGameControler& game, MonsterInfomation& boss);

void SetUpHydraBoss(CGameControler& game, MonsterInfomation& boss);
void RunHydraBoss(CGameControler& game, MonsterInfomation& boss);
// Its heads take the damage. True when the last one died.
bool HurtHydraBoss(CGameControler& game, MonsterInfomation& boss, int damage);

void SetUpLeaperBoss(CGameControler& game, MonsterInfomation& boss);
void RunLeaperBoss(CGameControler& game, MonsterInfomation& boss);
void ProvokeLeaperBoss(CGameControler& game, MonsterInfomation& boss, int damage);

void SetUpSweeperBoss(CGameControler& game, MonsterInfomation& boss);
void RunSweeperBoss(CGameControler& game, MonsterInfomation& boss);

void SetUpCarrierBoss(CGameControler& game, MonsterInfomation& boss);
void RunCarrierBoss(CGameControler& game, MonsterInfomation& boss);
void ProvokeCarrierBoss(CGameControler& game, MonsterInfomation& boss, int damage);

// The carrier's aircraft.
void SetUpAircraft(CGameControler& game, MonsterInfomation& aircraft);
void RunAircraft(CGameControler& game, MonsterInfomation& aircraft);

void SetUpLaserBoss(CGameControler& game, MonsterInfomation& boss);
void RunLaserBoss(CGameControler& game, MonsterInfomation& boss);
