/*
 * Passes SDL events on as fingers, held keys, the back key and edits of a text field. handle
 * updates that state as events arrive, and beforeStep then plays the held keys as fingers and ages
 * them. While a text field has the focus it gets the key presses, so they neither steer nor go
 * back.
 */
#include "host/Controls.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "host/AboutPanel.h"

namespace host {
namespace {

using engine::TextField;

// The renderer has already taken the letterbox and the window's scale out of the coordinates.
engine::Vec2 FromMouse(int x, int y) {
  // SDL counts y from the top: in a window 640 high, a mouse at y 40 is at 600 here.
  return {static_cast<float>(x), engine::WindowSize().height - static_cast<float>(y)};
}

void PutDown(Finger& finger, engine::Vec2 location) {
  // Done before the finger goes down, so a field that this press focuses keeps its focus.
  if (TextField* field = TextField::focused()) field->cancel();
  finger.holdAt(location);
}

void Edit(TextField& field, SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return field.confirm();
    case SDLK_BACKSPACE: return field.eraseLast();
    case SDLK_ESCAPE: return field.cancel();
    default: return;
  }
}

}  // namespace

Controls::Controls(GameChoice game) : game_(std::move(game)), keyFingers_(KeyFingersOf(game_)) {
  // Without these hints SDL can report one press as both touch and mouse, which would put down two
  // fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void Controls::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleMouseButton(event.button);
    case SDL_MOUSEMOTION:
      // holdAt puts down a finger that is up, so mere hovering must not get there.
      if (mouse_.isDown()) mouse_.holdAt(FromMouse(event.motion.x, event.motion.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleTouch(event.tfinger);
    case SDL_KEYDOWN: return handleKeyDown(event.key);
    // Sent on even while a field has the focus, or a key held since before would stay held.
    case SDL_KEYUP: return keyboard_.release(event.key.keysym.scancode);
    case SDL_TEXTINPUT:
      if (TextField* field = TextField::focused()) field->type(event.text.text);
      return;
    default: return;
  }
}

void Controls::beforeStep() {
  // Must come before endStep, which forgets which presses are new and drops the released keys.
  if (keyFingers_) keyFingers_->play(keyboard_);
  keyboard_.endStep();

  // An input method would otherwise take the keys that steer.
  const bool typing = TextField::focused();
  if (typing != SDL_IsTextInputActive()) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Controls::forgetEverything() {
  keyboard_.releaseAll();
  keyFingers_ = KeyFingersOf(game_);
  // Replaced and not lifted, because the ids they hold have ended in the engine.
  mouse_ = {};
  touches_.clear();
}

void Controls::handleMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  event.state == SDL_PRESSED ? PutDown(mouse_, FromMouse(event.x, event.y)) : mouse_.lift();
}

void Controls::handleTouch(const SDL_TouchFingerEvent& event) {
  // Touches come as fractions of the window with y down: (0.25, 0.25) in 960 by 640 is (240, 480).
  const engine::Vec2 location = engine::WindowSize().at({event.x, 1 - event.y});
  Finger& finger = touches_[event.fingerId];
  if (event.type == SDL_FINGERDOWN) return PutDown(finger, location);
  // A finger forgotten in mid-touch is not down, so its further moves do nothing until it is put
  // down again.
  if (finger.isDown()) finger.holdAt(location);
  if (event.type != SDL_FINGERUP) return;
  finger.lift();
  touches_.erase(event.fingerId);
}

void Controls::handleKeyDown(const SDL_KeyboardEvent& event) {
  if (TextField* field = TextField::focused()) return Edit(*field, event.keysym.sym);
  // Tested after the text field, where a held backspace goes on erasing. Here a repeat would count
  // as a new press.
  if (event.repeat) return;
  if (event.keysym.sym == SDLK_ESCAPE) {
    if (!DismissAbout()) engine::input::BackKey();
    return;
  }
  keyboard_.press(event.keysym.scancode);
}

}  // namespace host
