// The exit that ends a stage when the player drives into it.
#pragma once

#include "engine/scene/Node.h"

namespace tank {

class Portal : public engine::Node {
 public:
  static Portal* create() { return engine::MakeAndInit<Portal>(); }
  bool init();
};

}  // namespace tank
