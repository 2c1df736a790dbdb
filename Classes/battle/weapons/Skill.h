// The skill's gauge, and the pictures of a skill that is running.
#pragma once

#include <vector>

#include "battle/OwnedNode.h"
#include "engine/scene/ProgressTimer.h"

struct Skill {
  int energy = 0;
  int secondGauge = 0;   // Only carried, and written back with the result.
  int charges = 0;       // Each refills the gauge once.
  bool active = false;   // From the press to the end.
  bool running = false;  // From the end of the cut-in to the end.
  int pulseCounter = -1;

  OwnedNode<engine::ProgressTimer> bar;
  OwnedNode<engine::Sprite> rope;
  OwnedNode<engine::Sprite> icon;

  OwnedNode<engine::Sprite> column;  // Of fire, or a vine.
  OwnedNode<engine::Sprite> pose;
  OwnedNode<engine::Sprite> bloom;  // The flower, or the robot's blast.
  std::vector<OwnedNode<engine::Sprite>> strikes;
};
