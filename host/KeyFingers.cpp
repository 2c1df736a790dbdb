/*
 * Tracks the held keys in the order they were pressed, and lets a Finger own at most one engine
 * touch. A press counts as new until endStep.
 */
#include "host/KeyFingers.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"

namespace host {
namespace {

bool Includes(Keyboard::Keys keys, SDL_Scancode key) {
  return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

void Keyboard::press(SDL_Scancode key) {
  // Keeps each key in the list once, with the latest press at the end.
  std::erase_if(held_, [key](const Held& held) { return held.key == key; });
  held_.push_back({key});
}

void Keyboard::release(SDL_Scancode key) {
  std::erase_if(held_, [key](Held& held) {
    if (held.key != key) return false;
    held.released = true;
    // A key pressed and released within one step stays until endStep, so a quick tap is still
    // seen.
    return !held.fresh;
  });
}

void Keyboard::releaseAll() { held_.clear(); }

void Keyboard::endStep() {
  std::erase_if(held_, [](const Held& held) { return held.released; });
  for (Held& held : held_) held.fresh = false;
}

bool Keyboard::wasPressed(Keys keys) const {
  return std::ranges::any_of(
      held_, [keys](const Held& held) { return held.fresh && Includes(keys, held.key); });
}

int Keyboard::pressOrder(Keys keys) const {
  // Gives the place of the newest matching key, counted from 1, or 0 for none. With A held and
  // then D, A gives 1 and D gives 2, so the larger was pressed later.
  auto order = static_cast<int>(held_.size());
  while (order > 0 && !Includes(keys, held_[order - 1].key)) --order;
  return order;
}

void Finger::holdAt(engine::Vec2 location) {
  if (id_) return engine::input::FingerMove(*id_, location);
  id_ = engine::input::FingerDown(location);
}

void Finger::lift() {
  // The id is cleared before the call, so lifting twice ends the touch once.
  if (id_) engine::input::FingerUp(*std::exchange(id_, std::nullopt));
}

}  // namespace host
