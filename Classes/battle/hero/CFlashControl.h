// The holder of the current hero display, through which figures are made and attacks are shown.
#pragma once

#include "battle/hero/CHero.h"

struct MonsterInfomation;

class CFlashControl {
 public:
  CHero* CreateHero(CGameControler* layer);
  // The kind's armature, standing on the map at the monster's place.
  engine::Armature* CreateMonster(const MonsterInfomation& monster);
  void Fire(int effect, float scaleX);
  void Combat(int action);

  int m_Slot = 0;  // The weapon slot that the muzzle flash follows.

 private:
  engine::Weak<CHero> m_Hero;
};

extern CFlashControl* const g_pHero;
