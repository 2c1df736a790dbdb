/*
 * Derives the whole row from offset, the current card's x: places follow at fixed spacing, and
 * pose and fading follow from the distance to the centre. A drag writes offset directly. Once the
 * finger is gone, snap moves it by a step per tick and settle ends the glide.
 */
#include "frontend/chapters/CardRow.h"

#include <algorithm>

#include "engine/base/Color.h"
#include "frontend/chapters/Chapters.h"

namespace {

constexpr float kCardSpacing = 400;
constexpr double kLeftmost = -300;
constexpr double kRightmost = 1100;
constexpr double kArcReach = 500;
constexpr double kArcFoot = 168;
constexpr double kArcRise = 72;

constexpr float kSwipeLength = 50;
constexpr float kTapSlack = 10;
constexpr float kGlideStep = 8;
constexpr float kSettleDistance = 10;
constexpr float kNearDistance = 20;
constexpr int kFaintestOpacity = 9;

double DistanceOnArc(double x) { return std::abs((CardRow::kCentre - x) / kArcReach); }

}  // namespace

std::optional<CardPose> PoseOnArc(double x) {
  // The ends lie 700 from the centre, a distance of 1.4, so the root and the grey below need their
  // floor of zero. A neighbour at x 800 has distance 0.8, which gives y 211.2 and scale 0.6.
  if (x < kLeftmost || x > kRightmost) return std::nullopt;
  const double distance = DistanceOnArc(x);
  const double y = kArcFoot + kArcRise * std::sqrt(std::max(0.0, 1 - distance * distance));
  return CardPose{.position = {static_cast<float>(x), static_cast<float>(y)},
                  .scale = static_cast<float>(1 - distance / 2),
                  .grey = std::max(0, static_cast<int>((1 - distance) * engine::kWhite.r))};
}

double CardRow::cardX(int card) const { return offset + double{kCardSpacing} * (card - chapter); }

bool CardRow::isNearCentre() const { return std::abs(offset - kCentre) < kNearDistance; }

int CardRow::opacity() const {
  const int opacity = static_cast<int>((1 - 2 * DistanceOnArc(offset)) * engine::kOpaque);
  return opacity > kFaintestOpacity ? opacity : 0;
}

// Has to be asked before the next snap, which overwrites startTouch.x.
bool CardRow::wasTapped() const {
  const engine::Vec2 way = lastTouch - startTouch;
  return std::abs(way.x) < kTapSlack && std::abs(way.y) < kTapSlack;
}

void CardRow::snap() {
  const bool swipedRight = startTouch.x < lastTouch.x - kSwipeLength;
  const bool swipedLeft = startTouch.x > lastTouch.x + kSwipeLength;
  startTouch.x = lastTouch.x;

  if (swipedRight && chapter > 0 && offset > kCentre) {
    --chapter;
    // Index and offset change together so that no card jumps: with the current card at 460, the
    // one before it stands at 60, and that becomes the new offset.
    offset -= kCardSpacing;
  } else if (swipedLeft && chapter < kChapterCount - 1 && offset < kCentre) {
    ++chapter;
    offset += kCardSpacing;
  }

  if (offset < kCentre || swipedRight) {
    offset += kGlideStep;
  } else if (offset > kCentre || swipedLeft) {
    offset -= kGlideStep;
  }
}

bool CardRow::settle() {
  // The exact value matters, as isCentred compares for equality. Steps of 8 cannot leap over this
  // gap, which is almost 20 wide.
  if (std::abs(offset - kCentre) < kSettleDistance) offset = kCentre;
  return isCentred();
}
