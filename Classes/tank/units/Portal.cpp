/*
 * Wraps an endlessly looping animation in a node whose size is 0.6 of the picture's each way: a
 * 100-wide picture makes 60.
 */
#include "tank/units/Portal.h"

#include "tank/AnimationTools.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kFrameSeconds = 0.084f;
constexpr float kContactShare = 0.6f;

}  // namespace

bool Portal::init() {
  Sprite* swirl = AnimationTools::canvas();
  swirl->runAction(AnimationTools::loop("portal", kFrameSeconds));
  addChild(swirl);
  setSize({swirl->size().width * kContactShare, swirl->size().height * kContactShare});
  return true;
}

}  // namespace tank
