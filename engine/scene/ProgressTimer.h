// A picture of which only a share is shown: health bars, gauges and cooldown dials.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// Anchored at its centre; starts at 0 %.
class ProgressTimer : public Sprite {
 public:
  // The bar grows out of `midpoint` (fractions of the picture) along the axes whose change rate
  // is 1: midpoint (0, 0.5) with rate (1, 0) fills from the left.
  static ProgressTimer* createBar(std::string_view picture, Vec2 midpoint, Vec2 changeRate);
  // Sweeps clockwise from twelve o'clock. Reversed, it shows what the sweep has not yet reached.
  static ProgressTimer* createRadial(std::string_view picture, bool reversed);

  float percentage() const { return percentage_; }
  // Held to 0..100.
  void setPercentage(float percentage);

 protected:
  void draw(DrawList& list, const Affine& toWorld) override;

 private:
  void drawBar(DrawList& list, const Affine& toWorld) const;
  void drawRadial(DrawList& list, const Affine& toWorld) const;

  Vec2 midpoint_ = kCentre;
  Vec2 changeRate_;
  float percentage_ = 0;
  bool radial_ = false;
  bool reversed_ = false;
};

}  // namespace engine
