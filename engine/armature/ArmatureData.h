// What an armature file says of one figure. All the figures of that name share it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Curve.h"
#include "engine/base/Geometry.h"

namespace engine {

enum class BoneProperty { kX, kY, kRotation, kScaleX, kScaleY, kOpacity, kVisible, kDisplay, kZ };

struct BonePose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  float opacity = 1;
  bool visible = true;
  int display = 0;
  float z = 0;
};

struct BoneData {
  static constexpr int kNoParent = -1;

  std::string name;
  int parent = kNoParent;  // Always an earlier bone.
  BonePose rest;
  bool additive = false;
  std::vector<std::string> displays;
};

struct ArmatureClip {
  struct Track {
    int bone;
    BoneProperty property;
    Curve curve;
  };

  int length = 1;  // Frames.
  bool loops = false;
  std::vector<Track> tracks;
};

struct ArmatureData {
  std::string name;
  std::vector<BoneData> bones;
  std::vector<ArmatureClip> clips;
};

// Null for a name that no added file holds.
std::shared_ptr<const ArmatureData> FindArmatureData(std::string_view name);

}  // namespace engine
