// The tank bot: reads the battlefield, and plays it with one thumb on the joystick and one finger
// that taps where it wants a shell to go.
#pragma once

#include <optional>

#include "tank/scenes/Battlefield.h"
#include "tank/ui/Widgets.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/tank/Navigator.h"

namespace playtest {

class Pilot {
 public:
  explicit Pilot(Session& session) : session_(session) {}
  ~Pilot() { steer({}); }

  // Plays one frame of the running battle, with all of its missions in mind.
  void step();
  // Plays on until the condition holds; false when the battle or the time ends first.
  bool playUntil(const std::function<bool()>& condition, float seconds);
  // Holds the joystick toward `direction`; lets go for none.
  void steer(engine::Vec2 direction);

 private:
  engine::Node* chooseTarget(const Navigator& ground) const;
  std::optional<engine::Vec2> chooseStop(const Navigator& ground, const engine::Node* target) const;
  engine::Vec2 workLoose(engine::Vec2 wanted);
  engine::Vec2 leadOn(engine::Node* target);
  void fireAt(engine::Vec2 point);
  void useSkills();
  void tap(engine::Vec2 point) { session_.up(session_.down(tank::ToFrame(point))); }

  Session& session_;
  std::optional<int> thumb_;
  int reload_ = 0;
  bool calledAirStrike_ = false;

  engine::Weak<engine::Node> watched_;
  engine::Vec2 watchedPlace_;
  engine::Vec2 watchedVelocity_;

  engine::Vec2 lastPlace_;
  int framesStuck_ = 0;
  int framesShuffling_ = 0;
  float shuffleAngle_ = 0;
};

}  // namespace playtest
