// The small health bar over a figure or a barricade.
#pragma once

#include "engine/scene/ProgressTimer.h"

struct HealthBar {
  engine::Sprite* frame;
  engine::ProgressTimer* fill;  // The frame's only child.
};

// Full, filling from the left, and placed to be a child of the bar's frame.
inline engine::ProgressTimer* MakeHealthFill(std::string_view picture) {
  engine::ProgressTimer* fill = engine::ProgressTimer::createBar(picture, {0, 0.5f}, {1, 0});
  fill->setAnchor(engine::kCorner);
  fill->setPercentage(100);
  return fill;
}

// Full, and for the caller to add.
inline HealthBar MakeHealthBar(engine::Vec2 position) {
  const HealthBar bar{engine::Sprite::create("Monster/xue1.png", position),
                      MakeHealthFill("Monster/xue2.png")};
  bar.frame->addChild(bar.fill);
  return bar;
}
