/*
 * Works out from the present state of the battle what the hero could hit, without changing that
 * state. Blade tests build the swing's area and intersect it with the target's box; gun tests move
 * a bullet along its line step by step. Both turn him towards the target first, through SideOf,
 * except ShotNowReaches, which asks that he face it already.
 */
#include "tools/playtest/shooter/Aim.h"

#include <cmath>

#include "battle/weapons/Ballistics.h"
#include "battle/weapons/Loadout.h"
#include "core/GameApp.h"
#include "tools/playtest/shooter/Threats.h"

using namespace engine;

namespace playtest {
namespace {

bool SwingCovers(const CGameControler& game, float height, const Rect& box) {
  // Taken off the swing's width, so a target at the very edge does not count.
  constexpr float kMargin = 10;
  const Size reach = game.arsenal.blade.hitSize;
  const AttackingObject swing{.width = reach.width - kMargin,
                              .height = reach.height,
                              .facing = SideOf(game, box.centre().x)};
  // The swing starts from the whole unit below his feet.
  const Vec2 from{game.hero.x, std::trunc(game.hero.y) + height};
  return Sweep(swing, from).intersects(box);
}

// The robot's punch starts this far above his feet.
float SwingHeight(const CGameControler& game) {
  constexpr float kFistHeight = 50;
  return game.hero.robot ? kFistHeight : 0;
}

}  // namespace

// With him at 100 and facing left, 105 gives -1, his own facing, while 115 gives 1.
int SideOf(const CGameControler& game, float x) {
  constexpr float kUnderfoot = 10;  // Either way reaches what is this near.
  const float ahead = x - game.hero.x;
  return std::abs(ahead) < kUnderfoot ? game.hero.facing : ahead < 0 ? -1 : 1;
}

bool BladeReaches(const CGameControler& game, const MonsterInfomation& monster) {
  return SwingCovers(game, SwingHeight(game), monster.box());
}

int FramesToCut(const CGameControler& game) {
  const Blade& blade = game.arsenal.blade;
  // The countdown runs down from the interval, so the first value that connects is the earliest
  // cut: with an interval of 20 and a hit at 15, the answer is 6 frames.
  for (int countdown = blade.interval - 1; countdown > 0; --countdown) {
    if (SwingConnects(blade.id, GameApp::s_HeroType, countdown, false)) {
      return blade.interval - countdown + 1;
    }
  }
  return 0;
}

bool BladeReachesAtCut(const CGameControler& game, const MonsterInfomation& monster) {
  const int walking = FramesToCut(game) - monster.stunTimer;
  // True here means only that walking will not carry it off before the cut; whether it is in reach
  // now is for BladeReaches to say.
  if (!IsWalker(monster) || monster.attackCycle < 0 || walking <= 0) return true;
  // One that a wall or a step stops before the cut turns about and walks back.
  const int away = SideOf(game, monster.x);
  bool stopped = false;
  float y = monster.y;
  for (int step = 1; step <= walking && !stopped; ++step) {
    stopped = !game.MonsterMoveCheck1(monster.x + monster.facing * monster.stats().speed * step, y);
  }
  if (monster.facing != away && !stopped) return true;
  // Assumes the worst, the whole walk away from him: at speed 3 with 5 frames left, the box moves
  // 15.
  Rect box = monster.box();
  box.x += away * monster.stats().speed * walking;
  return SwingCovers(game, SwingHeight(game), box);
}

bool BladeReaches(const CGameControler& game, const MapObject& object) {
  return SwingCovers(game, 0, object.box());
}

namespace {

bool Reaches(const CGameControler& game, const MonsterInfomation& monster, bool asAimedNow) {
  const Gun& gun = game.arsenal.gun;
  const float range = gun.visibleBullet ? kScreenWidth : kBulletSpeed * kBulletLife;
  if (game.arsenal.ammunition <= 0) return false;

  HeroMotion hero = game.hero;
  hero.facing = SideOf(game, monster.x);
  const Vec2 way = monster.position() - hero.position();
  const float toFeet = std::atan2(way.y, std::abs(way.x));
  // Only targets within 30 degrees of level are aimed at: 100 ahead and 40 up is about 22 degrees
  // and tilts the gun, while 100 up is 45 and the shot goes level, as the flamethrower's does.
  const float aimed = std::abs(toFeet) < Radians(30) && gun.id != kFlamethrower ? toFeet : 0;
  const float angle = asAimedNow ? Radians(game.display()->GetRotation()) : aimed;
  const Vec2 pace = Vec2{std::cos(angle) * hero.facing, std::sin(angle)} * kBulletSpeed;

  Vec2 tip = MuzzlePoint(hero, gun.muzzle, angle);
  for (float flown = 0; flown < range; flown += kBulletSpeed) {
    tip += pace;
    const float screenX = tip.x - hero.viewLeft();
    if (screenX < 0 || screenX > kScreenWidth) break;
    // Tested before the monster, so a wall met in the same step stops the bullet.
    if (InWall(game.stage.front->GetSolids(), hero, {tip.x, tip.y, 6, 6})) break;
    if (Rect::around(tip, {6, 6}).intersects(monster.box())) return true;
  }
  return false;
}

}  // namespace

bool GunReaches(const CGameControler& game, const MonsterInfomation& monster) {
  return Reaches(game, monster, false);
}

bool ShotNowReaches(const CGameControler& game, const MonsterInfomation& monster) {
  const bool held = game.arsenal.gunInHand() && game.hero.facing == SideOf(game, monster.x);
  return held && Reaches(game, monster, true);
}

bool PrefersGun(const CGameControler& game) {
  constexpr int kPlenty = 400;
  return game.arsenal.ammunition > kPlenty;
}

const MonsterInfomation* Nearest(const CGameControler& game, Vec2 to,
                                 const std::function<bool(const MonsterInfomation&)>& test) {
  const MonsterInfomation* nearest = nullptr;
  for (const MonsterInfomation& monster : game.foes.monsters) {
    const bool nearer =
        !nearest || Distance(monster.position(), to) < Distance(nearest->position(), to);
    // The test runs last, only for a target nearer than the best so far; at equal distance the
    // earlier one stays.
    if (monster.isTarget() && nearer && test(monster)) nearest = &monster;
  }
  return nearest;
}

}  // namespace playtest
