/*
 * Turns orders to walk, fire, tap or pull the lever into fingers on the battle's controls,
 * remembering the fingers that stay down so that they can be lifted later.
 */
#include "tools/playtest/shooter/Hands.h"

#include "battle/CGameControler.h"
#include "core/DesignSpace.h"

namespace playtest {
namespace {

const CGameControler& Game() { return *CGameControler::GetGameControler(); }

}  // namespace

void Hands::walk(int direction) {
  // The game's own state is asked, not thumb_, so a press that the game has since let go of is
  // made again.
  if (direction != 0 && direction == Game().controls.direction) return;
  lift(thumb_);
  if (direction != 0) thumb_ = press(direction < 0 ? Button::kLeft : Button::kRight);
}

void Hands::fire(bool held) {
  if (held && Game().controls.firing) return;
  lift(trigger_);
  if (held) trigger_ = press(Button::kFire);
}

void Hands::tap(Button button) { session_.up(press(button)); }

void Hands::swingLever() {
  const float swing = Game().arsenal.gunInHand() ? kLeverSwing : -kLeverSwing;
  const int finger = session_.down(ToWindow(kLeverGrip));
  session_.move(finger, ToWindow(kLeverGrip + engine::Vec2{0, swing}));
  session_.up(finger);
}

void Hands::letGo() {
  lift(thumb_);
  lift(trigger_);
}

void Hands::lift(std::optional<int>& finger) {
  if (finger) session_.up(*finger);
  finger.reset();
}

int Hands::press(Button button) { return session_.down(ToWindow(AreaOf(button).centre)); }

}  // namespace playtest
