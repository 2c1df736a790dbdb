/*
 * Draws the part of a picture that a percentage calls for. A bar cuts one smaller rectangle out of
 * the picture, while a dial is built from up to eight triangles around the centre.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kFull = 100;

// Where a hand at that share of a clockwise turn meets the edge of the unit square.
Vec2 DialEdge(float turn) {
  const Vec2 hand{std::sin(Radians(turn * 360)), std::cos(Radians(turn * 360))};
  // Dividing by the longer component stretches the hand to the edge: a turn of 0 gives (0.5, 1)
  // and a turn of 0.125 the corner (1, 1). Sine and cosine are never both zero.
  return kCentre + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

ProgressTimer* ProgressTimer::createBar(std::string_view picture, Vec2 midpoint, Vec2 changeRate) {
  auto* bar = Make<ProgressTimer>();
  bar->setPicture(picture);
  bar->midpoint_ = midpoint;
  bar->changeRate_ = changeRate;
  return bar;
}

ProgressTimer* ProgressTimer::createRadial(std::string_view picture, bool reversed) {
  auto* dial = Make<ProgressTimer>();
  dial->setPicture(picture);
  dial->radial_ = true;
  dial->reversed_ = reversed;
  return dial;
}

void ProgressTimer::setPercentage(float percentage) {
  // The comparison also turns a NaN into 0.
  percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::draw(DrawList& list, const Affine& toWorld) {
  radial_ ? drawRadial(list, toWorld) : drawBar(list, toWorld);
}

void ProgressTimer::drawBar(DrawList& list, const Affine& toWorld) const {
  // An axis with rate 0 misses nothing and stays whole. At 25 %, a 200 by 20 bar with midpoint (0,
  // 0.5) and rate (1, 0) misses 0.75 of its width and shows the left 50.
  const Vec2 missing = changeRate_ * (1 - percentage_ / kFull);
  const Rect& whole = frame().rect;
  const Vec2 corner = whole.size().at({missing.x * midpoint_.x, missing.y * midpoint_.y});
  const Vec2 extent = whole.size().at(Vec2{1, 1} - missing);
  // The source rectangle counts y from the top and the node from the bottom, so y is turned over.
  const Rect source{whole.x + corner.x, whole.y + whole.height - corner.y - extent.y, extent.x,
                    extent.y};
  list.addQuad(frame().texture, source, {corner.x, corner.y, extent.x, extent.y}, toWorld,
               Paint::of(color(), opacity()));
}

void ProgressTimer::drawRadial(DrawList& list, const Affine& toWorld) const {
  constexpr int kSectors = 8;  // Each runs from a corner to the middle of a side.
  const float swept = percentage_ / kFull;
  for (int sector = 0; sector < kSectors; ++sector) {
    // At 30 % the sweep draws sectors 0 and 1 whole and sector 2 from 0.25 to 0.3. Reversed, it
    // draws from 0.3 to 0.375 and then sectors 3 to 7.
    const float from = std::max(reversed_ ? swept : 0, static_cast<float>(sector) / kSectors);
    const float to = std::min(reversed_ ? 1 : swept, static_cast<float>(sector + 1) / kSectors);
    if (from >= to) continue;
    list.addTriangle(frame(), {kCentre, DialEdge(from), DialEdge(to)}, toWorld,
                     Paint::of(color(), opacity()));
  }
}

}  // namespace engine
