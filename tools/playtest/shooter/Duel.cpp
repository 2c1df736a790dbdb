// Boss fights: the bot keeps its distance, reads each boss's wind-up, and fires in between.

#include <algorithm>
#include <cmath>

#include "tools/playtest/shooter/Aim.h"
#include "tools/playtest/shooter/Bot.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float kCornered = 45;

// Out of reach of the boss's close attacks.
float SafeGap(const MonsterInfomation& boss) {
  switch (boss.kind) {
    case kHydraBoss: return 430;
    case kCarrierBoss: return 370;
    case kLaserBoss: return 250;
    case kSweeperBoss: return 170;
    default: return 100;
  }
}

bool IsCharging(const MonsterInfomation& boss) {
  return boss.kind == kChargerBoss && boss.timers[0] < 0 && !boss.staggerable;
}

// The sweeper's ray comes at this height within the next second; 0 when none does.
int RayHeight(const MonsterInfomation& boss) {
  const bool sweeping = boss.kind == kSweeperBoss && boss.timers[0] < 0 && boss.timers[0] > -46;
  return sweeping ? boss.timers[4] : 0;
}

bool IsAboutToBeShot(const CGameControler& game) {
  constexpr int kFramesToClear = 12;
  return std::ranges::any_of(game.foes.projectiles, [&](const Chopper& shot) {
    const bool straight =
        shot.thrower == Thrower::kBossBullet || shot.thrower == Thrower::kLeaperBall;
    const Vec2 soon = shot.position() + Vec2{shot.vx, shot.vy} * kFramesToClear;
    return straight &&
           game.hero.box().intersects({soon.x - shot.width / 2, soon.y, shot.width, shot.height});
  });
}

// How many jumps, begun now, carry him over what is coming.
int JumpsToDodge(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kLowRay = 40;
  if (const int ray = RayHeight(boss)) return ray == kLowRay && boss.timers[0] < -12 ? 2 : 0;
  const bool shockWave = boss.kind == kCarrierBoss && boss.timers[2] < -14 && boss.timers[2] > -24;
  return shockWave || IsAboutToBeShot(game) ? 1 : 0;
}

// Where something is about to come down, or up.
std::optional<float> ThreatenedSpot(const CGameControler& game, const MonsterInfomation& boss) {
  const HeroMotion& hero = game.hero;
  for (const Chopper& shot : game.foes.projectiles) {
    const bool live = shot.thrower == Thrower::kHydraDrop ||
                      (shot.thrower == Thrower::kEruption && shot.exploding && shot.state > -52);
    if (live && std::abs(shot.x - hero.x) < shot.width / 2 + 30) return shot.x;
  }
  const bool slamming = boss.kind == kLeaperBoss && boss.burrowed && boss.y > boss.homeY;
  if (slamming && Gap(game, boss) < 115) return boss.x;
  return std::nullopt;
}

float RoomToward(const HeroMotion& hero, int side) {
  if (side < 0) return hero.screenX;
  return hero.rightLimit > 0 ? hero.rightLimit - hero.x - 200 : kScreenWidth - hero.screenX;
}

}  // namespace

bool Bot::duel() {
  const HeroMotion& hero = game_.hero;
  const MonsterInfomation* boss =
      Nearest(game_, hero.position(), [](const auto& monster) { return IsBoss(monster.kind); });
  if (!boss) return false;
  if (awaitSupply()) return true;

  legs_.rest();
  if (hero.jumps == 0) {
    jumpsWanted_ = crossing_ = 0;
    const int side = SideOf(game_, boss->x);
    if (IsCharging(*boss) && boss->facing == -side && Gap(game_, *boss) < 150) leap(1, side);
    if (const int jumps = JumpsToDodge(game_, *boss)) leap(jumps);
  } else if (hero.jumps < jumpsWanted_ && hero.vy <= 0) {
    hands_.tap(Button::kJump);
  }

  if (crossing_ != 0) {
    hands_.walk(crossing_);
  } else if (!sidestep(*boss) && !keepDistance(*boss)) {
    attack(*boss);
  }
  return true;
}

// The tutorial's supply comes only to a hero who has had to heal.
bool Bot::awaitSupply() {
  if (!game_.level.isTutorial() || game_.arsenal.gun.id != kPistol) return false;
  const bool hurt = game_.vitals.health < kFullHealth;
  if (hurt && game_.guide.step == guide_step::kHurtByBoss && game_.guide.taught == Taught::kPause) {
    hands_.tap(Button::kHeal);
  }
  stand();
  return true;
}

void Bot::leap(int jumps, int direction) {
  jumpsWanted_ = jumps;
  crossing_ = direction;
  draw(kGunSlot);  // A swing of the blade would root him.
  hands_.tap(Button::kJump);
}

bool Bot::sidestep(const MonsterInfomation& boss) {
  constexpr float kRoomNeeded = 160;
  if (!ThreatenedSpot(game_, boss)) {
    fleeing_ = 0;
    return false;
  }
  const int away = -SideOf(game_, boss.x);
  if (fleeing_ == 0) fleeing_ = RoomToward(game_.hero, away) > kRoomNeeded ? away : -away;
  draw(kGunSlot);
  hands_.walk(fleeing_);
  return true;
}

bool Bot::keepDistance(const MonsterInfomation& boss) {
  constexpr float kSlack = 40;  // Once he has turned his back he goes a little further.
  const HeroMotion& hero = game_.hero;
  const int side = SideOf(game_, boss.x);
  const float gap = Gap(game_, boss);
  const bool pointless = IsCharging(boss) || !boss.hittable;
  if (pointless || game_.arsenal.ammunition <= 0) return false;
  if (gap >= SafeGap(boss) + (game_.controls.direction == -side ? kSlack : 0)) return false;

  if (RoomToward(hero, -side) > kCornered) {
    draw(kGunSlot);
    hands_.walk(-side);
    return true;
  }
  if (hero.rightLimit > 0 || gap > 170 || RayHeight(boss) != 0 || hero.jumps > 0) return false;
  leap(2, side);
  return true;
}

void Bot::attack(const MonsterInfomation& boss) {
  constexpr float kTooClose = 200;
  const HeroMotion& hero = game_.hero;
  const MonsterInfomation* minion = Nearest(game_, hero.position(), [&](const auto& monster) {
    const bool presses = Gap(game_, monster) < kTooClose || !boss.hittable;
    return !IsBoss(monster.kind) && presses &&
           (BladeReaches(game_, monster) || GunReaches(game_, monster));
  });
  if (minion) {
    const bool shoots =
        GunReaches(game_, *minion) && (PrefersGun(game_) || !BladeReaches(game_, *minion));
    return strike(shoots ? kGunSlot : kBladeSlot, minion->x);
  }
  if (!boss.hittable) {
    // Aircraft are too flat for a bullet, and take a blade at the top of a jump.
    const MonsterInfomation* flier = Nearest(
        game_, hero.position(), [](const auto& monster) { return monster.kind == kAircraft; });
    if (!flier) return stand();
    if (game_.arsenal.gun.id == kClusterLauncher && GunReaches(game_, boss))
      return strike(kGunSlot, boss.x);
    hands_.walk(Gap(game_, *flier) > 80 ? SideOf(game_, flier->x) : 0);
    if (hero.jumps == 0 && Gap(game_, *flier) < 200) leap(2);
    firing_ = hero.jumps > 0 && draw(kBladeSlot);
    return;
  }
  if (GunReaches(game_, boss)) return strike(kGunSlot, boss.x);
  if (BladeReaches(game_, boss)) return strike(kBladeSlot, boss.x);
  const bool inTheAir = hero.jumps > 0 && game_.arsenal.ammunition > 0;
  hands_.walk(inTheAir ? 0 : SideOf(game_, boss.x));
}

}  // namespace playtest
