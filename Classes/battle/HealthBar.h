// The small health bar over a figure or a barricade.
#pragma once

#include "engine/scene/ProgressTimer.h"

struct HealthBar {
  engine::Sprite* frame;
  engine::ProgressTimer* fill;  // The frame's only child.
};

// Full, and for the caller to add.
inline HealthBar MakeHealthBar(engine::Vec2 position) {
  const HealthBar bar{engine::Sprite::create("Monster/xue1.png", position),
                      engine::ProgressTimer::createBar("Monster/xue2.png", {0, 0.5f}, {1, 0})};
  bar.fill->setAnchor(engine::kCorner);
  bar.fill->setPercentage(100);
  bar.frame->addChild(bar.fill);
  return bar;
}
