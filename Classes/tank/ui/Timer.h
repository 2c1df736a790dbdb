// The stage clock. As a child of the battle it stands still whenever the battle does.
#pragma once

#include "engine/scene/GlyphLabel.h"

namespace tank {

class Timer : public engine::Node {
 public:
  static Timer* create() { return engine::MakeAndInit<Timer>(); }
  bool init();

  int getTotalSecond() const { return totalSeconds_; }
  // The display follows at the next tick.
  void turnBack(int seconds) { totalSeconds_ -= seconds; }

 private:
  void countTime();

  int totalSeconds_ = 0;
  engine::Ref<engine::GlyphLabel> minutes_;
  engine::Ref<engine::GlyphLabel> seconds_;
};

}  // namespace tank
