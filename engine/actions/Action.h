// A change to a node that takes time. Actions.h makes them.
#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

class Action {
 public:
  virtual ~Action() = default;

  // Moves on by `seconds`. Once finished, gives back the time that it did not need, and is ready
  // to be run again from its start.
  virtual std::optional<double> advance(Node& node, double seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace engine
