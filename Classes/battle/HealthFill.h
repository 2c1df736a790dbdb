// The part of a health bar that shrinks.
#pragma once

#include "engine/scene/ProgressTimer.h"

// Full, filling from the left, and placed to be a child of the bar's frame.
inline engine::ProgressTimer* MakeHealthFill(std::string_view picture) {
  engine::ProgressTimer* fill = engine::ProgressTimer::createBar(picture, {0, 0.5f}, {1, 0});
  fill->setAnchor(engine::kCorner);
  fill->setPercentage(100);
  return fill;
}
