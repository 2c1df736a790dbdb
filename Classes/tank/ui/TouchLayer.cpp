#include "tank/ui/TouchLayer.h"

#include "tank/scenes/Battlefield.h"

using namespace engine;

namespace tank {

bool TouchLayer::init() {
  setTouchEnabled(true);
  return true;
}

void TouchLayer::ccTouchesBegan(Touches touches) { field()->myTouchDelegateBegan(touches); }
void TouchLayer::ccTouchesMoved(Touches touches) { field()->myTouchDelegateMove(touches); }
void TouchLayer::ccTouchesEnded(Touches touches) { field()->myTouchDelegateEnded(touches); }

Battlefield* TouchLayer::field() const { return static_cast<Battlefield*>(parent()); }

}  // namespace tank
