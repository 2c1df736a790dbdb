// A figure at one moment of a motion, as parts of its drawing with their places.
#pragma once

#include <cairo.h>

#include <vector>

#include "tools/bake/figures/Figure.h"

namespace bake {

// In the units and directions of a motion's tracks.
struct BonePose {
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
  double visible = 1, display = 0, order = 0;
};

using Pose = std::vector<BonePose>;  // one for each bone of the rig

struct PlacedLook {
  size_t bone;
  const Look* look;
  cairo_matrix_t matrix;  // from the drawing to the posed figure, y down
  double opacity;
};

// The rest pose if there is no motion.
Pose PoseAt(const Rig& rig, const Motion* motion, double time);

// What can be seen of the pose, from back to front.
std::vector<PlacedLook> PlaceLooks(const Figure& figure, const Pose& pose);

}  // namespace bake
