// How computer-driven tanks are placed, pick their goals and keep out of each other's way.
#include <algorithm>
#include <array>

#include "engine/base/System.h"
#include "tank/GameManager.h"
#include "tank/scenes/Battlefield.h"
#include "tank/ui/Widgets.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTank.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kSidePanelWidth = 200;

// Counter-clockwise, and in the same order as kCompass, which is indexed by these values.
enum CompassPoint { kE, kNE, kN, kNW, kW, kSW, kS, kSE };
constexpr std::array<Vec2, 8> kCompass{
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

// A fan is five neighbouring compass points, counter-clockwise from its first.
constexpr int kFanWidth = 5;
// Diagonal directions are longer than 1, so a diagonal goal lies about 354 away and a straight one
// 250.
constexpr float kGoalDistance = 250;
constexpr float kProbeDistance = 150;
constexpr int kMostGoalDraws = 20;
constexpr Size kOwnSpot{60, 60};

constexpr int kMostPlacementDraws = 35;
constexpr float kSpawnClearance = 25;

// Wraps around the compass: index 2 from kSE is 7 + 2 = 9, which becomes 1, kNE.
Vec2 InFan(CompassPoint first, int index) { return kCompass[(first + index) % kCompass.size()]; }

// The quadrant is the side of the obstacle on which the tank stands. From the lower left the fan
// runs from north-west through south-west to south-east, leaving out the three directions toward
// the obstacle.
CompassPoint FanAwayFrom(int quadrant) {
  switch (quadrant) {
    case kLowerLeft: return kNW;
    case kLowerRight: return kSW;
    case kUpperRight: return kSE;
    case kUpperLeft: return kNE;
    default: return kE;
  }
}

}  // namespace

// The margin is a quarter of the tank's size, so a tank 80 wide may come to x = 220 on the left.
// The sides are tested before top and bottom, and a corner therefore reports a side.
KVTankBase::Border KVTankBase::isBoundary(Vec2 point) const {
  const Size window = kVisibleSize;
  const Vec2 margin = size().at({0.25f, 0.25f});
  if (point.x < margin.x + kSidePanelWidth) return kLeftBorder;
  if (point.x > window.width - margin.x) return kRightBorder;
  if (point.y < margin.y) return kBottomBorder;
  if (point.y > window.height - margin.y) return kTopBorder;
  return kInside;
}

// Starts the hull's turn as well, so a goal set directly needs a separate turn; faceGoalOnce()
// gives the first goal its own.
void KVTankBase::headFor(Vec2 goal) {
  goal_ = goal;
  rotateTank(goal);
}

void KVTankBase::faceGoalOnce() {
  if (!std::exchange(faced_, true)) rotateTank(goal_);
}

// Nothing is drawn at random here: in a window 1200 wide x is 300 or 900, and a tank on the middle
// line counts as right.
Vec2 KVTankBase::getRandomPoint() const {
  const Vec2 centre = Window(kCentre);
  return Window(x() >= centre.x ? 0.75f : 0.25f, y() >= centre.y ? 0.75f : 0.25f);
}

// Draws directions until a point 150 along one is outside the obstacle. The draws are counted
// across calls, and the 21st since the last reset takes a direction from a fixed fan without a
// probe, which also guarantees that the loop ends.
Vec2 KVTankBase::getRandomPoint(const Rect& rect, int type) {
  const CompassPoint fan = FanAwayFrom(type);
  while (true) {
    const int index = RandomBelow(kFanWidth);
    if (++randomPointCalls_ > kMostGoalDraws) {
      randomPointCalls_ = 0;
      return position() + InFan(kSW, index) * kGoalDistance;
    }
    const Vec2 direction = InFan(fan, index);
    // The default fan is accepted without a probe.
    const bool blocked = fan != kE && rect.contains(position() + direction * kProbeDistance);
    if (!blocked) return position() + direction * kGoalDistance;
  }
}

void KVTankBase::veerFrom(const Node* obstacle) {
  if (!obstacle) return;
  headFor(getRandomPoint(obstacle->boundingBox(), getQuadrant(position(), obstacle->position())));
}

void KVTankBase::wanderOnArrival() {
  if (!isPointEqual(goal_, position())) return;
  // The probe at 150 lies well outside this small box, so no direction is refused.
  headFor(getRandomPoint(Rect::around(position(), kOwnSpot), kUpperRight));
}

// A later touch replaces the goal set by an earlier one, so breakable tiles have the last word.
void KVTankBase::avoidBorderAndTiles() {
  const Battlefield& field = *Battlefield::current();
  if (isBoundary(position()) != kInside) headFor(getRandomPoint());
  veerFrom(FirstTouching(field.solidTiles(), CircleOf(this)));
  veerFrom(FirstTouching(field.breakableTiles(), CircleOf(this)));
}

bool KVTankBase::touchesPlayer() const {
  return isCircleCollision(CircleOf(this), CircleOf(Battlefield::current()->player()));
}

// After its one jump back, a tank that touches the player again stands still until the contact
// ends.
void KVTankBase::driveOrBounce(Vec2 step) {
  if (!touchesPlayer()) {
    setPosition(position() + step);
  } else if (!std::exchange(bounced_, true)) {
    shakeTank(step);
  }
}

void KVTankBase::shakeTank(Vec2 step) { setPosition(position() - step * 4); }

Vec2 KVTankBase::getRandPoint() {
  const Tiled& map = *Battlefield::current()->map();
  const std::vector<Vec2>& points = map.spawnPoints();
  const int index = RandomBelow(static_cast<int>(points.size()));
  return points.empty() ? map.tankPoint() : points[index];
}

Vec2 KVTankBase::getSurroundPoint() {
  const KVTank* player = Battlefield::current()->player();
  const auto [w, h] = player->size();
  const std::array<Vec2, 8> around{
      {{-w - 5, 5}, {-w, -h}, {5, -h}, {w, -h}, {w, 5}, {w, h}, {w, h}, {-w, h}}};
  return player->position() + around[RandomBelow(around.size())];
}

// The count lives in the game manager and is not reset here, so all tanks draw on the same 35.
// Once it is used up, each call answers with the map's tank point, whether spaced or not.
Vec2 KVTankBase::getLegelPoint(bool spaced) const {
  const Battlefield& field = *Battlefield::current();
  while (true) {
    const Vec2 candidate = getRandPoint();
    Game().setCountPointNum(Game().getCountPointNum() + 1);
    if (Game().getCountPointNum() > kMostPlacementDraws) return field.map()->tankPoint();
    if (!spaced) return getSurroundPoint();

    const auto crowds = [candidate](const Node* tank) {
      return isCircleCollision({candidate, kSpawnClearance}, {tank->position(), kSpawnClearance});
    };
    // Two circles of 25 clash when their centres are closer than 50. The tank's own present place
    // counts as taken too.
    if (!crowds(this) && std::ranges::none_of(field.enemies(), crowds)) return candidate;
  }
}

}  // namespace tank
