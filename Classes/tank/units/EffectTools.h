// A holder that plays a named animation once and then takes it away.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace tank {

class EffectTools : public engine::Node {
 public:
  static EffectTools* createBoom() { return engine::Make<EffectTools>(); }
  // A holder that is already placed on the running battlefield.
  static EffectTools* at(engine::Vec2 position, int z = 0);

  void createSpecialEffect(std::string_view animation, float duration);
  // The last frame stays for `delay` seconds.
  void createDelaySpecialEffect(std::string_view animation, float duration, float delay);
};

}  // namespace tank
