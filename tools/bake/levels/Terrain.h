// Paints what a segment's grid describes with a theme's textures, and cuts it into tiles.
#pragma once

#include "tools/bake/levels/Level.h"
#include "tools/bake/levels/Theme.h"

namespace bake::levels {

constexpr int kCrustRows = 2;  // how deep the ground's surface is drawn

// Each stamp is as wide as the segment and stands on the map's bottom edge.

// Ground, slopes, ledges and gas vents.
Stamp PaintGround(Theme& theme, const Grid& grid);
// What a figure sinks into: bogs, and whatever lies at the bottom of the pits.
Stamp PaintLiquids(Theme& theme, const Grid& grid);
// The far side of pits and bogs, and the posts that hold the ledges up.
Stamp PaintSupports(Theme& theme, const Grid& grid);
Stamp PaintWalls(Theme& theme, const Segment& segment, int mapRows);

// For each column the row that scenery stands on: the ground, carried on behind pits and bogs.
std::vector<int> Skyline(const Grid& grid);

}  // namespace bake::levels
