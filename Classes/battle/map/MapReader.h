// Turns the objects of a play map's four groups into records.
#pragma once

#include <optional>

#include "battle/map/MapRecords.h"
#include "engine/resources/Value.h"

Terrain ReadTerrain(const engine::Value& rects, const engine::Value& slopes);

// Nothing for an object whose type has no picture.
std::optional<MapObject> ReadMapObject(const engine::Value& object, int level);

// Ids 101 to 118 are the kinds 0 to 17, and so are 26 to 43.
constexpr int MonsterKindOfId(int id) { return id % 100 - 26 + 25 * (id / 100); }
MonsterObject ReadSpawnPoint(const engine::Value& point);

// The monsters that one spawn point of an escort wave sends, one after another from its end of the
// map. A hundred take some three minutes to come in, longer than any wave is fought.
constexpr int kMostMonstersOfAWavePoint = 100;
int WaveMonsters(const engine::Value& point);
