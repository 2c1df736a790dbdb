/*
 * Turns the map's road points into sprites on the field. Each pair of neighbouring points is a
 * leg, cut into equal steps by its length in tiles, with a still arrow at each step. The first leg
 * also gets the flashing arrow, and the last point the flag.
 */
#include "tank/scenes/RoadlineTool.h"

#include "engine/actions/Actions.h"
#include "tank/AnimationTools.h"
#include "tank/scenes/Layering.h"
#include "tank/scenes/Tiled.h"
#include "tank/units/Contact.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kStartArrowTilesAhead = 1.8f;
constexpr float kStartArrowSeconds = 0.65f;
constexpr int kStartArrowFlashes = 3;
constexpr float kFlagWaveSeconds = 0.45f;

}  // namespace

void RoadlineTool::RoadLineEffect() {
  const std::vector<Vec2>& road = map_.roadPoints();
  // With a single point there is no direction to show, and road[1] below would read past the end.
  if (road.size() < 2) return;
  dirctionAction(road[0], road[1]);
  flagEffct(road.back());
  for (std::size_t i = 1; i < road.size(); ++i) addBgDirection(road[i - 1], road[i]);
}

float RoadlineTool::getAngle(Vec2 from, Vec2 to) { return Degrees(HeadingTo(from, to)); }

int RoadlineTool::tilesBetween(Vec2 from, Vec2 to) const {
  return static_cast<int>(Distance(map_.tileCoordForPosition(from), map_.tileCoordForPosition(to)));
}

Vec2 RoadlineTool::getVector(Vec2 from, Vec2 to) const {
  const int tiles = tilesBetween(from, to);
  // The check avoids a division by zero. A leg from tile (0, 0) to (3, 3) measures 4.24, which is
  // cut to 4 tiles, so each step is a quarter of the leg.
  return tiles > 0 ? (to - from) / static_cast<float>(tiles) : Vec2{};
}

void RoadlineTool::dirctionAction(Vec2 from, Vec2 to) {
  Sprite* arrow = AnimationTools::canvas(from + getVector(from, to) * kStartArrowTilesAhead);
  arrow->setRotation(getAngle(from, to));
  arrow->runAction(act::Sequence(
      act::Repeat(AnimationTools::once("roadArrowEffect", kStartArrowSeconds), kStartArrowFlashes),
      act::RemoveSelf()));
  field_.addChild(arrow, z::kUnderTanks, tag::kStartArrow);
}

void RoadlineTool::flagEffct(Vec2 at) {
  Sprite* flag = AnimationTools::canvas(at);
  flag->runAction(act::Forever(AnimationTools::once("flag", kFlagWaveSeconds)));
  field_.addChild(flag, z::kUnderTanks, tag::kFlag);
}

void RoadlineTool::addBgDirection(Vec2 from, Vec2 to) {
  const Vec2 step = getVector(from, to);
  // Counting from 1 leaves the leg's first point bare, since a leg before it ends with an arrow
  // there. The last step lands on the leg's end.
  for (int i = 1; i <= tilesBetween(from, to); ++i) {
    Sprite* arrow = Sprite::create("roadArrow.png", from + step * static_cast<float>(i));
    arrow->setRotation(getAngle(from, to));
    field_.addChild(arrow, z::kUnderTanks);
  }
}

}  // namespace tank
