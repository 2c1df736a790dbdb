// What the monsters' source files offer one another.
#pragma once

#include "battle/monsters/MonsterInfomation.h"

class CGameControler;

// Nothing that falls this low comes back.
constexpr float kBelowMap = -400;
// How far above the thrower's feet a knife starts.
constexpr float kKnifeLift = 1.9f * StatsOf(kKnifeThrower).height;

// Spawning.cpp
// At most one monster from the map's spawn points, then whatever a boss has asked for.
void SpawnMonsters(CGameControler& game);
// Gives the monster its armature, facing the hero and playing its action.
void GiveArmature(CGameControler& game, MonsterInfomation& monster);
void PlaceHealthBar(MonsterInfomation& monster);

// MonsterUpdate.cpp
// Frees the record.
void RemoveMonster(CGameControler& game, MonsterInfomation& monster);
void RemoveAllMonsters(CGameControler& game);

// One frame of a living monster, each in the file of its name.
void RunWalker(CGameControler& game, MonsterInfomation& monster);
void RunHeavyWalker(CGameControler& game, MonsterInfomation& monster);
void RunKnifeThrower(CGameControler& game, MonsterInfomation& monster);
void RunBomber(CGameControler& game, MonsterInfomation& monster);
// False when it sat the frame out.
bool RunGunner(CGameControler& game, MonsterInfomation& monster);

// FallingRock.cpp and Corpse.cpp. The frame's walk over the monsters ends after one that left the
// list or landed.
enum class Pass { kGoesOn, kEnds };
// The rock comes down `drop` below where it starts.
void StartRock(CGameControler& game, MonsterInfomation& monster, float drop);
Pass RunRock(CGameControler& game, MonsterInfomation& monster);
Pass RunCorpse(CGameControler& game, MonsterInfomation& monster);
