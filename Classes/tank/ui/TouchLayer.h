// Hands every finger that no button or popup took to the battlefield that it is a child of.
#pragma once

#include "engine/scene/Layer.h"

namespace tank {

class Battlefield;

class TouchLayer : public engine::Layer {
 public:
  static TouchLayer* create() { return engine::MakeAndInit<TouchLayer>(); }
  bool init();

  void ccTouchesBegan(engine::Touches touches) override;
  void ccTouchesMoved(engine::Touches touches) override;
  void ccTouchesEnded(engine::Touches touches) override;

 private:
  Battlefield* field() const;
};

}  // namespace tank
