// Keys played as fingers on a game's on-screen controls, since a mouse is only one finger.
#pragma once

#include <SDL_scancode.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace host {

// The keys as one step sees them. A key tapped between two steps is held for one.
class Keyboard {
 public:
  using Keys = std::initializer_list<SDL_Scancode>;

  void press(SDL_Scancode key);
  void release(SDL_Scancode key);
  void releaseAll();
  void endStep();

  bool isHeld(Keys keys) const { return pressOrder(keys) > 0; }
  // Whether one of the keys went down since the last step.
  bool wasPressed(Keys keys) const;
  // Higher for keys that went down later; 0 when none of them is held.
  int pressOrder(Keys keys) const;

 private:
  struct Held {
    SDL_Scancode key;
    bool fresh = true;
    bool released = false;
  };

  std::vector<Held> held_;
};

// One finger, in the window's frame.
class Finger {
 public:
  // Puts the finger down there, or slides it there.
  void holdAt(engine::Vec2 location);
  void lift();
  bool isDown() const { return id_.has_value(); }
  // The touch's id while it is down.
  std::optional<int> id() const { return id_; }

 private:
  std::optional<int> id_;
};

// A game's key table.
class KeyFingers {
 public:
  virtual ~KeyFingers() = default;
  // Before every step.
  virtual void play(const Keyboard& keyboard) = 0;
};

}  // namespace host
