// What is left of a tank under the damage rule: a hit of attack a takes 4a / (d h) of the health
// of a tank of defence d and h hit points.
#pragma once

#include <cstdint>

namespace tank {

// Counts in whole thousandths of the three numbers, so that the game's numbers, which carry a
// decimal or two, come out exact: a tank whose hits add up to its toughness goes on that very
// hit, and one that has lost half of it stands at exactly a half.
class Health {
 public:
  Health() = default;
  Health(float defence, float maxHitPoints);

  // Takes one hit on a tank whose defence may have changed since the last one.
  void hit(float attack, float defence);
  // Counts on from another share, such as the one that a moving bar shows.
  void setShare(double share);
  void refill() { left_ = toughness_; }

  // 1 when whole; 0 or less when gone.
  double share() const;
  bool isGone() const { return left_ <= 0; }

 private:
  void setToughness(float defence);

  std::int64_t defence_ = 0;  // In thousandths.
  std::int64_t hitPoints_ = 0;
  std::int64_t toughness_ = 1;  // defence × hit points, or 1 for a tank that any hit ends.
  std::int64_t left_ = 1;
};

}  // namespace tank
