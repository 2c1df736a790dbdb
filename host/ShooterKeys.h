// The shooter's keys: fingers on the battle's controls, for as long as a battle takes input.
#pragma once

#include <array>

#include "host/KeyFingers.h"

class CGameControler;

namespace host {

class ShooterKeys : public KeyFingers {
 public:
  void play(const Keyboard& keyboard) override;

 private:
  void walk(const Keyboard& keyboard, const CGameControler& game);
  void fire(const Keyboard& keyboard, const CGameControler& game);
  void swingLever(const Keyboard& keyboard, const CGameControler& game);

  Finger thumb_;
  Finger trigger_;
  Finger lever_;
  std::array<Finger, 4> taps_;
  int leverFrame_ = 0;
};

}  // namespace host
