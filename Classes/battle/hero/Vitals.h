// The hero's health, what ails him, and the effects that show it.
#pragma once

#include "battle/OwnedNode.h"
#include "engine/scene/Node.h"

constexpr int kFullHealth = 100;
constexpr int kLowestHealthBand = 3;

// Which of his four faces the head icon shows.
constexpr int HealthBand(int health) {
  return health >= kFullHealth ? 0 : health >= 79 ? 1 : health >= 35 ? 2 : kLowestHealthBand;
}

struct Vitals {
  int health = kFullHealth;  // He still lives at 0.
  int healBoxes = 0;
  int caged = -1;  // Frames left.
  bool imprisoned = false;
  bool hurtFlashAllowed = false;  // Once a frame.
  bool headShaking = false;
  int hurtSoundCooldown = 0;
  int lowHealthSoundCooldown = 0;
};

// Effects that follow the hero about the map; null while they are not playing.
struct HeroEffects {
  OwnedNode<engine::Node> healBehind;
  OwnedNode<engine::Node> healInFront;
  OwnedNode<engine::Node> healParticles;
  OwnedNode<engine::Node> pickup;
  OwnedNode<engine::Node> relife;
  OwnedNode<engine::Node> cage;
};
