/*
 * Makes sprite frames from whole pictures or from sheets, and keeps named frames and animations in
 * two caches until they are purged. frame_cache::Add() reads a frame list, loads the sheet named
 * in it and stores the frames that lie inside; Find() in either cache reports an unknown name and
 * gives back an empty result.
 */
#include "engine/resources/SpriteFrame.h"

#include <fmt/core.h>

#include "engine/base/NameMap.h"
#include "engine/base/Report.h"
#include "engine/base/Text.h"
#include "engine/resources/Content.h"
#include "engine/resources/Value.h"

namespace engine {
namespace {

NameMap<SpriteFrame> frames;
NameMap<Animation> animations;

bool Fits(const Rect& rect, Size picture) {
  return rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
         rect.right() <= picture.width && rect.top() <= picture.height;
}

}  // namespace

SpriteFrame SpriteFrame::of(std::string_view picture) { return of(Texture::load(picture)); }

SpriteFrame SpriteFrame::of(Texture* texture) { return {texture, Rect::of(texture->size())}; }

SpriteFrame SpriteFrame::of(std::string_view picture, Size size) {
  SpriteFrame frame = of(picture);
  // A picture larger than the size is cut to it; a smaller one is reported and kept whole. An
  // empty picture gets no report about its size.
  if (Fits(Rect::of(size), frame.rect.size())) {
    frame.rect = Rect::of(size);
  } else if (frame.rect.width > 0) {
    ReportContent(picture,
                  fmt::format("smaller than its frame of {} x {}", size.width, size.height));
  }
  return frame;
}

namespace frame_cache {

void Add(std::string_view frameList) {
  const Value list = ReadPropertyList(frameList);
  if (!list.exists()) return;
  if (!list["texture"].exists()) return ReportContent(frameList, "names no texture");
  Texture* sheet = Texture::load(ContentBeside(frameList, list["texture"].asString()));
  const Value& entries = list["frames"];
  for (int i = 0; i < std::ssize(entries.keys()); ++i) {
    const std::string& name = entries.keys()[i];
    const std::vector<float> n = ToNumbers(entries[i]["rect"].asString());
    // The count comes first, so that no missing number is read. On a sheet 100 wide, a frame at x
    // 90 with a width of 20 ends at 110 and is left out.
    if (n.size() != 4 || !Fits({n[0], n[1], n[2], n[3]}, sheet->size())) {
      ReportContent(frameList, fmt::format("frame \"{}\" is not inside its sheet", name));
      continue;
    }
    const Value& pivot = entries[i]["anchor"];
    // Replaces a frame of the same name from an earlier list.
    frames[name] = {sheet, {n[0], n[1], n[2], n[3]}, pivot.exists() ? pivot.asPoint() : kCentre};
  }
}

SpriteFrame Find(std::string_view name) {
  if (const auto found = frames.find(name); found != frames.end()) return found->second;
  ReportContent(name, "no such frame");
  return {};
}

void Purge() { frames.clear(); }

}  // namespace frame_cache

namespace animation_cache {

void Add(std::string_view name, Animation animation) {
  animations[std::string(name)] = std::move(animation);
}

const Animation& Find(std::string_view name) {
  // Static, since the caller gets a reference. One to a found animation points into the cache and
  // must not be used after Purge().
  static const Animation kEmpty;
  if (const auto found = animations.find(name); found != animations.end()) return found->second;
  ReportContent(name, "no such animation");
  return kEmpty;
}

void Purge() { animations.clear(); }

}  // namespace animation_cache

}  // namespace engine
