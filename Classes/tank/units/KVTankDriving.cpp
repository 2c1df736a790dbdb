// How the player's tank drives, and slides along what it meets.
#include "tank/GameManager.h"
#include "tank/SoundManager.h"
#include "tank/scenes/Battlefield.h"
#include "tank/ui/KVAnalogStick.h"
#include "tank/units/Armored.h"
#include "tank/units/KVBuild.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTank.h"
#include "tank/units/KVTankBoss.h"
#include "tank/units/Props.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kHullDegreesPerRadian = 60;
constexpr float kBossRebuff = 50;
constexpr int kStepsPerEngineSound = 7;

// A null node touches nothing, so a missing convoy or boss can be passed as it is.
bool Touches(Circle circle, const Node* node) {
  return node && isCircleCollision(circle, CircleOf(node));
}

}  // namespace

// The tracks and hull turn before any check, so a blocked tank still shows the player's input. The
// point is then corrected by tiles, enemies and the nest in turn, and the position is set only at
// the end. Every earlier return leaves the tank standing and gives just the aim point.
Vec2 KVTank::move(float angle) {
  if (isDestroyed()) return position();
  const Battlefield& field = *Battlefield::current();
  const Vec2 from = position();
  const Vec2 step = getAnglePosition(speed_, angle);
  animaChain();
  rotateTank(angle);

  Vec2 to = slidePastObstacles(isDizzy() ? from - step : from + step, step);
  if (Touches(circleAt(to), field.convoy())) return to;
  if (const KVBuild* nest = field.nest(); nest && isCircleCollision(circleAt(to), nest->circle())) {
    to = isCircleCollisionP(nest->circle(), nest, step);
  }
  if (field.tanksAreSolid() && Touches(circleAt(to), field.boss())) {
    // The tank itself stays put; only the reported point lies 50 back.
    return from - getAnglePosition(kBossRebuff, angle);
  }
  collectPickup(to);

  const Border border = isBoundary(to);
  // The border cancels the part of the step that crosses it.
  if (border == kTopBorder || border == kBottomBorder) to = from + Vec2{step.x, 0};
  if (border == kLeftBorder || border == kRightBorder) to = from + Vec2{0, step.y};
  // isBoundary() names one border at a time. In the lower left corner it reports the left one
  // first, and this second look finds the bottom one.
  if (isBoundary(to) != kInside) return to;

  playEngineSound();
  setPosition(to);
  return to;
}

// Sets the hull at once, unlike the base's version, which turns it over 0.2 seconds. Angle 0 gives
// a rotation of 90.
void KVTank::rotateTank(float angle) {
  hullNode_->setRotation(90 - kHullDegreesPerRadian * angle);
  if (turretFollowsHull_) turret_->setRotation(hullNode_->rotation());
}

// Each slide changes the point against which the following obstacles are tested, so the order of
// the lists matters.
Vec2 KVTank::slidePastObstacles(Vec2 wanted, Vec2 step) const {
  const auto slidePast = [&](const auto& obstacles) {
    for (const Node* obstacle : obstacles) {
      if (Touches(circleAt(wanted), obstacle)) {
        wanted = isCircleCollisionP(CircleOf(obstacle), obstacle, step);
      }
    }
  };
  const Battlefield& field = *Battlefield::current();
  if (field.tanksAreSolid()) slidePast(field.enemies());
  slidePast(field.solidTiles());
  slidePast(field.breakableTiles());
  return wanted;
}

// With radii 30 and 20 the reach is 50. A tank 45 above and 10 to the right of the obstacle keeps
// its sideways step and is moved up by 5, to stand 50 above.
Vec2 KVTank::isCircleCollisionP(Circle obstacle, const Node* owner, Vec2 step) const {
  const Vec2 from = position();
  const Vec2 away = from - obstacle.centre;
  const float dx = std::abs(std::trunc(away.x));
  const float dy = std::abs(std::trunc(away.y));
  // On an exact diagonal neither face is nearer, so the tank stays.
  if (dx == dy) return from;

  // It keeps its motion along the nearer face, and stands at arm's length across it.
  const float reach = size().width / 2 + obstacle.radius;
  const Vec2 to = from + (dy > dx ? Vec2{step.x, (reach - dy) * (away.y > 0 ? 1 : -1)}
                                  : Vec2{(reach - dx) * (away.x > 0 ? 1 : -1), step.y});

  const Battlefield& field = *Battlefield::current();
  // The owner is passed along because the new point lies right at its edge and would otherwise
  // count as blocked by it.
  const bool blocked = FirstTouching(field.enemies(), circleAt(to), owner) ||
                       FirstTouching(field.solidTiles(), circleAt(to), owner) ||
                       FirstTouching(field.breakableTiles(), circleAt(to), owner) ||
                       isBoundary(to) != kInside;
  return blocked ? from : to;
}

void KVTank::collectPickup(Vec2 point) {
  for (Props* pickup : Game().getPropArr()) {
    // Takes one pickup per step at most, and passes over hidden ones.
    if (pickup->isVisible() && Touches(circleAt(point), pickup)) return pickup->useProps();
  }
}

// The counter starts at 0, so the sound first comes on the eighth step driven and on every seventh
// after that.
void KVTank::playEngineSound() {
  if (engineSoundCounter_ == kStepsPerEngineSound) Play(kEngineSound);
  engineSoundCounter_ = engineSoundCounter_ % kStepsPerEngineSound + 1;
}

}  // namespace tank
