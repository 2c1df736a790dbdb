// The state of the modes that add rules to a level: the escort, and the time or distance limit.
#pragma once

#include <array>

#include "engine/armature/Armature.h"
#include "engine/scene/ProgressTimer.h"

struct Escort {
  static constexpr int kFullHealth = 100;

  int health = kFullHealth;
  int hurtTimer = 0;
  bool hurt = true;  // So that the first frame starts her idle animation.
  int warningCountdown = 0;
  engine::Ref<engine::Armature> armature;
  engine::Ref<engine::Sprite> bar;
  engine::Ref<engine::ProgressTimer> barFill;
  engine::Ref<engine::Sprite> leftArrow;
  engine::Ref<engine::Sprite> rightArrow;
  std::array<engine::Ref<engine::Sprite>, 2> warnings;
};

struct ModeLimit {
  int seconds = 0;
  int counter = 0;     // Seconds or metres left.
  bool intro = false;  // The counter is still running up, and the battle waits for it.
  engine::Ref<engine::Sprite> board;
};
