// A value that changes from key to key: one track of a timeline or of an armature's animation.
#pragma once

#include <array>
#include <vector>

#include "engine/actions/Ease.h"
#include "engine/resources/Documents.h"

namespace engine {

class Curve {
 public:
  // A number, a point or a colour.
  using Sample = std::array<float, 3>;
  using SampleReader = std::function<Sample(const Json::Value&)>;

  // A number, a flag or an array of up to three numbers.
  static Sample readSample(const Json::Value& value);

  // From [[time, value, "ease"?], ...]. A stepped curve jumps at each key.
  Fault read(const Json::Value& keys, bool stepped, const SampleReader& reader = readSample);

  // Holds the first key's value before it, and the last one's after.
  Sample at(float time) const;

 private:
  struct Key {
    float time;
    Sample value;
    Ease ease;  // Of the way to the next key.
  };

  std::vector<Key> keys_;
};

}  // namespace engine
