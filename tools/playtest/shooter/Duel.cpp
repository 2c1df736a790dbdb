// Boss fights: the bot keeps its distance, reads each boss's wind-up, and fires in between.

#include <algorithm>
#include <cmath>

#include "battle/weapons/Ballistics.h"
#include "tools/playtest/shooter/Aim.h"
#include "tools/playtest/shooter/Bot.h"
#include "tools/playtest/shooter/Threats.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float kCornered = 45;
constexpr float kFallingSoon = 2;
// A jump begun this many frames before the charger's punch lands carries him over it, and over
// the charge that follows it.
constexpr int kPunchJumpedFrom = 8;

// The leaper's ball can be jumped only from this far.
constexpr float kBallCanBeJumped = 230;

bool HasLongReach(const CGameControler& game) {
  return game.arsenal.blade.hitSize.width > kBallCanBeJumped + 60;
}

// While the leaper raises eruptions a short blade may come in.
bool ComesInOnLeaper(const CGameControler& game, const MonsterInfomation& boss) {
  return IsErupting(boss) && !HasLongReach(game);
}

// Out of reach of the boss's close attacks.
float SafeGap(const CGameControler& game, const MonsterInfomation& boss) {
  // He jumps the sixth boss's slam and blow, and so with a short-ranged gun he stands his ground
  // and fires, rather than lose shots to walking away from it.
  constexpr float kStandsItsGround = 0;
  const bool shortGun = !game.arsenal.gun.visibleBullet;
  switch (boss.kind) {
    case kHydraBoss: return 430;
    case kCarrierBoss: return 370;
    case kLeaperBoss: return ComesInOnLeaper(game, boss) ? 0 : 260;
    case kLaserBoss: return shortGun ? kStandsItsGround : 260;
    // Its bullets come down at a slant and pass over whoever stands this near; once it is worn
    // down they fly flat at head height, and only from afar is there time to jump over them.
    case kSweeperBoss: return boss.hp > kSweeperWornDown ? 148 : 300;
    default: return 100;
  }
}

// Once the worn-down sweeper stands and fires flat, its bullets leave from right before it, and
// only from afar is there time to jump them: the robot's fist reaches him from there. A shorter
// blade goes in under its guns, where the bullets leave beyond him.
bool PunchesFromAfar(const CGameControler& game, const MonsterInfomation& boss) {
  return IsWornDownSweeper(boss) && HasLongReach(game) && game.arsenal.ammunition <= 0;
}

bool GoesUnderGuns(const CGameControler& game, const MonsterInfomation& boss) {
  return IsWornDownSweeper(boss) && !HasLongReach(game) && game.arsenal.ammunition <= 0;
}

// The hydra's heads bite within 150, the sweeper's fist reaches 140: a blade reaches a little
// further. The leaper's ball can be jumped only from afar, which the robot's fist reaches, and
// a short blade comes in only while it throws none. The others strike all round them, or are
// jumped.
float NearestForBlade(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr float kClearOfFlatShots = 250;
  constexpr float kOutOfBite = 152;
  constexpr float kOutOfFist = 142;
  switch (boss.kind) {
    case kHydraBoss: return IsBreathing(boss) ? 0 : kOutOfBite;
    case kSweeperBoss:
      return PunchesFromAfar(game, boss) ? kClearOfFlatShots
             : GoesUnderGuns(game, boss) ? 0
                                         : kOutOfFist;
    case kLeaperBoss: return ComesInOnLeaper(game, boss) ? 0 : kBallCanBeJumped;
    default: return 0;
  }
}

// The carrier never moves and is cut down safely between its stomps, but its troops shoot from
// the air and outreach the blade: the bullets are kept for them.
bool SavesBulletsFor(const MonsterInfomation& boss) { return boss.kind == kCarrierBoss; }

// A bullet that reaches the boss only once it has lowered its guard is lost on it.
bool ShotCounts(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kTrigger = 2;  // Frames from the press to the bullet's leaving.
  if (SavesBulletsFor(boss)) return false;
  const float flight = Gap(game, boss) / kBulletSpeed + kTrigger;
  return GunReaches(game, boss) && FramesStillHittable(boss) > flight;
}

float RoomToward(const HeroMotion& hero, int side) {
  if (side < 0) return hero.screenX;
  return hero.rightLimit > 0 ? hero.rightLimit - hero.x - 200 : kScreenWidth - hero.screenX;
}

// Whether the view's edge or a wall is within this much of him that way.
bool BackToWall(const CGameControler& game, int way, float room) {
  constexpr float kAboveFloor = 20;
  HeroMotion hero = game.hero;
  if (RoomToward(hero, way) <= room) return true;
  const Probe behind{hero.x + way * room, hero.y + kAboveFloor, kHeroHalfWidth,
                     kHeroHeight - kAboveFloor};
  return InWall(game.stage.front->GetSolids(), hero, behind);
}

// A leap over the boss keeps him near it for most of a second. The sweeper's fist strikes whoever
// is in its reach then, in the air as much as on the ground, and its ray may come high: he leaps
// only when neither comes before he is past it.
constexpr int kLeapOverFrames = 70;

bool MayLeapOver(const MonsterInfomation& boss) {
  constexpr int kRayArrives = -36;
  if (boss.kind != kSweeperBoss) return true;
  const int sweep = boss.timers[0];
  const bool rayClear = IsWornDownSweeper(boss) || sweep - kRayArrives > kLeapOverFrames ||
                        (sweep < 0 && RayHeight(boss) == 0);
  return rayClear && FramesUntilSweeperStrike(boss) >= kLeapOverFrames;
}

// The way to the boss; from right under it, such as where the leaper lands on him, away from the
// side with more room to back off into, so that he keeps to one way out.
int SideToward(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr float kUnderIt = 10;
  if (Gap(game, boss) >= kUnderIt) return SideOf(game, boss.x);
  return RoomToward(game.hero, -1) > RoomToward(game.hero, 1) ? 1 : -1;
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
    if (IsGiantSwinging(game_)) leap(1);
    if (IsPunchToJump(game_, *boss, kPunchJumpedFrom)) leap(1, side);
  } else if (hero.jumps < jumpsWanted_ && hero.vy <= NextJumpAt(*boss)) {
    hands_.tap(Button::kJump);
  } else if (hero.jumps >= jumpsWanted_ && hero.jumps < hero.jumpLimit() &&
             hero.vy <= kFallingSoon &&
             (IsShotComing(game_, *boss) || IsGiantSwinging(game_, kGiantBlowLands))) {
    // The next volley comes before he is down from the last.
    hands_.tap(Button::kJump);
  }

  lobGrenade(*boss);
  // A swing of the blade would cost him the jump that he still has to make.
  bladeHeld_ = hero.jumps < jumpsWanted_;
  if (crossing_ != 0) {
    hands_.walk(crossing_);
  } else if (!sidestep(*boss) && !slipPast(*boss) && !keepDistance(*boss)) {
    attack(*boss);
  }
  bladeHeld_ = false;
  return true;
}

// In the air a grenade leaves his hand at once; on the ground the throw holds him a moment.
void Bot::lobGrenade(const MonsterInfomation& boss) {
  const Arsenal& arsenal = game_.arsenal;
  const HeroMotion& hero = game_.hero;
  const bool ready = arsenal.grenades > 0 && !arsenal.grenade.sprite && arsenal.throwTimer == 0 &&
                     hero.knockBack == 0 && !arsenal.isSwinging();
  if (!ready || hero.facing != SideOf(game_, boss.x) || !GrenadeWouldHurt(game_, boss)) return;
  if (hero.jumps == 0 && !HasTimeToSwing(game_, boss)) return;
  hands_.tap(Button::kGrenade);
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
  if (const MonsterInfomation* wreck = Nearest(
          game_, game_.hero.position(), [this](const auto& m) { return IsDivingAt(game_, m); })) {
    // Away from the side that it comes from, so that its path does not pass over him.
    const int from = wreck->x > DiveTarget(game_, *wreck) ? 1 : -1;
    hands_.walk(RoomToward(game_.hero, -from) > kCornered ? -from : from);
    return true;
  }
  if (IsPunchComing(game_, boss)) {
    hands_.walk(-SideOf(game_, boss.x));
    return true;
  }
  // Walking toward where it comes from takes him under its path, which is higher there.
  constexpr int kWalkUnder = 30;
  if (boss.kind == kCarrierBoss) {
    // Against the carrier's shell there is no walking under the aircraft's shots: he walks out of
    // their way on either side.
    if (const int way = WayOutOfShots(game_, kWalkUnder)) {
      hands_.walk(way);
      return true;
    }
  } else if (const Chopper* shot = FirstShot(game_, kWalkUnder, Slope::kSteep);
             shot && shot->vx != 0) {
    hands_.walk(shot->vx > 0 ? -1 : 1);
    return true;
  }
  // Away from the boss, unless that is where the wall is; but a short blade steps out of an
  // eruption toward the leaper, which keeps it in reach, unless that would take him past it.
  constexpr float kRoomToStepAside = 150;
  constexpr float kPastIt = 85;
  if (!WouldBeCrushed(game_, boss, 0)) return false;
  const int away = -SideOf(game_, boss.x);
  const bool stepsIn = ComesInOnLeaper(game_, boss) && Gap(game_, boss) > kPastIt;
  const bool roomy = RoomToward(game_.hero, away) > kRoomToStepAside && !stepsIn;
  const int aside = roomy ? away : -away;
  const int way = game_.controls.direction != 0 ? game_.controls.direction : aside;
  const bool turns = WouldBeCrushed(game_, boss, way) && !WouldBeCrushed(game_, boss, -way);
  int go = turns ? -way : way;
  // Caught between two, or against the wall, he waits where the blow comes last.
  if (WouldBeCrushed(game_, boss, go)) {
    for (const int other : {-go, 0}) {
      if (FramesUntilCrushed(game_, boss, other) > FramesUntilCrushed(game_, boss, go)) go = other;
    }
  }
  draw(kGunSlot);
  hands_.walk(go);
  return true;
}

// Cornered by the leaper, whose ball is jumped only from afar, he goes under it to the side where
// there is room.
bool Bot::slipPast(const MonsterInfomation& boss) {
  const HeroMotion& hero = game_.hero;
  const int side = SideOf(game_, boss.x);
  const float gap = Gap(game_, boss);
  const bool near = gap < NearestForBlade(game_, boss);
  if (boss.kind != kLeaperBoss || boss.burrowed || !near) return false;
  const bool cornered = RoomToward(hero, -side) + gap < kBallCanBeJumped;
  if (!cornered || RoomToward(hero, side) < gap + kBallCanBeJumped) return false;
  hands_.walk(side);
  return true;
}

bool Bot::keepDistance(const MonsterInfomation& boss) {
  constexpr float kSlack = 15;       // Once he has started to retreat he goes a little further.
  constexpr float kTurningStep = 6;  // And he may take a step in to turn and face the boss.
  const HeroMotion& hero = game_.hero;
  const int side = SideToward(game_, boss);
  const float gap = Gap(game_, boss);
  const bool pointless = IsCharging(boss) || SavesBulletsFor(boss) || IsBesideThreat(game_);
  if (pointless || game_.arsenal.ammunition <= 0) return false;
  const bool retreating = game_.controls.direction == -side;
  if (gap >= SafeGap(game_, boss) + (retreating ? kSlack : -kTurningStep)) return false;

  // The sweeper walks him back into the wall, where its fist finds him: he gets past it while
  // there is still room behind him.
  constexpr float kWallNear = 150;
  const bool pushedBack = boss.kind == kSweeperBoss && RoomToward(hero, -side) < kWallNear;
  if (pushedBack && getPast(boss)) return true;
  if (RoomToward(hero, -side) > kCornered) {
    // A slow gun is worth turning round for.
    const Arsenal& arsenal = game_.arsenal;
    firing_ = draw(kGunSlot) && arsenal.attackTimer <= 0 && arsenal.gun.interval >= 12 &&
              ShotCounts(game_, boss) && ShotNowReaches(game_, boss);
    hands_.walk(firing_ ? side : -side);
    return true;
  }
  return getPast(boss);
}

// Cornered, he leaps over the boss to the room beyond. The sweeper's fist, when it is ready, would
// find him in the leap: he first draws it with a step in, and a step back lets it miss.
bool Bot::getPast(const MonsterInfomation& boss) {
  constexpr float kLeapsOver = 170;
  const HeroMotion& hero = game_.hero;
  if (hero.jumps > 0 || hero.rightLimit > 0 || Gap(game_, boss) > kLeapsOver) return false;
  const int side = SideToward(game_, boss);
  if (MayLeapOver(boss)) {
    leap(2, side);
    return true;
  }
  if (!IsSweeperFistReady(boss)) return false;
  hands_.walk(side);
  return true;
}

// An aircraft is too flat for a bullet: it takes a swing timed to land at its height.
void Bot::swatDown(const MonsterInfomation& aircraft) {
  constexpr int kSwingLands = 16;
  constexpr float kOneJumpReaches = 165;
  const HeroMotion& hero = game_.hero;
  const Size reach = game_.arsenal.blade.hitSize;
  const int side = SideOf(game_, aircraft.x);
  const bool inReach = Gap(game_, aircraft) < reach.width - 30 && hero.facing == side;

  // One that hovers over the boss follows him if he backs away.
  const bool overBoss = aircraft.x > hero.rightLimit + reach.width - 35;
  // Its wreck bursts on whoever is near, and the fist reaches far enough to be elsewhere.
  const bool tooNear = aircraft.hp <= game_.arsenal.blade.damage &&
                       Gap(game_, aircraft) < kWreckReach && reach.width - 30 > kWreckReach;
  hands_.walk(overBoss || tooNear ? -side : inReach ? 0 : side);
  if (tooNear) return;
  if (hero.jumps == 0) {
    // In the air he cannot step out of the way of their shots: he jumps only when none is coming
    // through the air above him, the fist from afar as much as a blade from close under it.
    constexpr int kAirtime = 50;
    constexpr float kJumpRises = 200;
    const bool skyClear = FramesUntilShot(game_, kAirtime, Slope::kAny, kJumpRises) == 0;
    if (inReach && game_.arsenal.attackTimer <= 0 && skyClear)
      leap(aircraft.y - hero.y < kOneJumpReaches ? 1 : 2);
    return;
  }
  const float then = hero.y + kSwingLands * (hero.vy - kGravity * kSwingLands / 2);
  const float above = aircraft.y - then - (hero.robot ? 50 : 0);
  firing_ = hero.jumps >= jumpsWanted_ && above > 0 && above < reach.height && draw(kBladeSlot);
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
    // The carrier's giant outreaches the blade; its bullets were kept for it.
    const bool outreaches = SavesBulletsFor(boss) && minion->kind == kHeavyWalker;
    const bool shoots = GunReaches(game_, *minion) &&
                        (PrefersGun(game_) || outreaches || !BladeReaches(game_, *minion));
    return strike(shoots ? kGunSlot : kBladeSlot, minion->x);
  }
  // With the blade he stands as near as is safe, and nearer while the hydra breathes; and he
  // gets there while the boss rests.
  constexpr float kSlack = 10;
  const int side = SideToward(game_, boss);
  const bool retreating = game_.controls.direction == -side;
  // Against the wall there is no backing off: he leaps over the boss to the room beyond. The
  // sweeper's blow is escaped by a step back, so before it he keeps that step in hand and fights
  // where he stands; he looks for walls too, and once he has stopped, the step that turns him round
  // does not send him back to the wall.
  constexpr float kTurningRoom = 20;
  const float gap = Gap(game_, boss);
  const bool sweeper = boss.kind == kSweeperBoss;
  const bool cornered = sweeper
                            ? BackToWall(game_, -side, kCornered + (retreating ? 0 : kTurningRoom))
                            : RoomToward(hero, -side) <= kCornered;
  if (gap < NearestForBlade(game_, boss) + (retreating ? kSlack : 0)) {
    if (cornered && getPast(boss)) return;
    if (!(sweeper && cornered)) return hands_.walk(-side);
  }
  if (!boss.hittable) {
    const MonsterInfomation* flier =
        Nearest(game_, {hero.viewLeft(), hero.y},
                [](const auto& monster) { return monster.kind == kAircraft; });
    if (!flier) return stand();
    return swatDown(*flier);
  }
  // With the carrier near letting out its troops he waits for it to stomp or send its waves, and
  // lays into it while it is too busy to count.
  if (boss.kind == kCarrierBoss && !IsCarrierBusy(boss) &&
      BlowsBeforeTroops(boss) < 2 * game_.arsenal.blade.damage) {
    return hands_.walk(0);
  }
  // Bullets are kept for when the blade cannot come in.
  const bool punches = boss.kind == kLeaperBoss && HasLongReach(game_) && BladeReaches(game_, boss);
  const bool cutsInstead = (ComesInOnLeaper(game_, boss) || punches) && !PrefersGun(game_);
  if (ShotCounts(game_, boss) && !cutsInstead) {
    strike(kGunSlot, boss.x);
    firing_ = firing_ && ShotNowReaches(game_, boss);
    return;
  }

  if (GoesUnderGuns(game_, boss) && !IsUnderSweeperGuns(game_, boss)) return hands_.walk(side);
  if (BladeReaches(game_, boss) && !IsBreathComing(game_, boss)) {
    if (!HasTimeToSwing(game_, boss)) return hands_.walk(0);
    return strike(kBladeSlot, boss.x);
  }
  // Walking on while he jumps what comes would take him into it sooner than he has risen.
  hands_.walk(hero.jumps > 0 && jumpsWanted_ > 0 ? 0 : side);
}

}  // namespace playtest
