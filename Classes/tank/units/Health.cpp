#include "tank/units/Health.h"

#include <algorithm>
#include <cmath>

namespace tank {
namespace {

constexpr double kScale = 1000;
// Keeps defence × hit points, and every hit, well inside 64 bits.
constexpr double kLargestNumber = 1e6;
constexpr std::int64_t kHitWeight = 4;

std::int64_t Thousandths(float number) {
  return std::llround(std::clamp(static_cast<double>(number), 0.0, kLargestNumber) * kScale);
}

}  // namespace

Health::Health(float defence, float maxHitPoints) : hitPoints_(Thousandths(maxHitPoints)) {
  setToughness(defence);
  refill();
}

void Health::setToughness(float defence) {
  defence_ = Thousandths(defence);
  toughness_ = std::max<std::int64_t>(defence_ * hitPoints_, 1);
}

void Health::hit(float attack, float defence) {
  if (Thousandths(defence) != defence_) {
    const double kept = share();
    setToughness(defence);
    setShare(kept);
  }
  if (defence_ * hitPoints_ == 0) {
    left_ = 0;
    return;
  }
  // With A, D and H in thousandths, 4a / (d h) is 4000 A / (D H).
  left_ -= kHitWeight * static_cast<std::int64_t>(kScale) * Thousandths(attack);
}

void Health::setShare(double share) {
  left_ = std::llround(std::clamp(share, 0.0, 1.0) * static_cast<double>(toughness_));
}

double Health::share() const {
  return static_cast<double>(left_) / static_cast<double>(toughness_);
}

}  // namespace tank
