/*
 * Passes touches on to the battlefield, after turning their places from frame pixels into its
 * units. The three handlers differ only in the phase they report.
 */
#include "tank/ui/TouchLayer.h"

#include <vector>

#include "tank/scenes/Battlefield.h"
#include "tank/ui/Widgets.h"

using namespace engine;

namespace tank {
namespace {

// Fingers come in the frame's pixels; the battlefield counts in its own units.
std::vector<Touch> OnField(Touches touches) {
  // Works on a copy, so the touches passed in keep their pixel places.
  std::vector<Touch> onField(touches.begin(), touches.end());
  for (Touch& touch : onField) touch.location = FromFrame(touch.location);
  return onField;
}

}  // namespace

bool TouchLayer::init() {
  setTouchEnabled(true);
  return true;
}

void TouchLayer::ccTouchesBegan(Touches touches) {
  field()->myTouchDelegateBegan(OnField(touches));
}
void TouchLayer::ccTouchesMoved(Touches touches) { field()->myTouchDelegateMove(OnField(touches)); }
void TouchLayer::ccTouchesEnded(Touches touches) {
  field()->myTouchDelegateEnded(OnField(touches));
}

// The cast is unchecked: the layer must be a child of a Battlefield, and of nothing else, before
// touches reach it.
Battlefield* TouchLayer::field() const { return static_cast<Battlefield*>(parent()); }

}  // namespace tank
