// What every screen and the battle use: stored numbers, frame strips, digit labels and tips.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/GlyphLabel.h"
#include "engine/scene/Sprite.h"

// An animation of numbered pictures: `prefix` + "1.png" up to `prefix` + "<frames>.png".
struct Strip {
  std::string_view prefix;
  int frames;
  engine::Size size;
  float delay = 0.1f;  // Seconds a frame.

  std::string picture(int number) const;
};

// A picture of the ten digits in equal cells.
struct Digits {
  std::string_view picture;
  engine::Size cell;
};

// One pass over the strip, for a sprite to run.
engine::ActionPtr Animate(const Strip& strip, bool reverse = false);

// Each of these gives a sprite for the caller to add. This one calls `then` and removes itself.
engine::Sprite* PlayOnce(const Strip& strip, engine::Vec2 position,
                         engine::Vec2 anchor = engine::kCentre, std::function<void()> then = {});
// Stays on its last frame.
engine::Sprite* PlayAndHold(const Strip& strip, engine::Vec2 position,
                            engine::Vec2 anchor = engine::kCentre);
// Rests on its last frame for `pause` seconds between two passes.
engine::Sprite* PlayLooped(const Strip& strip, engine::Vec2 position,
                           engine::Vec2 anchor = engine::kCentre, float pause = 0);

// Adds a picture that fades out and removes itself, in place of the child with that tag.
void ShowTip(engine::Node* parent, std::string_view picture, engine::Vec2 position, float seconds,
             int z, int tag);

namespace common {

// Each write is flushed. A missing key, or one that holds no number, loads as 0.
void SaveData(std::string_view key, int value);
void SaveData(std::string_view key, std::span<const int> array, int index);
void LoadData(std::string_view key, int& value);
std::string ElementKey(std::string_view key, int index);

using Textures = std::vector<engine::Ref<engine::Texture>>;

// Loads the numbered pictures, which stay loaded while the result is kept.
Textures AddTextureCacheArray(std::string_view prefix, int count);

engine::Animation CreateAnimationFrame(const Strip& strip, bool reverse = false);
// Every frame has the first texture's size.
engine::Animation CreateAnimationFrame(const Textures& textures, float delay);

// The callback follows every pass.
void RunNewAnimation(engine::Sprite* sprite, engine::Animation animation, bool loop,
                     std::function<void()> callback = {});
void RunNewAnimation(engine::Sprite* sprite, const Strip& strip, bool loop, bool reverse = false,
                     std::function<void()> callback = {});
// A sprite that shows the strip's first frame and runs it.
engine::Sprite* CreateAnimation(const Strip& strip, engine::Vec2 position, engine::Vec2 anchor,
                                bool loop, bool reverse = false,
                                std::function<void()> callback = {});

// Makes the parent's digit label with that tag, or reuses it. `position` is its bottom left.
engine::GlyphLabel* ShowNumber(engine::Node* parent, int value, const Digits& digits,
                               engine::Vec2 position, int tag, int z = 0, float scale = 1,
                               bool twoDigits = false);
// Does nothing without the label. A scale of 0 leaves the label's own.
void ShowNumberUpdate(engine::Node* parent, int value, int tag, float scale = 0,
                      bool twoDigits = false);

}  // namespace common
