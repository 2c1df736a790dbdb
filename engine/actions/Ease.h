// The curves that actions, timelines and armatures move along.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  kLinear,
  kStep,
  kQuadIn,
  kQuadOut,
  kQuadInOut,
  kSineIn,
  kSineOut,
  kSineInOut,
  kBackIn,
  kBackOut,
  kBounceOut,
  kElasticOut,
};

// Maps 0 to 0 and 1 to 1.
float Eased(Ease ease, float progress);

std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
