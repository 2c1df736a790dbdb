// The enemy nest: a building that twenty hits of any strength bring down. Placed by its corner.
#pragma once

#include "tank/units/Contact.h"
#include "tank/units/Parts.h"

namespace tank {

class KVBuild : public engine::Node {
 public:
  static KVBuild* createBuild() { return engine::Make<KVBuild>(); }
  // The stage's two numbers have no say in how long it stands.
  virtual bool init(float hp, float defence);

  // Deals one hit, and tells whether the nest outlives it.
  bool isAlive(float attack);
  Circle circle() const;

 private:
  void lighting() { lit_->setVisible(!lit_->isVisible()); }

  float percent_ = 100;
  engine::Ref<engine::Sprite> lit_;
  engine::Ref<engine::ProgressTimer> bar_;
};

}  // namespace tank
