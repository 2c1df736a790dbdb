// What vehicles are put together from: rolling tracks, a turning hull and a hit-point bar.
#pragma once

#include <string_view>

#include "engine/scene/ProgressTimer.h"

namespace tank {

// An interval that means once a step.
constexpr float kEveryStep = 0.016f;
constexpr float kTurnSeconds = 0.2f;

// Two pictures that alternate on three steps out of every eleven.
class Tracks : public engine::Sprite {
 public:
  static Tracks* create(std::string_view first, std::string_view second);
  void roll();

 private:
  engine::SpriteFrame other_;
  int counter_ = 0;
};

engine::ActionPtr TurnTo(float heading);

// Full, and emptying from the right.
engine::ProgressTimer* MakeBar(std::string_view picture, engine::Vec2 position);
void RunBarTo(engine::ProgressTimer* bar, float percent);

}  // namespace tank
