/*
 * Turns touch points into a knob position and a heading, and tells the shared game state whether
 * the tank is moving. Moves count only while the stick is active, and stickEnd clears that.
 */
#include "tank/ui/KVAnalogStick.h"

#include "engine/actions/Actions.h"
#include "tank/GameManager.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kKnobTag = 0;
constexpr int kBackgroundTag = 1;
constexpr float kSpringBackSeconds = 0.08f;

}  // namespace

Vec2 getAnglePosition(float r, float angle) { return {r * std::cos(angle), r * std::sin(angle)}; }

KVAnalogStick* KVAnalogStick::createAnalogStick(std::string_view knob, std::string_view background,
                                                Vec2 centre) {
  auto* stick = Make<KVAnalogStick>();
  stick->rockerInit(knob, background, centre);
  return stick;
}

void KVAnalogStick::rockerInit(std::string_view knob, std::string_view background, Vec2 centre) {
  background_ = Sprite::create(background, centre);
  knob_ = Sprite::create(knob, centre);
  addChild(background_, 0, kBackgroundTag);
  addChild(knob_, 1, kKnobTag);
}

float KVAnalogStick::getRad(Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x); }

void KVAnalogStick::stickMove(Vec2 point) {
  if (!active_) return;
  Game().setIsTankMoving(true);
  const Vec2 centre = background_->position();
  const float radius = background_->size().width / 2;
  const float travel = radius / 3;
  // Close to the centre the knob follows the touch and the heading keeps its last value. Farther
  // out the knob is held on a circle: a background 150 wide allows 25 of travel, so a touch 60 to
  // the right puts the knob 25 to the right, at angle 0.
  if (Distance(centre, point) < travel) {
    knob_->setPosition(point);
    return;
  }
  setMrad(getRad(centre, point));
  knob_->setPosition(centre + getAnglePosition(travel, mrad_));
}

void KVAnalogStick::stickEnd() {
  // Ends a spring back that is still running, so that two moves never pull at the knob together.
  knob_->stopAllActions();
  knob_->runAction(act::MoveTo(kSpringBackSeconds, background_->position()));
  Game().setIsTankMoving(false);
  active_ = false;
}

}  // namespace tank
