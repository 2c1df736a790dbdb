/*
 * Hangs holder nodes on the current battlefield and plays a named animation inside them, on a
 * sprite that a sequence of play, pause and self-removal clears away.
 */
#include "tank/units/EffectTools.h"

#include "engine/actions/Actions.h"
#include "tank/AnimationTools.h"
#include "tank/scenes/Battlefield.h"

using namespace engine;

namespace tank {

EffectTools* EffectTools::at(Vec2 position, int z) {
  EffectTools* holder = createBoom();
  holder->setPosition(position);
  Battlefield::current()->addChild(holder, z);
  return holder;
}

void EffectTools::createSpecialEffect(std::string_view animation, float duration) {
  createDelaySpecialEffect(animation, duration, 0);
}

void EffectTools::createDelaySpecialEffect(std::string_view animation, float duration,
                                           float delay) {
  // Each call makes its own sprite, so a second effect on the same holder does not cut the first
  // short.
  Sprite* sprite = AnimationTools::canvas();
  addChild(sprite);
  sprite->runAction(act::Sequence(AnimationTools::once(animation, duration), act::Delay(delay),
                                  act::RemoveSelf()));
}

}  // namespace tank
