// Turns the desktop's mouse, touch screen and keyboard into fingers, the back key and typed text.
#pragma once

#include <SDL_events.h>

#include <map>

#include "host/Games.h"

namespace host {

class Controls {
 public:
  explicit Controls(GameChoice game);

  void handle(const SDL_Event& event);
  void beforeStep();
  // The engine has lifted every finger, and keys may be released unseen.
  void forgetEverything();

 private:
  void handleMouseButton(const SDL_MouseButtonEvent& event);
  void handleTouch(const SDL_TouchFingerEvent& event);
  void handleKeyDown(const SDL_KeyboardEvent& event);

  GameChoice game_;
  Keyboard keyboard_;
  std::unique_ptr<KeyFingers> keyFingers_;
  Finger mouse_;
  std::map<SDL_FingerID, Finger> touches_;
};

}  // namespace host
