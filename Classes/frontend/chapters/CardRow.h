// How the row of chapter cards lies on its arc, and how it glides back to rest.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

struct CardPose {
  engine::Vec2 position;
  float scale;
  int grey;
};

// Nothing for a card that is out of sight.
std::optional<CardPose> PoseOnArc(double x);

struct CardRow {
  static constexpr float kCentre = 400;

  int chapter = 0;
  float offset = kCentre;  // The current card's x.
  // Of the latest drag, in window pixels.
  engine::Vec2 startTouch{kCentre, 0};
  engine::Vec2 lastTouch{kCentre, 0};

  double cardX(int card) const;
  bool isCentred() const { return offset == kCentre; }
  bool isNearCentre() const;
  // Of what fades as the row leaves the centre.
  int opacity() const;
  bool wasTapped() const;

  // One tick without a finger: a swipe counts once and turns to the next card, then the row glides.
  void snap();
  // Closes the last small gap, and tells whether the row is centred now.
  bool settle();
};
