/*
 * Reads a track's keys from JSON into a list ordered by time, then blends the two keys around a
 * requested time. Sampling needs at least one key, so a curve may be sampled only after a read
 * that reported no fault.
 */
#include "engine/actions/Curve.h"

#include <json/value.h>

#include <algorithm>

namespace engine {

Curve::Sample Curve::readSample(const Json::Value& value) {
  // Far beyond any real value, and small enough that nothing made from it overflows.
  constexpr double kLargest = 1e6;
  const auto number = [&](const Json::Value& n) {
    return static_cast<float>(std::clamp(n.asDouble(), -kLargest, kLargest));
  };
  // Missing elements read as 0, so [3, 4] gives {3, 4, 0}, while a lone 3 fills all three places.
  if (value.isArray()) return {number(value[0]), number(value[1]), number(value[2])};
  return {number(value), number(value), number(value)};
}

Fault Curve::read(const Json::Value& keys, bool stepped, const SampleReader& reader) {
  for (const Json::Value& key : keys) {
    const std::string easeName = key[2].isNull() ? "linear" : key[2].asString();
    const auto ease = EaseNamed(easeName);
    if (!ease) return "unknown ease \"" + easeName + '"';
    const float time = readSample(key[0])[0];
    // Equal times are allowed and make a jump: the search below passes both keys, so the later one
    // wins.
    if (!keys_.empty() && time < keys_.back().time) return "a track's keys are out of order";
    keys_.push_back({time, reader(key[1]), stepped ? Ease::kStep : *ease});
  }
  return keys_.empty() ? "a track has no keys" : "";
}

Curve::Sample Curve::at(float time) const {
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys_.end() || last.ease == Ease::kStep) return last.value;
  // The next key is strictly later than `time`, so the divisor is above 0. Linear keys of 10 at 1
  // s and 20 at 3 s give, at 1.5 s, a share of 0.25 and so 12.5.
  const float share = Eased(last.ease, (time - last.time) / (next->time - last.time));
  Sample sample = last.value;
  for (std::size_t i = 0; i < sample.size(); ++i) sample[i] += (next->value[i] - sample[i]) * share;
  return sample;
}

}  // namespace engine
