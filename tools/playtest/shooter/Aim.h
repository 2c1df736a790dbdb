// What the hero's weapons could hit from where he stands.
#pragma once

#include "battle/CGameControler.h"

namespace playtest {

// -1 or +1: the way that he must face.
int SideOf(const CGameControler& game, float x);

bool BladeReaches(const CGameControler& game, const MonsterInfomation& monster);
// Frames from the press to the swing's cut, which stuns whatever it does not fell; 0 when it
// cuts nothing.
int FramesToCut(const CGameControler& game);
// A walker that walks away from him meanwhile may be out of reach when the cut lands.
bool BladeReachesAtCut(const CGameControler& game, const MonsterInfomation& monster);
bool BladeReaches(const CGameControler& game, const MapObject& object);
// Follows the bullet's line through the map.
bool GunReaches(const CGameControler& game, const MonsterInfomation& monster);
// A shot fired now leaves along the gun's aim of the last frame, which lags behind a jump, a turn
// or the lever.
bool ShotNowReaches(const CGameControler& game, const MonsterInfomation& monster);
// With few bullets, he keeps them for what the blade cannot reach.
bool PrefersGun(const CGameControler& game);

inline float Gap(const CGameControler& game, const MonsterInfomation& monster) {
  return std::abs(monster.x - game.hero.x);
}

// Null when no living monster passes the test.
const MonsterInfomation* Nearest(const CGameControler& game, engine::Vec2 to,
                                 const std::function<bool(const MonsterInfomation&)>& test);

}  // namespace playtest
