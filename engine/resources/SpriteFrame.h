// Parts of pictures, runs of them, and the caches that hold both by name.
#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/Texture.h"

namespace engine {

struct SpriteFrame {
  Ref<Texture> texture;
  Rect rect;             // Measured from the picture's top left.
  Vec2 pivot = kCentre;  // Where a bone holds it.

  static SpriteFrame of(std::string_view picture);
  static SpriteFrame of(Texture* texture);
  // The top left `size` of the picture; a picture smaller than that is reported.
  static SpriteFrame of(std::string_view picture, Size size);
};

struct Animation {
  std::vector<SpriteFrame> frames;
  float delay = 0;  // Seconds a frame.
};

namespace frame_cache {

// Adds the frames of a frame list, in place of any of the same names. The list names its sheet.
void Add(std::string_view frameList);
// An unknown name is reported and gives an empty frame.
SpriteFrame Find(std::string_view name);
void Purge();

}  // namespace frame_cache

namespace animation_cache {

void Add(std::string_view name, Animation animation);
// An unknown name is reported and gives an animation without frames.
const Animation& Find(std::string_view name);
void Purge();

}  // namespace animation_cache

}  // namespace engine
