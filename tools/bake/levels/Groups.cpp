/*
 * Turns a segment's grid into the four object groups of its play map. Ground and ledges become
 * solids that overlap slightly where they meet, slopes become boxes one cell high, and MapObjects
 * and SpawnPoints supply the rest. Heights are measured up from the grid's bottom until Groups()
 * takes off the level's sink.
 */
#include "tools/bake/levels/Groups.h"

#include <algorithm>

namespace bake::levels {
namespace {

// A figure exactly on the edge of a solid is outside it, so solids that touch overlap this much.
constexpr int kSeam = 1;

// Columns of ground from top to bottom, so that no wall has a step hidden inside it.
Objects GroundBlocks(const Grid& grid) {
  Objects blocks;
  for (const Run& pillar : grid.tallRuns(mark::kGround)) {
    const int height = pillar.length * kCell;
    // A pillar widens the block that ends at its left edge with the same bottom and height.
    // Columns 2, 2 and 3 cells high give one block of 80 by 80 and one of 40 by 120.
    const auto beside = std::ranges::find_if(blocks, [&](const tmx::Object& block) {
      return block.x + block.width == pillar.left() && block.y == pillar.bottom() &&
             block.height == height;
    });
    if (beside != blocks.end()) {
      beside->width += kCell;
    } else {
      blocks.push_back(MakeObject(pillar.left(), pillar.bottom(), {}, kCell, height));
    }
  }
  return blocks;
}

void CloseSeams(const Grid& grid, tmx::Object& solid) {
  // Neighbours are tested at the solid's top row, so a low block reaches into a taller one beside
  // it, while the taller one keeps its exposed face in place.
  const int topRow = static_cast<int>(solid.y + solid.height) / kCell - 1;
  const auto touches = [&](double x) {
    const int column = static_cast<int>(x) / kCell;
    return grid.isLand(column, topRow) || grid.at(column, topRow) == mark::kLedge;
  };
  if (touches(solid.x + solid.width)) solid.width += kSeam;
  if (touches(solid.x - kCell)) {
    solid.x -= kSeam;
    solid.width += kSeam;
  }
}

}  // namespace

tmx::Object MakeObject(int x, int y, Numbers properties, int width, int height) {
  tmx::Object object{1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height};
  for (const auto& [name, value] : properties) {
    object.properties.emplace_back(name, std::to_string(value));
  }
  return object;
}

Objects Solids(const Grid& grid) {
  Objects solids = GroundBlocks(grid);
  for (const Run& ledge : grid.runs({&mark::kLedge, 1})) {
    solids.push_back(MakeObject(ledge.left(), ledge.top() - kLedgeThickness, {}, ledge.width(),
                                kLedgeThickness));
  }
  // This follows the merging in GroundBlocks, which compares exact edges.
  for (tmx::Object& solid : solids) CloseSeams(grid, solid);
  return solids;
}

Objects Slopes(const Grid& grid) {
  Objects slopes;
  for (const Run& slope : grid.runs("/\\")) {
    slopes.push_back(MakeObject(slope.left(), slope.bottom(), {{"poid", slope.mark == mark::kFall}},
                                slope.width(), kCell));
  }
  return slopes;
}

std::vector<tmx::Group> Groups(Job& job, const Level& level, const Segment& segment,
                               int platformType) {
  std::vector<tmx::Group> groups{{kSolidGroup, Solids(segment.grid)},
                                 {kSlopeGroup, Slopes(segment.grid)},
                                 {kObjectGroup, MapObjects(job, segment, platformType, level.sink)},
                                 {kSpawnGroup, SpawnPoints(job, segment)}};
  // This changes y alone. Heights held in properties, such as `max`, must have the sink taken off
  // where they are made, which is why MapObjects receives it.
  for (tmx::Group& group : groups) {
    for (tmx::Object& object : group.objects) object.y -= level.sink;
  }
  return groups;
}

}  // namespace bake::levels
