// The hand that shows a new player where to tap.
#pragma once

#include "engine/scene/Sprite.h"

constexpr int kGuideFingerTag = 493;
constexpr int kGuideFingerZ = 50;
constexpr engine::Vec2 kGuideFingertip{0.9f, 0.95f};

// Adds a tapping finger, in place of the parent's earlier one.
engine::Sprite* ShowGuideFinger(engine::Node* parent, engine::Vec2 position);
