// The object groups of a play map: what a segment's grid means to the game.
#pragma once

#include <initializer_list>
#include <vector>

#include "tools/bake/levels/Level.h"
#include "tools/bake/levels/Tmx.h"

namespace bake::levels {

constexpr const char* kSolidGroup = "pengzhuang";
constexpr const char* kSlopeGroup = "zuobiao3";
constexpr const char* kObjectGroup = "zuobiao1";
constexpr const char* kSpawnGroup = "zuobiao2";
constexpr int kFirstSpawnId = 101;  // the id of monster kind 0

// An ambush is fought between a gate and a second one that shuts this far behind it.
constexpr int kGateWidth = 170;
constexpr int kGateDistance = kScreenWidth;

using Objects = std::vector<tmx::Object>;
using Numbers = std::initializer_list<std::pair<const char*, int>>;

tmx::Object MakeObject(int x, int y, Numbers properties, int width = 0, int height = 0);
// The kills that open a gate.
int KillQuota(const std::vector<Squad>& ambush);

Objects Solids(const Grid& grid);
Objects Slopes(const Grid& grid);
Objects MapObjects(Job& job, const Segment& segment, int platformType, int sink);
Objects SpawnPoints(Job& job, const Segment& segment);

// All four groups, lowered by the level's sink.
std::vector<tmx::Group> Groups(Job& job, const Level& level, const Segment& segment,
                               int platformType);

}  // namespace bake::levels
