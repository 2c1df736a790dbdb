/*
 * Turns a Strip, which is only a prefix, a frame count, a size and a delay, into sprites and
 * actions, and keeps numbers in the store as text. Sprites start from FirstFrame, so they have a
 * picture before their action first runs, and they come back already running but without a parent.
 * Tips and digit labels are found again by their tag under the parent, so no pointer to them is
 * kept here.
 */
#include "core/Common.h"

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/storage/Store.h"

using namespace engine;

namespace {

std::string NumberedPicture(std::string_view prefix, int number) {
  return fmt::format("{}{}.png", prefix, number);
}

// The width is a minimum filled with zeros: 7 with twoDigits gives "07", while 123 stays "123".
std::string NumberText(int value, bool twoDigits) {
  return fmt::format("{:0{}}", value, twoDigits ? 2 : 1);
}

Sprite* FirstFrame(const Strip& strip, Vec2 position, Vec2 anchor, bool reverse = false) {
  const int number = reverse ? strip.frames : 1;
  return Sprite::create(SpriteFrame::of(strip.picture(number), strip.size), position, anchor);
}

// A null action stands for no step in the sequences built here, so an empty function is never
// called.
ActionPtr CallIfAny(std::function<void()> callback) {
  return callback ? act::Call(std::move(callback)) : nullptr;
}

}  // namespace

std::string Strip::picture(int number) const { return NumberedPicture(prefix, number); }

ActionPtr Animate(const Strip& strip, bool reverse) {
  return act::Animate(common::CreateAnimationFrame(strip, reverse));
}

Sprite* PlayOnce(const Strip& strip, Vec2 position, Vec2 anchor, std::function<void()> then) {
  Sprite* sprite = FirstFrame(strip, position, anchor);
  // The callback comes before RemoveSelf, so it runs while the sprite is still in place.
  sprite->runAction(act::Sequence(Animate(strip), CallIfAny(std::move(then)), act::RemoveSelf()));
  return sprite;
}

Sprite* PlayAndHold(const Strip& strip, Vec2 position, Vec2 anchor) {
  return common::CreateAnimation(strip, position, anchor, false);
}

Sprite* PlayLooped(const Strip& strip, Vec2 position, Vec2 anchor, float pause) {
  Sprite* sprite = FirstFrame(strip, position, anchor);
  sprite->runAction(
      act::Forever(act::Sequence(Animate(strip), pause > 0 ? act::Delay(pause) : nullptr)));
  return sprite;
}

void ShowTip(Node* parent, std::string_view picture, Vec2 position, float seconds, int z, int tag) {
  // Removing the old tip first keeps repeated calls from stacking pictures under one tag.
  parent->removeChildByTag(tag);
  Sprite* tip = Sprite::create(picture, position);
  tip->runAction(act::Sequence(act::FadeOut(seconds), act::RemoveSelf()));
  parent->addChild(tip, z, tag);
}

namespace common {

void SaveData(std::string_view key, int value) {
  store::SetString(key, std::to_string(value));
  store::Flush();
}

// Takes the whole array but stores one element under its own key: key "gun" and index 3 write
// array[3] to "gun3".
void SaveData(std::string_view key, std::span<const int> array, int index) {
  SaveData(ElementKey(key, index), array[index]);
}

// The value is overwritten even when the key is missing, so a default set beforehand does not
// survive.
void LoadData(std::string_view key, int& value) { value = ToInt(store::GetString(key)); }

std::string ElementKey(std::string_view key, int index) { return fmt::format("{}{}", key, index); }

Textures AddTextureCacheArray(std::string_view prefix, int count) {
  Textures textures;
  for (int number = 1; number <= count; ++number) {
    textures.emplace_back(Texture::load(NumberedPicture(prefix, number)));
  }
  return textures;
}

Animation CreateAnimationFrame(const Strip& strip, bool reverse) {
  Animation animation{.delay = strip.delay};
  animation.frames.reserve(strip.frames);
  for (int i = 0; i < strip.frames; ++i) {
    // Pictures count from 1: with 4 frames, forward gives 1, 2, 3, 4 and reverse gives 4, 3, 2, 1.
    const int number = reverse ? strip.frames - i : i + 1;
    animation.frames.push_back(SpriteFrame::of(strip.picture(number), strip.size));
  }
  return animation;
}

Animation CreateAnimationFrame(const Textures& textures, float delay) {
  Animation animation{.delay = delay};
  for (const Ref<Texture>& texture : textures) {
    // front() is reached only inside the loop, so an empty list gives an animation without frames.
    animation.frames.push_back({texture, Rect::of(textures.front()->size())});
  }
  return animation;
}

void RunNewAnimation(Sprite* sprite, Animation animation, bool loop,
                     std::function<void()> callback) {
  ActionPtr pass =
      act::Sequence(act::Animate(std::move(animation)), CallIfAny(std::move(callback)));
  sprite->runAction(loop ? act::Forever(std::move(pass)) : std::move(pass));
}

void RunNewAnimation(Sprite* sprite, const Strip& strip, bool loop, bool reverse,
                     std::function<void()> callback) {
  RunNewAnimation(sprite, CreateAnimationFrame(strip, reverse), loop, std::move(callback));
}

Sprite* CreateAnimation(const Strip& strip, Vec2 position, Vec2 anchor, bool loop, bool reverse,
                        std::function<void()> callback) {
  Sprite* sprite = FirstFrame(strip, position, anchor, reverse);
  RunNewAnimation(sprite, strip, loop, reverse, std::move(callback));
  return sprite;
}

GlyphLabel* ShowNumber(Node* parent, int value, const Digits& digits, Vec2 position, int tag, int z,
                       float scale, bool twoDigits) {
  auto* label = parent->childByTag<GlyphLabel>(tag);
  // The digits' picture and cell count only when the label is made; a later call renews just
  // position, scale and text.
  if (!label) {
    label = GlyphLabel::createDigits("", digits.picture, digits.cell);
    parent->addChild(label, z, tag);
  }
  label->setPosition(position);
  label->setScale(scale);
  label->setText(NumberText(value, twoDigits));
  return label;
}

void ShowNumberUpdate(Node* parent, int value, int tag, float scale, bool twoDigits) {
  auto* label = parent ? parent->childByTag<GlyphLabel>(tag) : nullptr;
  if (!label) return;
  label->setText(NumberText(value, twoDigits));
  if (scale != 0) label->setScale(scale);
}

}  // namespace common
