// The numbered-frame animations: registered once by name, then run by effects and units.
#pragma once

#include <string_view>

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

namespace tank {

struct AnimationTools {
  // Frames are named `framePrefix`1.png and so on.
  static void addAnimation(std::string_view name, std::string_view plist,
                           std::string_view framePrefix, int count);
  static void addAllAnimations();

  // One pass that takes `seconds`.
  static engine::ActionPtr once(std::string_view name, float seconds);
  static engine::ActionPtr loop(std::string_view name, float secondsPerFrame);
  // A sprite for an animation to play on.
  static engine::Sprite* canvas(engine::Vec2 position = {});
};

}  // namespace tank
