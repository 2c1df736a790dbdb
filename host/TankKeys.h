// The tank game's key table: WASD or the arrows steer, Space fires, 1 and 2 call help, P pauses.
#pragma once

#include "host/KeyFingers.h"

namespace tank {
class Battlefield;
}

namespace host {

class TankKeys : public KeyFingers {
 public:
  void play(const Keyboard& keyboard) override;

 private:
  void steer(const tank::Battlefield& field, engine::Vec2 direction, bool freshKey);
  void holdJoystick(const tank::Battlefield& field, engine::Vec2 direction, bool freshKey);
  void drag(const tank::Battlefield& field, engine::Vec2 direction);
  void letGo(const tank::Battlefield* field);

  Finger steering_;
  // Only a finger that moves is heard, so the steering one trembles along its direction.
  bool tremble_ = false;
};

}  // namespace host
