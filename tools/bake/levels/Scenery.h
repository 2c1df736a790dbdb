// Dresses a segment with props, and stacks what is painted into the tile layers of its two maps.
#pragma once

#include "tools/bake/levels/Level.h"
#include "tools/bake/levels/Theme.h"

namespace bake::levels {

struct SegmentMaps {
  tmx::Map play;
  tmx::Map decoration;
};

// The maps have their tile layers, but no tileset and no object groups yet.
SegmentMaps PaintSegment(Job& job, Theme& theme, const Level& level, size_t segment);

}  // namespace bake::levels
