/*
 * Plays a battle one frame at a time by turning what stands on the battlefield into touches. Each
 * step maps the ground afresh, picks a target and the next stop on the way to a pickup, a firing
 * position or the portal, and bends that course around shells and the boss. The result goes out as
 * a push on the joystick, perhaps a tap to shoot and taps on the skill buttons, and only then does
 * the session advance. Reload, aim and stuck counters carry over between steps and count frames,
 * so they rely on one step per frame.
 */
#include "tools/playtest/tank/Pilot.h"

#include <algorithm>

#include "tank/GameManager.h"
#include "tank/scenes/GameScene11.h"
#include "tank/scenes/GameScene11FirstLead.h"
#include "tank/units/KVBuild.h"
#include "tank/units/KVBullet.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTank.h"
#include "tank/units/KVTankBoss.h"
#include "tank/units/Props.h"

using namespace engine;
using namespace tank;

namespace playtest {
namespace {

constexpr int kFramesBetweenShots = 20;  // Three taps a second.
constexpr float kFramesToTurnTurret = 17;
constexpr float kFlightStepsPerFrame = 100.0f / kStepsPerSecond;
constexpr float kOwnShellPerFrame = 10 * kFlightStepsPerFrame;
constexpr float kFiringRange = 420;
constexpr float kPickupDetour = 260;
constexpr float kSameSpot = 8;
constexpr float kJoystickPush = 60;

constexpr int kFramesForeseen = 28;
constexpr int kEscapeRoutes = 12;
constexpr Size kDangerZone{54, 68};
constexpr float kBossBerth = 230;
constexpr int kPatience = 20;

Battlefield& Field() { return *Battlefield::current(); }
Vec2 Here() { return Field().player()->position(); }

bool StageAsksFor(MissionCode code) {
  const GameScene11* battle = GameScene11::sharedGameScene11();
  return battle && battle->entry().asksFor(code);
}

Vec2 CentreOf(const Node* target) {
  return target == Field().nest() ? Field().nest()->circle().centre : target->position();
}

// How badly driving that way would end: in a shell's path soon, or under the boss's tracks.
float Danger(const Navigator& ground, Vec2 direction) {
  // Where the tank would be on each of the next frames; a step into a place without room leaves it
  // standing, so driving at a wall counts as staying put.
  std::array<Vec2, kFramesForeseen> path;
  Vec2 tank = Here();
  for (Vec2& place : path) {
    const Vec2 next = tank + direction * Field().player()->speed();
    place = tank = ground.hasRoom(next) ? next : tank;
  }

  float danger = 0;
  for (const KVBullet* shell : Field().enemyShells()) {
    Vec2 tip = shell->position();
    // Shell and tank are compared at the same frame, so crossing a shell's path before or after it
    // passes costs nothing. Each frame of overlap adds 1, and a tile that stops the shell ends its
    // threat.
    for (int frame = 0; frame < kFramesForeseen && shell->isFlying(); ++frame) {
      tip += shell->velocity() * kFlightStepsPerFrame;
      if (ground.stopsShell(tip)) break;
      if (Rect::around(path[frame], kDangerZone).contains(tip)) ++danger;
    }
  }
  if (const Node* boss = Field().boss()) {
    // Judged at the end of the foreseen path: 130 from the boss gives (230 - 130) / 20 = 5, as bad
    // as five frames inside a shell's path.
    danger += std::max(kBossBerth - Distance(tank, boss->position()), 0.0f) / 20;
  }
  return danger;
}

// The wanted direction if it is safe, otherwise the safest and most like it.
Vec2 Dodge(const Navigator& ground, Vec2 wanted) {
  Vec2 best = wanted;
  float least = Danger(ground, wanted);
  // Routes 0 to 11 are headings 30 degrees apart and route 12 has length 0, which is standing
  // still. Straying from the wanted course costs at most 2 / 4 = 0.5 between unit vectors, less
  // than one frame of being hit, so it mostly decides between equally dangerous routes.
  for (int route = 0; route <= kEscapeRoutes && least > 0; ++route) {
    const Vec2 direction =
        getAnglePosition(route < kEscapeRoutes ? 1 : 0, Radians(360.0f * route / kEscapeRoutes));
    const float cost = Danger(ground, direction) + Distance(direction, wanted) / 4;
    if (cost < least) {
      least = cost;
      best = direction;
    }
  }
  return best;
}

// Whether a tap there would do something other than send a shell to it.
bool IsOnControl(const Session& session, Vec2 point) {
  const GameScene11* battle = GameScene11::sharedGameScene11();
  const auto covers = [inFrame = ToFrame(point)](const Node* node) {
    return node && node->worldBox().contains(inFrame);
  };
  return Field().joystick()->covers(point) || (battle && covers(battle->fireButton())) ||
         covers(session.findSprite("star_gold.png")) ||
         std::ranges::any_of(session.buttons(), covers);
}

}  // namespace

bool Pilot::playUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the battle's state and the time, so it still counts when it
  // comes true on the frame that ends the battle.
  for (int left = static_cast<int>(seconds * kStepsPerSecond); !condition(); --left) {
    if (left == 0 || !Field().isUnderWay()) return false;
    step();
  }
  return true;
}

void Pilot::step() {
  const Navigator ground(Field());
  Node* target = chooseTarget(ground);
  const std::optional<Vec2> stop = chooseStop(ground, target);
  // A breakable tile on the way is shot instead of driven at: the wanted direction stays zero
  // until it is gone, though dodging may still move the tank.
  const bool barred = stop && ground.isBreakable(*stop);

  Vec2 wanted;
  if (stop && !barred && Distance(*stop, Here()) > kSameSpot) {
    wanted = (*stop - Here()) / Distance(*stop, Here());
  }
  const Vec2 direction = Dodge(ground, workLoose(wanted));
  // Reversed only after dodging, because Dodge judges the way the tank is to move, not the way the
  // thumb pushes.
  steer(Field().player()->isDizzy() ? -direction : direction);

  --reload_;
  // Called on frames without a shot too, since the velocity estimate is built from the target's
  // movement between calls.
  const Vec2 aim = target ? leadOn(target) : Vec2{};
  if (barred) {
    fireAt(*stop);
  } else if (target && ground.hasLineOfFire(Here(), CentreOf(target))) {
    fireAt(aim);
  }
  useSkills();
  session_.step();
}

// Picks the lowest cost; on a tie the one considered first stays. An invincible enemy 100 away in
// clear view costs 1600, so a boss 500 away in clear view, at 1100, is preferred. Returns null
// when there is nothing to shoot at.
Node* Pilot::chooseTarget(const Navigator& ground) const {
  Node* best = nullptr;
  float least = 0;
  const auto consider = [&](Node* target, float reluctance) {
    if (!target) return;
    const Vec2 centre = CentreOf(target);
    const float cost =
        Distance(Here(), centre) + reluctance + (ground.hasLineOfFire(Here(), centre) ? 0 : 300);
    if (best && cost >= least) return;
    best = target;
    least = cost;
  };
  // Reluctance counts as so much more distance.
  for (KVEnemyTank* enemy : Field().enemies()) consider(enemy, enemy->isInvincible() ? 1500 : 0);
  consider(Field().boss(), 600);
  consider(Field().nest(), 800);
  if (StageAsksFor(kObstaclesCleared)) {
    for (Sprite* tile : Field().breakableTiles()) consider(tile, 800);
  }
  return best;
}

// The first worthwhile pickup that can be reached comes before any target, and the portal counts
// only when there is no target. Within 64 of a place the tank heads straight for it, as a cell's
// centre could leave it short of the spot. Empty means there is no way or nowhere to go.
std::optional<Vec2> Pilot::chooseStop(const Navigator& ground, const Node* target) const {
  const auto wayTo = [&](Vec2 place) {
    return Distance(place, Here()) < 64 ? place : ground.nextStop([place](Vec2 cell) {
      return Rect::around(cell, {64, 64}).contains(place);
    });
  };
  for (const Props* pickup : Game().getPropArr()) {
    const bool worthIt = pickup->isVisible() && pickup->kind() != kDudPickup &&
                         Distance(pickup->position(), Here()) < kPickupDetour;
    if (const auto stop = worthIt ? wayTo(pickup->position()) : std::nullopt) return stop;
  }
  if (target) {
    return ground.nextStop([&ground, mark = CentreOf(target)](Vec2 cell) {
      return Distance(cell, mark) < kFiringRange && ground.hasLineOfFire(cell, mark, 2 * kSameSpot);
    });
  }
  return Field().portal() ? wayTo(Field().portal()->position()) : std::nullopt;
}

// A tank that is wedged tries some other direction for a moment.
Vec2 Pilot::workLoose(Vec2 wanted) {
  const bool moved = Distance(std::exchange(lastPlace_, Here()), Here()) > 1;
  framesStuck_ = wanted == Vec2{} || moved ? 0 : framesStuck_ + 1;
  // After 21 frames without progress the tank shuffles for 10, too few to set off another shuffle
  // meanwhile. The angle moves on by 2 radians each time, so a heading that did not help is not
  // tried again at once.
  if (framesStuck_ > kPatience) {
    framesStuck_ = 0;
    framesShuffling_ = kPatience / 2;
    shuffleAngle_ += 2;
  }
  return framesShuffling_-- > 0 ? getAnglePosition(1, shuffleAngle_) : wanted;
}

// Aims where the target should be once the turret has turned and the shell has flown there.
// Velocity is a running average, 0.8 old and 0.2 new, which evens out jerks. For a new target it
// starts at zero, because the difference in place would be the gap between two targets.
Vec2 Pilot::leadOn(Node* target) {
  const Vec2 place = CentreOf(target);
  const Vec2 moved = place - std::exchange(watchedPlace_, place);
  watchedVelocity_ = watched_ == target ? watchedVelocity_ * 0.8f + moved * 0.2f : Vec2{};
  watched_ = target;
  return place +
         watchedVelocity_ * (kFramesToTurnTurret + Distance(Here(), place) / kOwnShellPerFrame);
}

// If the point is off screen or under a control, tries nearer ones on the same line in steps of a
// tenth, which keeps the direction. With none free, reload_ stays as it is and the next frame
// tries again.
void Pilot::fireAt(Vec2 point) {
  if (reload_ > 0) return;
  for (float share = 1; share > 0; share -= 0.1f) {
    const Vec2 onTheWay = Here() + (point - Here()) * share;
    if (!Rect::of(kVisibleSize).contains(onTheWay) || IsOnControl(session_, onTheWay)) continue;
    tap(onTheWay);
    reload_ = kFramesBetweenShots;
    return;
  }
}

void Pilot::useSkills() {
  const auto* tutorial = GameScene11FirstLead::sharedGameScene11FirstLead();
  if (tutorial && Field().allyButton()->takesTouches()) tap(Field().allyButton()->position());

  const bool wanted = tutorial || StageAsksFor(kAirStrikeUsed);
  // Spent once per Pilot, and held back until the nearest enemy can be hurt; the flag is set only
  // with the tap, so waiting does not use it up.
  if (wanted && !calledAirStrike_ && Field().airStrikeButton()->takesTouches() &&
      Field().nearestEnemy() && !Field().nearestEnemy()->isInvincible()) {
    tap(Field().airStrikeButton()->position());
    calledAirStrike_ = true;
  }
}

// Keeps one finger down between calls and presses anew if the joystick has let go of it. Stopping
// never touches the battlefield, which lets the destructor lift the thumb even after the battle is
// gone.
void Pilot::steer(Vec2 direction) {
  const bool stop = direction == Vec2{};
  if (thumb_ && (stop || !Field().joystick()->isActive())) {
    session_.up(*std::exchange(thumb_, std::nullopt));
  }
  if (stop) return;
  const Vec2 centre = Field().joystick()->getRockerBG()->position();
  if (!thumb_) thumb_ = session_.down(ToFrame(centre));
  session_.move(*thumb_, ToFrame(centre + direction * kJoystickPush));
}

}  // namespace playtest
