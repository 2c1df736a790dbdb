// Fingers, the back key and typed text, on their way from the host to the nodes.
#pragma once

#include <span>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

class Node;
class TextField;

struct Touch {
  int id = 0;     // The smallest number from 0 that no other finger has.
  Vec2 location;  // In the window's frame.
};

using Touches = std::span<const Touch>;

constexpr int kMenuTouchPriority = -128;

// The side of a node that hears input.
class InputListener {
 public:
  // Multi-touch. A began or ended event carries one finger.
  virtual void ccTouchesBegan(Touches /*touches*/) {}
  virtual void ccTouchesMoved(Touches /*touches*/) {}
  virtual void ccTouchesEnded(Touches /*touches*/) {}

  // Targeted: returning true claims the finger, whose moves and end then follow.
  virtual bool ccTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void ccTouchMoved(const Touch& /*touch*/) {}
  virtual void ccTouchEnded(const Touch& /*touch*/) {}
  // The window lost the finger. Multi-touch listeners see an ordinary end.
  virtual void ccTouchCancelled(const Touch& /*touch*/) {}

  virtual void keyBackClicked() {}

 protected:
  ~InputListener() = default;
};

namespace input {

// Targeted listeners hear first: lowest priority first, ties to the one added last. A finger that
// a swallowing listener claims reaches nobody after it.
void AddTargeted(InputListener* listener, int priority, bool swallows);
void AddMultiTouch(InputListener* listener, int priority = 0);
void RemoveTouchListener(InputListener* listener);
void AddBackKey(InputListener* listener);
void RemoveBackKey(InputListener* listener);

// The host's entries. Nothing is delivered while the scene is being replaced.
int FingerDown(Vec2 location);
void FingerMove(int id, Vec2 location);
void FingerUp(int id);
void LiftAllFingers();
bool IsFingerDown(int id);
// The fingers that are down now mean nothing to a new scene.
void DisownFingers();
void BackKey();

}  // namespace input

}  // namespace engine
