// Which files each of the battle's armatures needs, and how a hero is given his weapons.
#pragma once

#include "battle/map/MapRecords.h"
#include "battle/monsters/MonsterKind.h"

namespace figures {

// With every weapon that he can hold ready as a display. Seen from afar, as in a battle, the
// soldier's blade is drawn larger.
engine::Armature* CreateHero(int heroType, bool fromAfar = true);
// Does nothing for a weapon that this hero has no picture of.
void ShowWeapon(engine::Armature* hero, int heroType, int weapon);
engine::Armature* CreateMuzzleFlash();
engine::Armature* CreateEscort();

// A boss's parts, and whatever it summons, come with it.
void LoadMonster(MonsterKind kind);
void LoadMapObject(ObjectKind kind);

}  // namespace figures
