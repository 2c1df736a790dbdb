// What each kind of map object does. `Show` is called every frame while the hero is near an
// inactive object, and tells whether it is now active; `Run` every frame after that, until the
// object has lost its picture.
#pragma once

#include "battle/CGameControler.h"
#include "engine/actions/Action.h"

namespace objects {

// Gives the object a main picture at its place on the play map.
engine::Sprite* Place(CGameControler& game, MapObject& object, std::string_view picture,
                      engine::Vec2 anchor = engine::kCorner, int z = z::kObjects);
// Likewise for a small thing that lies in the middle of its box.
engine::Sprite* PlaceLoose(CGameControler& game, MapObject& object, std::string_view picture);

// Lifts.cpp
bool ShowPlatform(CGameControler& game, MapObject& platform);
bool ShowSinkingLift(CGameControler& game, MapObject& lift);
void RunFallingBlock(CGameControler& game, MapObject& block);

// Hazards.cpp
bool ShowSpikes(CGameControler& game, MapObject& spikes);
void RunSpikes(CGameControler& game, MapObject& spikes);
bool ShowDrip(CGameControler& game, MapObject& drip);
void RunDrip(CGameControler& game, MapObject& drip);
bool ShowGas(CGameControler& game, MapObject& gas);
void RunGas(CGameControler& game, MapObject& gas);
bool ShowPlant(CGameControler& game, MapObject& plant);
void RunPlant(CGameControler& game, MapObject& plant);
bool ShowCageTrap(CGameControler& game, MapObject& trap);
void RunCageTrap(CGameControler& game, MapObject& trap);

// Breakables.cpp
bool ShowCrate(CGameControler& game, MapObject& crate);
void RunCrate(CGameControler& game, MapObject& crate);
bool ShowOilCan(CGameControler& game, MapObject& can);
void RunOilCan(CGameControler& game, MapObject& can);
bool ShowBarricade(CGameControler& game, MapObject& barricade);
void RunBarricade(CGameControler& game, MapObject& barricade);
bool ShowBreakableWall(CGameControler& game, MapObject& wall);
void RunBreakableWall(CGameControler& game, MapObject& wall);
bool ShowFish(CGameControler& game, MapObject& fish);
void RunFish(CGameControler& game, MapObject& fish);

// Locks.cpp
bool ShowGate(CGameControler& game, MapObject& gate);
void RunGate(CGameControler& game, MapObject& gate);
bool ShowKey(CGameControler& game, MapObject& key);
void RunKey(CGameControler& game, MapObject& key);
bool ShowDoor(CGameControler& game, MapObject& door);
void RunDoor(CGameControler& game, MapObject& door);
bool ShowMedal(CGameControler& game, MapObject& medal);
void RunMedal(CGameControler& game, MapObject& medal);

}  // namespace objects
