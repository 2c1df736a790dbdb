// The on-screen joystick: turns a finger's place into a steering angle.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tank/Property.h"

namespace tank {

engine::Vec2 getAnglePosition(float r, float angle);

class KVAnalogStick : public engine::Layer {
  TANK_PROPERTY(float, Mrad, mrad_);  // Radians, counter-clockwise from the right.

 public:
  static KVAnalogStick* createAnalogStick(std::string_view knob, std::string_view background,
                                          engine::Vec2 centre);
  // The angle of the way from one point to the other, measured as the steering angle is.
  static float getRad(engine::Vec2 from, engine::Vec2 to);

  engine::Sprite* getRockerBG() const { return background_; }
  bool covers(engine::Vec2 point) const { return background_->boundingBox().contains(point); }
  bool isActive() const { return active_; }

  void stickBegin(engine::Vec2 /*point*/) { active_ = true; }
  void stickMove(engine::Vec2 point);
  void stickEnd();

 private:
  void rockerInit(std::string_view knob, std::string_view background, engine::Vec2 centre);

  engine::Ref<engine::Sprite> background_;
  engine::Ref<engine::Sprite> knob_;
  bool active_ = false;
};

}  // namespace tank
