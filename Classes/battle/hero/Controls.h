// The on-screen controls: where they lie, and which fingers hold them.
#pragma once

#include <array>
#include <optional>

#include "battle/Layering.h"
#include "engine/scene/Sprite.h"

// In the order in which a touch is tested against them.
enum class Button { kLeft, kRight, kFire, kJump, kHeal, kSkill, kGrenade, kPause, kGauge };
constexpr std::array kButtons{Button::kLeft,    Button::kRight, Button::kFire,
                              Button::kJump,    Button::kHeal,  Button::kSkill,
                              Button::kGrenade, Button::kPause, Button::kGauge};
constexpr int kButtonCount = kButtons.size();

struct ButtonArea {
  engine::Vec2 centre;
  engine::Vec2 halfSize;
};

constexpr std::array<ButtonArea, kButtonCount> kButtonAreas{{
    {{80, 55}, {75, 70}},
    {{230, 55}, {75, 70}},
    {{710, 50}, {49, 49}},
    {{757, 155}, {45, 53}},
    {{650, 444}, {80, 25}},
    {{470, 38}, {45, 53}},
    {{570, 38}, {45, 53}},
    {{757.5f, 437}, {45, 52}},
    {{404, 446}, {40, 40}},
}};

constexpr int IndexOf(Button button) { return static_cast<int>(button); }
constexpr const ButtonArea& AreaOf(Button button) { return kButtonAreas[IndexOf(button)]; }
constexpr int PictureTag(Button button) { return tag::kButton + IndexOf(button); }
constexpr int PressedTag(Button button) { return tag::kPressedButton + IndexOf(button); }

// A finger that starts here and slides by the swing changes the weapon: up to the blade, down to
// the gun.
constexpr engine::Vec2 kLeverGrip{640, 60};
constexpr float kLeverSwing = 40;

// What last happened to the hero that his next animation depends on.
enum class InputEvent { kNone, kLanded, kJumped, kReleased };

struct Lever {
  std::optional<int> finger;
  engine::Vec2 touchedAt;
  engine::Ref<engine::Sprite> blade;
  engine::Ref<engine::Sprite> gun;
};

struct Controls {
  void letGo() {
    direction = 0;
    firing = false;
  }

  int direction = 0;  // -1 while left is held, +1 while right is.
  bool firing = false;
  int activeTouches = 0;
  std::array<int, kButtonCount> pressedFrames{};  // How long a tapped button still looks pressed.
  InputEvent lastEvent = InputEvent::kNone;
  Lever lever;
};
