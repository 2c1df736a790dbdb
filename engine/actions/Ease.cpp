/*
 * Converts a share of the time into a share of the way, and looks curves up by their exact,
 * case-sensitive names. The ends are settled before a formula is chosen, so each curve starts and
 * lands exactly.
 */
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr std::pair<std::string_view, Ease> kNames[] = {
    {"linear", Ease::kLinear},   {"step", Ease::kStep},           {"quadIn", Ease::kQuadIn},
    {"quadOut", Ease::kQuadOut}, {"quadInOut", Ease::kQuadInOut}, {"sineIn", Ease::kSineIn},
    {"sineOut", Ease::kSineOut}, {"sineInOut", Ease::kSineInOut}, {"backIn", Ease::kBackIn},
    {"backOut", Ease::kBackOut}, {"bounceOut", Ease::kBounceOut}, {"elasticOut", Ease::kElasticOut},
};

// Backs away before it advances: at 0.5 the result is about -0.088, so callers must accept values
// outside 0 to 1.
float BackIn(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three bounces, each half as long as the one before.
float BounceOut(float t) {
  // The fall lasts 1 unit and the bounces 1, 0.5 and 0.25, which makes 2.75. At t = 0.6 the time
  // is 1.65, 0.15 past the first bounce's peak at 1.5, giving 1 - 0.25 + 0.0225 = 0.7725.
  const float time = t * 2.75f;
  if (time < 1) return time * time;
  const float halfBounce = time < 2 ? 0.5f : time < 2.5f ? 0.25f : 0.125f;
  const float fromPeak = time - (3 - 3 * halfBounce);
  return 1 - halfBounce * halfBounce + fromPeak * fromPeak;
}

float ElasticOut(float t) {
  constexpr float kPeriod = 0.3f;
  // The swing halves with every tenth of the time. The formula gives about 1.0005 at 1, which is
  // why the caller settles the end itself.
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kStep: return 0;
    case Ease::kQuadIn: return t * t;
    case Ease::kQuadOut: return t * (2 - t);
    case Ease::kQuadInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::kSineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::kSineOut: return std::sin(t * kPi / 2);
    case Ease::kSineInOut: return (1 - std::cos(t * kPi)) / 2;
    case Ease::kBackIn: return BackIn(t);
    // The same curve turned end for end, so it overshoots the goal: about 1.088 at 0.5.
    case Ease::kBackOut: return 1 - BackIn(1 - t);
    case Ease::kBounceOut: return BounceOut(t);
    case Ease::kElasticOut: return ElasticOut(t);
  }
  return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
  for (const auto& [known, ease] : kNames) {
    if (known == name) return ease;
  }
  return std::nullopt;
}

}  // namespace engine
