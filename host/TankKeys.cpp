#include "host/TankKeys.h"

#include "tank/scenes/GameScene11.h"
#include "tank/ui/Widgets.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTank.h"
#include "tank/units/KVTankBoss.h"

namespace host {
namespace {

using engine::Vec2;
using tank::Battlefield;
using tank::GameScene11;

const Keyboard::Keys kLeft{SDL_SCANCODE_A, SDL_SCANCODE_LEFT};
const Keyboard::Keys kRight{SDL_SCANCODE_D, SDL_SCANCODE_RIGHT};
const Keyboard::Keys kUp{SDL_SCANCODE_W, SDL_SCANCODE_UP};
const Keyboard::Keys kDown{SDL_SCANCODE_S, SDL_SCANCODE_DOWN};
const Keyboard::Keys kFire{SDL_SCANCODE_SPACE};
const Keyboard::Keys kAirStrike{SDL_SCANCODE_1, SDL_SCANCODE_KP_1};
const Keyboard::Keys kAlly{SDL_SCANCODE_2, SDL_SCANCODE_KP_2};
const Keyboard::Keys kPause{SDL_SCANCODE_P};

constexpr float kJoystickPush = 0.3f;  // Of the joystick's width: a diagonal push stays on it.
constexpr float kDragLead = 2000;  // Beyond the window, so that it never lands on the star icon.

// Of two opposite keys, the one pressed last wins.
float Axis(const Keyboard& keyboard, Keyboard::Keys less, Keyboard::Keys more) {
  const int order = keyboard.pressOrder(more) - keyboard.pressOrder(less);
  return order > 0 ? 1 : order < 0 ? -1 : 0;
}

bool SteersByDrag() {
  const GameScene11* battle = GameScene11::sharedGameScene11();
  return battle && battle->controlType() == tank::kDragControl;
}

// No button lies here, so a finger that starts here reaches the field wherever it then goes.
Vec2 OpenGround() { return tank::Window(engine::kCentre); }

// Fingers go down in the frame's pixels, at points of the tank game's own units.
void HoldAt(Finger& finger, Vec2 point) { finger.holdAt(tank::ToFrame(point)); }

void Flick(Vec2 from, Vec2 to) {
  Finger finger;
  HoldAt(finger, from);
  HoldAt(finger, to);
  finger.lift();
}

void Tap(const engine::Node* control) {
  if (control->isShown()) Flick(control->position(), control->position());
}

// The tutorial keeps no aim target, and a boss is never one.
const engine::Node* TargetOf(const Battlefield& field) {
  if (field.aimTarget()) return field.aimTarget();
  if (field.nearestEnemy()) return field.nearestEnemy();
  return field.boss();
}

void Fire(const Battlefield& field) {
  if (field.aimTarget() && !SteersByDrag()) {
    Tap(GameScene11::sharedGameScene11()->fireButton());
  } else if (const engine::Node* target = TargetOf(field)) {
    Flick(OpenGround(), target->position());
  }
}

}  // namespace

void TankKeys::play(const Keyboard& keyboard) {
  const Battlefield* field = Battlefield::current();
  const Vec2 direction{Axis(keyboard, kLeft, kRight), Axis(keyboard, kDown, kUp)};
  if (!field || !field->isUnderWay() || engine::Director::get().isChangingScene()) {
    if (!field || direction == Vec2{} || !field->isOnStage()) letGo(field);
    return;
  }

  if (keyboard.wasPressed(kFire)) Fire(*field);
  if (direction == Vec2{}) {
    letGo(field);
  } else {
    steer(*field, direction,
          keyboard.wasPressed(kLeft) || keyboard.wasPressed(kRight) || keyboard.wasPressed(kUp) ||
              keyboard.wasPressed(kDown));
  }

  // One button a step, since each may bring up a popup over the others.
  const GameScene11* battle = GameScene11::sharedGameScene11();
  if (battle && keyboard.wasPressed(kPause)) {
    Tap(battle->pauseButton());
  } else if (keyboard.wasPressed(kAirStrike)) {
    if (field->airStrikeButton()->takesTouches()) Tap(field->airStrikeButton());
  } else if (keyboard.wasPressed(kAlly)) {
    if (field->allyButton()->takesTouches()) Tap(field->allyButton());
  }
}

void TankKeys::steer(const Battlefield& field, Vec2 direction, bool freshKey) {
  // Only the first finger can steer everywhere, so the keys wait for a held mouse button.
  if (!steering_.isDown() && engine::input::IsFingerDown(0)) return;
  tremble_ = !tremble_;
  const Vec2 push = direction * (tremble_ ? 1.01f : 1);
  if (SteersByDrag()) {
    drag(field, push);
  } else {
    holdJoystick(field, push, freshKey);
  }
}

void TankKeys::holdJoystick(const Battlefield& field, Vec2 direction, bool freshKey) {
  const engine::Sprite* base = field.joystick()->getRockerBG();
  // The tutorial takes the joystick away at each new lesson; a new key press takes it back.
  if (freshKey && !field.joystick()->isActive()) steering_.lift();
  if (!steering_.isDown()) HoldAt(steering_, base->position());
  HoldAt(steering_, base->position() + direction * (base->size().width * kJoystickPush));
}

void TankKeys::drag(const Battlefield& field, Vec2 direction) {
  if (!steering_.isDown()) HoldAt(steering_, OpenGround());
  HoldAt(steering_, field.player()->position() + direction * kDragLead);
}

void TankKeys::letGo(const Battlefield* field) {
  // A drag always ends in a shot, which may as well go where Space would send it.
  if (steering_.isDown() && SteersByDrag() && field->isUnderWay() && TargetOf(*field)) {
    HoldAt(steering_, TargetOf(*field)->position());
  }
  steering_.lift();
}

}  // namespace host
