// Two thumbs on the battle's controls. Nothing here steps the game.
#pragma once

#include <optional>

#include "battle/hero/Controls.h"
#include "tools/playtest/Session.h"

namespace playtest {

class Hands {
 public:
  explicit Hands(Session& session) : session_(session) {}

  // These two hold until they are told otherwise. The direction is -1, 0 or +1.
  void walk(int direction);
  void fire(bool held);
  void tap(Button button);
  void swingLever();
  void letGo();

 private:
  void lift(std::optional<int>& finger);
  int press(Button button);

  Session& session_;
  std::optional<int> thumb_;
  std::optional<int> trigger_;
};

}  // namespace playtest
