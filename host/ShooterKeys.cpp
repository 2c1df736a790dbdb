/*
 * Turns held and tapped keys into fingers on the battle's on-screen controls, once before each
 * step. Walking and firing hold a finger for as long as their key is held, a tap lasts one step,
 * and the lever's finger moves over several. Without a battle that takes input, the fingers are
 * lifted.
 */
#include "host/ShooterKeys.h"

#include "battle/CGameControler.h"
#include "core/DesignSpace.h"

namespace host {
namespace {

constexpr int kLeverFrames = 5;

engine::Vec2 PlaceOf(Button button) { return ToWindow(AreaOf(button).centre); }

}  // namespace

void ShooterKeys::play(const Keyboard& keyboard) {
  // Ends the taps of the step before, so that the next press is a new touch.
  for (Finger& tap : taps_) tap.lift();
  const CGameControler* game = CGameControler::GetGameControler();
  if (!game || !game->TakesInput()) {
    for (Finger* finger : {&thumb_, &trigger_, &lever_}) finger->lift();
    return;
  }

  walk(keyboard, *game);
  fire(keyboard, *game);
  swingLever(keyboard, *game);
  // A button's place in this table is also its index into taps_, so the two lengths must match.
  const std::array<std::pair<Button, bool>, 4> tapped{{
      {Button::kJump, keyboard.wasPressed({SDL_SCANCODE_SPACE, SDL_SCANCODE_W, SDL_SCANCODE_UP})},
      {Button::kGrenade, keyboard.wasPressed({SDL_SCANCODE_K})},
      {Button::kSkill, keyboard.wasPressed({SDL_SCANCODE_L})},
      {Button::kHeal, keyboard.wasPressed({SDL_SCANCODE_H})},
  }};
  for (std::size_t i = 0; i < tapped.size(); ++i) {
    if (tapped[i].second) taps_[i].holdAt(PlaceOf(tapped[i].first));
  }
}

// A held key presses again when the battle has dropped its finger, as after a grenade's throw.

void ShooterKeys::walk(const Keyboard& keyboard, const CGameControler& game) {
  // Equal when neither is held, both being 0. With A down and then D, right is higher and the
  // thumb slides there; letting D go brings it back to the left.
  const int left = keyboard.pressOrder({SDL_SCANCODE_A, SDL_SCANCODE_LEFT});
  const int right = keyboard.pressOrder({SDL_SCANCODE_D, SDL_SCANCODE_RIGHT});
  if (left == right || game.controls.direction == 0) thumb_.lift();
  if (left != right) thumb_.holdAt(PlaceOf(left > right ? Button::kLeft : Button::kRight));
}

void ShooterKeys::fire(const Keyboard& keyboard, const CGameControler& game) {
  const bool held = keyboard.isHeld({SDL_SCANCODE_J});
  if (!held || !game.controls.firing) trigger_.lift();
  if (held) trigger_.holdAt(PlaceOf(Button::kFire));
}

void ShooterKeys::swingLever(const Keyboard& keyboard, const CGameControler& game) {
  if (!lever_.isDown()) {
    if (!keyboard.wasPressed({SDL_SCANCODE_Q})) return;
    leverFrame_ = 0;
  }
  if (leverFrame_ > kLeverFrames) return lever_.lift();
  const float swing = game.arsenal.gunInHand() ? kLeverSwing : -kLeverSwing;
  // leverFrame_ runs from 0 to 5, so the finger goes from 0/5 to 5/5 of the swing in six steps and
  // is lifted on the seventh.
  lever_.holdAt(ToWindow(kLeverGrip + engine::Vec2{0, swing * leverFrame_++ / kLeverFrames}));
}

}  // namespace host
