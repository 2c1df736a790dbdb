// What a play map's object groups hold, read once: solids, map objects and spawn points.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/OwnedNode.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"

// The right triangle inside a rectangle.
struct Slope : engine::Rect {
  bool risesLeft = false;

  // How far the surface lies above the base, at a map x within the slope.
  float riseAt(float mapX) const {
    return (risesLeft ? right() - mapX : mapX - x) * height / width;
  }
};

struct Terrain {
  std::vector<engine::Rect> rects;
  std::vector<Slope> slopes;
};

enum class ObjectKind {
  kGate,
  kCrate,
  kHorizontalPlatform,
  kVerticalPlatform,
  kFallingBlock,
  kSpikes,
  kLoopingLift,
  kDrip,
  kGas,
  kBarricade,
  kBreakableWall,
  kSinkingLift,
  kPlant,
  kCageTrap,
  kOilCan,
  kKey,
  kDoor,
  kMedal,
  kFish,
  kSlowZone,
};

constexpr int kDripTypes = 5;
constexpr float kBarricadeHealth = 200;

// The general fields mean something else to each kind; the kind's code gives them their names.
struct MapObjectState {
  ObjectKind kind = ObjectKind::kGate;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  float value1 = 0;
  float value2 = 0;
  float speed = 0;
  float speedY = 0;
  int type = 0;
  int counter = 0;
  int item = -1;
  int direction = 1;
  bool active = false;  // The hero has come near, and it was brought onto the map.
  bool state = false;
  bool shown = false;
  bool armed = false;
  bool leaping = false;
  bool solid = false;
  std::string_view picture;

  engine::Vec2 position() const { return {x, y}; }
  engine::Rect box() const { return {x, y, width, height}; }
  float top() const { return y + height; }
};

struct MapObject : MapObjectState {
  OwnedNode<engine::Sprite> sprite;
  OwnedNode<engine::Sprite> sprite2;
  OwnedNode<engine::Armature> armature;
};

// A spawn point.
struct MonsterObject {
  float x = 0;
  float y = 0;
  float dist = 0;  // How far a rock falls.
  int kind = 0;
  int delay = 0;  // Frames.
  int count = 0;  // Monsters after the first; negative for no end.
  int range = 0;
  int timeMax = 0;
  int timeMin = 0;
  int part = 0;  // Spawns while the gate counter has this value.
};

// How far the hero has got with the level's gates and keys.
struct MapProgress {
  int gate = 0;       // The number of the next wave gate.
  int killQuota = 0;  // Kills until the armed gate opens.
  int keys = 0;
  std::array<int, 3> keyIndices{};
  OwnedNode<engine::Sprite> keyHint;
};
