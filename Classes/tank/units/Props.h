// A pickup that a broken tile left behind.
#pragma once

#include "engine/scene/Node.h"

namespace tank {

enum PickupKind {
  kAttackPickup,
  kDefencePickup,
  kSpeedPickup,
  kHealPickup,
  kShieldPickup,
  kDudPickup,
  kTimePickup,
  kConvoyShieldPickup = 9,
};

class Props : public engine::Node {
 public:
  // Of a random kind.
  static Props* createProps(engine::Vec2 point);
  bool init(engine::Vec2 point, PickupKind kind);

  PickupKind kind() const { return kind_; }
  // Applies it and hides it.
  void useProps();

 private:
  PickupKind kind_ = kDudPickup;
};

}  // namespace tank
