/*
 * Swaps the parent's finger for a new looping one under a fixed tag, and returns it for further
 * scaling.
 */
#include "frontend/GuideFinger.h"

#include "core/Common.h"

using namespace engine;

Sprite* ShowGuideFinger(Node* parent, Vec2 position) {
  constexpr Strip kTapping{"guide/shop/shou", 2, {94, 125}};

  parent->removeChildByTag(kGuideFingerTag);
  Sprite* finger = PlayLooped(kTapping, position, kGuideFingertip);
  parent->addChild(finger, kGuideFingerZ, kGuideFingerTag);
  return finger;
}
