// The map objects that carry or hinder the hero. Each function is one frame of its kind, and works
// on the record alone: the caller moves the picture.
#pragma once

#include "battle/hero/HeroMotion.h"
#include "battle/map/MapRecords.h"

constexpr int kBlockShakeFrames = 15;

// Whether the hero is near enough for an object to be brought onto the map.
bool IsWithinReach(const MapObject& object, const HeroMotion& hero);
bool StandsOn(const MapObject& object, const HeroMotion& hero);

void MoveHorizontalPlatform(MapObject& platform, HeroMotion& hero);
void MoveVerticalPlatform(MapObject& platform, HeroMotion& hero);
void MoveLoopingLift(MapObject& lift, HeroMotion& hero);
void MoveSinkingLift(MapObject& lift, HeroMotion& hero);
void MoveFallingBlock(MapObject& block, HeroMotion& hero);
// True, and he is slowed, while he is in them.
bool WadeThroughSpikes(const MapObject& spikes, HeroMotion& hero);
// True while the trap holds him.
bool MoveCageTrap(MapObject& trap, HeroMotion& hero);
