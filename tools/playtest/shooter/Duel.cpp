// Boss fights: the bot keeps its distance, reads each boss's wind-up, and fires in between.

#include <algorithm>
#include <cmath>

#include "tools/playtest/shooter/Aim.h"
#include "tools/playtest/shooter/Bot.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float kCornered = 45;
constexpr int kSweeperWornDown = 15000;
constexpr float kFallingSoon = 2;
constexpr int kGiantBlowLands = -11;  // The last frame at which a jump in the air still helps.
constexpr float kWreckReach = 110;    // An aircraft's wreck bursts on a hero within 100.
constexpr int kDiveTargetX = 3;
constexpr float kEarlyJump = 9;  // A second jump at this speed tops out at the aircraft's height.

// Out of reach of the boss's close attacks.
float SafeGap(const CGameControler& game, const MonsterInfomation& boss) {
  // He jumps the sixth boss's slam and blow, and so with a short-ranged gun he stands his ground
  // and fires, rather than lose shots to walking away from it.
  constexpr float kStandsItsGround = 0;
  const bool shortGun = !game.arsenal.gun.visibleBullet;
  switch (boss.kind) {
    case kHydraBoss: return 430;
    case kCarrierBoss: return 370;
    case kLeaperBoss: return 260;
    case kLaserBoss: return shortGun ? kStandsItsGround : 260;
    // Its bullets come down at a slant and pass over whoever stands this near; once it is worn
    // down they fly flat at head height, and only from afar is there time to jump over them.
    case kSweeperBoss: return boss.hp > kSweeperWornDown ? 148 : 300;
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

// A bullet that comes down steeply, as the aircraft's do, is better walked under than jumped.
enum class Slope { kAny, kShallow, kSteep };

bool IsSteep(const Chopper& shot) {
  constexpr float kSteepness = 0.6f;
  return shot.thrower == Thrower::kBossBullet && shot.vy < -kSteepness * std::abs(shot.vx);
}

// The first shot that, flying on as it does, would strike him where he stands, or `above` him,
// within that many frames; null when none will.
const Chopper* FirstShot(const CGameControler& game, int within, Slope slope = Slope::kAny,
                         float above = 0, int* frames = nullptr) {
  Rect hero = game.hero.box();
  hero.height += above;
  const Chopper* first = nullptr;
  int soonest = within + 1;
  for (const Chopper& shot : game.foes.projectiles) {
    const bool straight =
        shot.thrower == Thrower::kBossBullet || shot.thrower == Thrower::kLeaperBall;
    const bool fits = slope == Slope::kAny || IsSteep(shot) == (slope == Slope::kSteep);
    if (!straight || !shot.armed || !fits) continue;
    for (int ahead = 1; ahead < soonest; ++ahead) {
      const Vec2 then = shot.position() + Vec2{shot.vx, shot.vy} * ahead;
      if (hero.intersects({then.x - shot.width / 2, then.y, shot.width, shot.height})) {
        soonest = ahead;
        first = &shot;
        break;
      }
    }
  }
  if (frames) *frames = first ? soonest : 0;
  return first;
}

// Frames until the first of those shots strikes; 0 when none will.
int FramesUntilShot(const CGameControler& game, int within, Slope slope = Slope::kAny,
                    float above = 0) {
  int frames = 0;
  FirstShot(game, within, slope, above, &frames);
  return frames;
}

// The laser sweeps along the floor in runs of 59 frames with one frame between them, and strikes
// once a sweep whoever it finds there. A double jump begun two frames before a sweep, the second
// jump saved until he is about to land, keeps him above it for one whole sweep.
bool IsLaserDue(const MonsterInfomation& boss) {
  constexpr int kLastFrameBeforeSweep = -59;
  const int sweepsLeft = boss.timers[4];
  return boss.kind == kLaserBoss && boss.timers[0] == kLastFrameBeforeSweep &&
         (sweepsLeft == 0 || sweepsLeft >= 2);
}

// Jumps begun at these frames of its attacks carry him over the slam, which reaches 150 up, and
// the blow, which reaches 100 up, for as long as they strike.
int LaserBossJumps(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kSlamBegun = -1;
  constexpr float kSlamReach = 250;
  constexpr int kBlowLifts = -17;
  constexpr float kBlowReach = 140;
  if (IsLaserDue(boss)) return 2;
  if (boss.timers[2] == kSlamBegun && Gap(game, boss) < kSlamReach) return 2;
  return boss.timers[1] == kBlowLifts && Gap(game, boss) < kBlowReach ? 1 : 0;
}

// The carrier's stomp lands 30 frames after it begins, and spares a hero 100 up: a jump begun
// halfway there is at that height when it lands.
bool IsStompDue(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kJumpAt = -13;
  constexpr float kStompReach = 360;
  return boss.kind == kCarrierBoss && boss.timers[1] == kJumpAt && Gap(game, boss) < kStompReach;
}

// The giant's blow lands 12 frames after it begins, as far as 180 in front of it, but not on a
// hero more than 44 up.
bool IsGiantSwinging(const CGameControler& game, int lastToJump = -8) {
  constexpr float kBlowReach = 190;
  constexpr float kSpared = 60;
  return Nearest(game, game.hero.position(), [&](const MonsterInfomation& monster) {
    return monster.kind == kHeavyWalker && Gap(game, monster) < kBlowReach &&
           game.hero.y - monster.y < kSpared && monster.attackCycle < 0 &&
           monster.attackCycle >= lastToJump;
  });
}

bool IsWornDownSweeper(const MonsterInfomation& boss) {
  return boss.kind == kSweeperBoss && boss.hp <= kSweeperWornDown;
}

// Once worn down the sweeper fires flat at head height from close before it: a hero near
// enough to be in the way has no time to see those bullets come, only the volley.
int FramesUntilVolley(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kBulletsLeave = -10;
  constexpr float kFrontMuzzle = 138;
  constexpr float kReach = kFrontMuzzle + kHeroHalfWidth + 5;
  constexpr float kBulletSpeed = 8;
  const int timer = boss.timers[1];
  if (!IsWornDownSweeper(boss) || timer < kBulletsLeave) return 0;
  const int untilFired = timer - kBulletsLeave + 1;
  return untilFired + static_cast<int>(std::max(0.0f, Gap(game, boss) - kReach) / kBulletSpeed);
}

// A swing of the blade roots him until it ends, and so must end before he has to jump.
bool HasTimeToSwing(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kLead = 16;
  const int swing = game.arsenal.blade.interval;
  const int volley = FramesUntilVolley(game, boss);
  return FramesUntilShot(game, swing + kLead) == 0 && (volley == 0 || volley > swing + kLead);
}

// Whether a single jump, begun now, carries him over the next shot. The worn-down sweeper's two
// flat bullets are cleared by one that begins a little before the first arrives.
bool IsShotComing(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kBulletLead = 16;
  constexpr int kVolleyLead = 12;
  if (!IsWornDownSweeper(boss)) return FramesUntilShot(game, kBulletLead, Slope::kShallow) > 0;
  // The higher of the two passes just over his head, but not over his jump.
  constexpr float kHigherBullet = 20;
  const int volley = FramesUntilVolley(game, boss);
  if (volley == 0) return FramesUntilShot(game, kVolleyLead, Slope::kShallow, kHigherBullet) > 0;
  return volley <= kVolleyLead;
}

// How many jumps, begun now, carry him over what is coming.
int JumpsToDodge(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kLowRay = 40;
  constexpr int kBallLead = 14;
  if (const int ray = RayHeight(boss)) return ray == kLowRay && boss.timers[0] < -12 ? 2 : 0;
  const bool shockWave = boss.kind == kCarrierBoss && boss.timers[2] < -14 && boss.timers[2] > -24;
  if (shockWave || IsStompDue(game, boss)) return 1;
  // Its turrets' shots are jumped too, but not while the laser runs: it wants every jump.
  const bool laserRuns = boss.kind == kLaserBoss && boss.timers[0] <= 0;
  if (boss.kind == kLaserBoss && (LaserBossJumps(game, boss) > 0 || laserRuns)) {
    return LaserBossJumps(game, boss);
  }
  if (boss.kind == kLeaperBoss) return FramesUntilShot(game, kBallLead) > 0 ? 2 : 0;
  return IsShotComing(game, boss) ? 1 : 0;
}

// The vertical speed at which he makes his next jump.
float NextJumpAt(const MonsterInfomation& boss) {
  constexpr float kAtTheTop = 0;
  constexpr float kAboutToLand = -11;     // Over the laser.
  constexpr float kJustBeforeTheTop = 1;  // Over the slam, which he leaves for as late as can be.
  switch (boss.kind) {
    case kCarrierBoss: return kEarlyJump;
    case kLaserBoss: return boss.timers[0] <= 0 ? kAboutToLand : kJustBeforeTheTop;
    default: return kAtTheTop;
  }
}

// Whether a drop, an eruption or a slam would catch him if he kept going that way.
bool WouldBeCrushed(const CGameControler& game, const MonsterInfomation& boss, int direction) {
  constexpr int kLookAhead = 55;
  constexpr float kMargin = 6;
  const HeroMotion& hero = game.hero;
  const float speed = hero.walkSpeed() / (hero.slowed > 0 ? 3 : 1);
  const float rightmost = hero.rightLimit > 0 ? hero.rightLimit : hero.viewLeft() + 780;
  const auto isNear = [&](int frames, float x, float reach) {
    const float then =
        std::min(std::max(hero.x + direction * speed * frames, hero.viewLeft() + 20), rightmost);
    return std::abs(then - x) < reach + kMargin;
  };

  for (int frames = 1; frames <= kLookAhead; ++frames) {
    for (const Chopper& shot : game.foes.projectiles) {
      const int age = frames - shot.state;
      const float height = shot.y - 10 * frames - boss.homeY;
      const bool strikes =
          (shot.thrower == Thrower::kEruption && age >= 36 && age <= 52) ||
          (shot.thrower == Thrower::kHydraDrop && height < kHeroHeight && height > -40);
      if (strikes && isNear(frames, shot.x, shot.width / 2 + kHeroHalfWidth)) return true;
    }
  }
  const bool slamming = boss.kind == kLeaperBoss && boss.burrowed && boss.y > boss.homeY;
  return slamming && isNear(std::max(1.0f, (boss.y - boss.homeY - 100) / 10), boss.x, 100);
}

// The breaths of its first two heads, which slow or cage him, catch him only from 141 to 409
// in front of it; while one comes the others wait, and he steps in under it.
bool IsBreathing(const MonsterInfomation& boss) {
  constexpr int kFirstBreath = 3;
  constexpr int kHarmlessHead = 2;
  if (boss.kind != kHydraBoss) return false;
  for (int head = 0; head < kHarmlessHead; ++head) {
    if (boss.partAlive[head] && boss.timers[kFirstBreath + head] <= 0) return true;
  }
  return false;
}

bool IsBreathComing(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr float kUnderTheBreath = 135;
  return IsBreathing(boss) && Gap(game, boss) > kUnderTheBreath;
}

bool IsBesideThreat(const CGameControler& game) {
  return std::ranges::any_of(game.foes.projectiles, [&](const Chopper& shot) {
    const bool live = shot.thrower == Thrower::kHydraDrop ||
                      (shot.thrower == Thrower::kEruption && shot.state > -52);
    return live && std::abs(shot.x - game.hero.x) < 100;
  });
}

// While it raises eruptions it throws nothing, and a short blade may come in to cut it.
bool IsErupting(const MonsterInfomation& boss) {
  constexpr int kEruptions = 1;
  return boss.kind == kLeaperBoss && !boss.burrowed && boss.timers[2] == kEruptions;
}

// The hydra's heads bite within 150, the sweeper's fist reaches 140: a blade reaches a little
// further. The leaper's ball can be jumped only from afar, which the robot's fist reaches, and
// a short blade comes in only while it throws none. The others strike all round them, or are
// jumped.
float NearestForBlade(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr float kOutOfBite = 152;
  constexpr float kOutOfFist = 142;
  constexpr float kBallCanBeJumped = 230;
  const bool longReach = game.arsenal.blade.hitSize.width > kBallCanBeJumped + 60;
  switch (boss.kind) {
    case kHydraBoss: return IsBreathing(boss) ? 0 : kOutOfBite;
    case kSweeperBoss: return kOutOfFist;
    case kLeaperBoss: return longReach || !IsErupting(boss) ? kBallCanBeJumped : 0;
    default: return 0;
  }
}

float RoomToward(const HeroMotion& hero, int side) {
  if (side < 0) return hero.screenX;
  return hero.rightLimit > 0 ? hero.rightLimit - hero.x - 200 : kScreenWidth - hero.screenX;
}

// A crippled aircraft dives at where he stood when it began, and bursts there, or on him.
bool IsDivingAt(const CGameControler& game, const MonsterInfomation& aircraft) {
  constexpr int kCrippled = 160;
  constexpr int kDiveCountdown = 5;
  constexpr int kSoonDives = 20;
  const bool diving = aircraft.kind == kAircraft && aircraft.hp <= kCrippled &&
                      aircraft.timers[kDiveCountdown] <= kSoonDives;
  return diving && std::abs(aircraft.timers[kDiveTargetX] - game.hero.x) < kWreckReach;
}

// Follows a grenade thrown now: true when it would burst on the boss, or blast the ground near
// enough to it. Either way every monster within reach of the blast is hurt, shielded or not.
bool GrenadeWouldHurt(const CGameControler& game, const MonsterInfomation& boss) {
  struct Toss {
    Vec2 hand;
    Vec2 velocity;
    float gravity;
  };
  constexpr Toss kHandThrow{{0, 58.67f}, {7.6f, 3.8f}, 0.8f};
  constexpr Toss kRobotLaunch{{56, 96}, {9, 3.8f}, 0.6f};
  constexpr int kLongestFlight = 90;
  constexpr float kBlastReach = 190;
  constexpr Size kFuseBox{40, 40};
  const HeroMotion& hero = game.hero;
  const Toss& toss = hero.robot ? kRobotLaunch : kHandThrow;
  const auto ahead = [&](Vec2 v) { return Vec2{v.x * hero.facing, v.y}; };
  HeroMotion probe = hero;
  Vec2 place = hero.position() + ahead(toss.hand);
  Vec2 velocity = ahead(toss.velocity);
  for (int frame = 0; frame < kLongestFlight; ++frame) {
    place += velocity;
    velocity.y -= toss.gravity;
    if (Rect::around(place, kFuseBox).intersects(boss.box())) return true;
    if (InWall(game.stage.front->GetSolids(), probe, {place.x, place.y - 5, 10, 10})) {
      return Distance(place, boss.position()) < kBlastReach;
    }
  }
  return false;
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
  } else if (!sidestep(*boss) && !keepDistance(*boss)) {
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
    hands_.walk(SideOf(game_, wreck->timers[kDiveTargetX]) * -1);
    return true;
  }
  // Walking toward where it comes from takes him under its path, which is higher there.
  constexpr int kWalkUnder = 30;
  if (const Chopper* shot = FirstShot(game_, kWalkUnder, Slope::kSteep); shot && shot->vx != 0) {
    hands_.walk(shot->vx > 0 ? -1 : 1);
    return true;
  }
  // Away from the boss, unless that is where the wall is.
  constexpr float kRoomToStepAside = 150;
  if (!WouldBeCrushed(game_, boss, 0)) return false;
  const int away = -SideOf(game_, boss.x);
  const int aside = RoomToward(game_.hero, away) > kRoomToStepAside ? away : -away;
  const int way = game_.controls.direction != 0 ? game_.controls.direction : aside;
  const bool turns = WouldBeCrushed(game_, boss, way) && !WouldBeCrushed(game_, boss, -way);
  draw(kGunSlot);
  hands_.walk(turns ? -way : way);
  return true;
}

bool Bot::keepDistance(const MonsterInfomation& boss) {
  constexpr float kSlack = 15;       // Once he has started to retreat he goes a little further.
  constexpr float kTurningStep = 6;  // And he may take a step in to turn and face the boss.
  const HeroMotion& hero = game_.hero;
  const int side = SideOf(game_, boss.x);
  const float gap = Gap(game_, boss);
  const bool pointless =
      IsCharging(boss) || (boss.kind == kCarrierBoss && !boss.hittable) || IsBesideThreat(game_);
  if (pointless || game_.arsenal.ammunition <= 0) return false;
  const bool retreating = game_.controls.direction == -side;
  if (gap >= SafeGap(game_, boss) + (retreating ? kSlack : -kTurningStep)) return false;

  if (RoomToward(hero, -side) > kCornered) {
    // A slow gun is worth turning round for.
    const Arsenal& arsenal = game_.arsenal;
    firing_ = draw(kGunSlot) && arsenal.attackTimer <= 0 && arsenal.gun.interval >= 12 &&
              boss.hittable && GunReaches(game_, boss);
    hands_.walk(firing_ ? side : -side);
    return true;
  }
  if (hero.rightLimit > 0 || gap > 170 || RayHeight(boss) != 0 || hero.jumps > 0) return false;
  leap(2, side);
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
    if (inReach && game_.arsenal.attackTimer <= 0)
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
    const bool shoots =
        GunReaches(game_, *minion) && (PrefersGun(game_) || !BladeReaches(game_, *minion));
    return strike(shoots ? kGunSlot : kBladeSlot, minion->x);
  }
  if (!boss.hittable) {
    const MonsterInfomation* flier =
        Nearest(game_, {hero.viewLeft(), hero.y},
                [](const auto& monster) { return monster.kind == kAircraft; });
    if (!flier) return stand();
    return swatDown(*flier);
  }
  if (GunReaches(game_, boss)) return strike(kGunSlot, boss.x);

  // With the blade he stands as near as is safe, and nearer while the hydra breathes.
  constexpr float kSlack = 10;
  const int side = SideOf(game_, boss.x);
  const bool retreating = game_.controls.direction == -side;
  if (Gap(game_, boss) < NearestForBlade(game_, boss) + (retreating ? kSlack : 0)) {
    return hands_.walk(-side);
  }
  if (BladeReaches(game_, boss) && !IsBreathComing(game_, boss)) {
    if (!HasTimeToSwing(game_, boss)) return hands_.walk(0);
    return strike(kBladeSlot, boss.x);
  }
  // Walking on while he jumps what comes would take him into it sooner than he has risen.
  hands_.walk(hero.jumps > 0 && jumpsWanted_ > 0 ? 0 : side);
}

}  // namespace playtest
