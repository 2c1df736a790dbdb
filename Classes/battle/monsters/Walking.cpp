// How a monster walks: along the ground, after the hero or to and fro about its home.
#include <algorithm>

#include "battle/CGameControler.h"

using namespace engine;

namespace {

constexpr float kPatrolRadius = 200;
constexpr float kChargerKeepsAway = 10;
constexpr float kHighestStep = 25;
constexpr float kGroundProbe = 20;  // Above and below the feet.
constexpr float kBodyProbe = 40;
constexpr float kAboveGround = 0.8f;

// The way home for a monster that has strayed from its patrol; `otherwise` for any other.
int WayHome(const MonsterInfomation& monster, int otherwise) {
  // Exactly 200 away is still near: with homeX at 500, x = 701 gives -1, x = 299 gives 1 and x =
  // 700 gives `otherwise`.
  if (monster.x - monster.homeX > kPatrolRadius) return -1;
  if (monster.homeX - monster.x > kPatrolRadius) return 1;
  return otherwise;
}

void KeepNearHome(MonsterInfomation& monster) {
  monster.homing = WayHome(monster, monster.homing);
  if (monster.homing == 0) return;
  monster.facing = monster.homing;
  // The product turns positive once home is passed: going left to 500, x = 498 gives -1 * -2 = 2,
  // and the return is over.
  if (monster.homing * (monster.x - monster.homeX) > 0) monster.homing = 0;
}

bool Spans(const Rect& rect, float x) { return rect.x <= x && x <= rect.right(); }

bool StepOnto(float surface, float& y) {
  const float top = surface + kAboveGround;
  // Only climbs are limited: a rise of 25 or more is refused with y unchanged, while a lower
  // surface is simply taken.
  if (top - y >= kHighestStep) return false;
  y = top;
  return true;
}

}  // namespace

bool CGameControler::MonsterMove(MonsterInfomation* monster, int action, bool patrol) {
  if (monster->action != action) {
    monster->action = action;
    monster->armature->play(monster->revived ? second_life::kWalk : action,
                            monster->stats().passLength);
  }
  if (monster->kind == kChargerBoss && std::abs(monster->x - hero.x) < kChargerKeepsAway) {
    return false;
  }
  if ((patrol || monster->homing != 0) && !monster->revived && !phase.arenaLocked) {
    KeepNearHome(*monster);
  }
  if (MonsterMoveCommon(monster, patrol, 0) || monster->homing != 0) return true;

  // A blocked monster is sent home if it has strayed, else back the way it came. The turn itself
  // happens in KeepNearHome on a later call.
  monster->homing = WayHome(*monster, -monster->facing);
  return false;
}

bool CGameControler::MonsterMoveCommon(MonsterInfomation* monster, bool patrol, float step) {
  const float speed = monster->stats().speed;
  float x = monster->x + monster->facing * (step > 1 ? step : speed);
  const float pastHero = monster->facing * (x - hero.x);
  // A chaser that would overshoot stops on the hero: at speed 3 from 99, with the hero at 100, x
  // is 102, pastHero is 2, and x becomes 100.
  if (!patrol && pastHero >= 0 && pastHero <= speed) x = hero.x;

  // The check also sets monster->y through its reference, so it has to run before the armature is
  // placed.
  if (!MonsterMoveCheck1(x, monster->y)) return false;
  monster->x = x;
  monster->armature->setPosition(monster->position());
  return true;
}

bool CGameControler::MonsterMoveCheck1(float x, float& y) const {
  const Terrain& terrain = stage.front->GetTerrain();
  const auto ground = std::ranges::find_if(terrain.rects, [&](const Rect& rect) {
    return Spans(rect, x) && RectInRect(y - kGroundProbe, 2 * kGroundProbe, rect.y, rect.height);
  });
  const bool onRect = ground != terrain.rects.end();
  if (onRect && RectInRect(y, kBodyProbe, ground->y, ground->height) &&
      ground->top() + kAboveGround >= 0) {
    return StepOnto(ground->top(), y);
  }

  for (const Slope& slope : terrain.slopes) {
    if (!Spans(slope, x)) continue;
    const float surface = slope.y + slope.riseAt(x);
    if (std::abs(y - surface) < kHighestStep) return StepOnto(surface, y);
  }
  // With no surface to step onto, the move goes ahead at the old height if a rect was found, and
  // fails otherwise.
  return onRect;
}
