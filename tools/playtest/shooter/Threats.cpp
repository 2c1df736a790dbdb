// What a boss, or what it sends, or a walker, is about to do to the hero, read from its timers and
// its shots.

#include "tools/playtest/shooter/Threats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <vector>

#include "battle/map/Collision.h"
#include "tools/playtest/shooter/Aim.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float kEarlyJump = 9;  // A second jump at this speed tops out at the aircraft's height.
// The leaper's modes on the ground, and its step timer's frames: its moves run from 0 down, and
// its eruptions rise 40 frames apart once its wind-up ends.
constexpr int kThrowing = 0;
constexpr int kErupting = 1;
constexpr int kWindUpEnds = -20;
// Frames from an eruption's start in which it strikes.
constexpr int kEruptionStrikes = 36;
constexpr int kEruptionEnds = 52;
constexpr int kBetweenEruptions = 40;

// The leaper's ball too comes down steeply on a hero who stands near under it: a jump would take
// him up into it.
bool IsSteep(const Chopper& shot) {
  constexpr float kSteepness = 0.6f;
  const bool straight =
      shot.thrower == Thrower::kBossBullet || shot.thrower == Thrower::kLeaperBall;
  return straight && shot.vy < -kSteepness * std::abs(shot.vx);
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

struct Bullet {
  Vec2 from;
  Vec2 velocity;
  int firedIn;  // Frames from now.
};

// After it heals, its two turrets fire two bullets a second each for 1,000 frames, from high in
// the corners of the arena and slowly down across it: those in flight, and those that they fire
// within so many frames.
std::vector<Bullet> TurretBullets(const CGameControler& game, const MonsterInfomation& boss,
                                  int within) {
  struct Turret {
    float muzzleX;  // From the boss's home.
    float vx;
  };
  constexpr Turret kTurrets[] = {{-42, -7.8f}, {-658, 7.8f}};
  constexpr float kMuzzleY = 255;
  constexpr float kBulletVy = -2.3f;
  constexpr int kRound = 100;
  constexpr int kShotsAt[] = {85, 80};
  std::vector<Bullet> bullets;
  for (const Chopper& shot : game.foes.projectiles) {
    if (shot.thrower == Thrower::kBossBullet && shot.armed) {
      bullets.push_back({shot.position(), {shot.vx, shot.vy}, 0});
    }
  }
  const int turretTimer = boss.timers[5];
  for (int ahead = 0; ahead < std::min(turretTimer - 1, within); ++ahead) {
    const int inRound = (turretTimer - ahead) % kRound;
    if (std::ranges::find(kShotsAt, inRound) == std::end(kShotsAt)) continue;
    for (const Turret& turret : kTurrets) {
      bullets.push_back(
          {{boss.homeX + turret.muzzleX, boss.y + kMuzzleY}, {turret.vx, kBulletVy}, ahead});
    }
  }
  return bullets;
}

// The turrets' bullets pass over a hero who stands between them, but not over one who jumps: the
// double jump over a sweep of the laser is worth making only where none of them meets it.
bool TurretShotMeetsJump(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr float kBulletSize = 10;
  constexpr float kMargin = 4;
  constexpr float kJumpSpeed = 14;
  constexpr int kMostFrames = 90;
  const std::vector<Bullet> bullets = TurretBullets(game, boss, kMostFrames);
  const HeroMotion& hero = game.hero;
  Rect box = hero.box();
  box.x -= kMargin;
  box.width += 2 * kMargin;
  float vy = kJumpSpeed;
  bool secondJumpMade = false;
  for (int ahead = 1; ahead <= kMostFrames; ++ahead) {
    box.y += vy;
    if (box.y <= hero.y) return false;
    vy -= kGravity;
    if (!secondJumpMade && vy <= NextJumpAt(boss)) {
      vy = kJumpSpeed;
      secondJumpMade = true;
    }
    for (const Bullet& bullet : bullets) {
      if (bullet.firedIn >= ahead) continue;
      const Vec2 then = bullet.from + bullet.velocity * static_cast<float>(ahead - bullet.firedIn);
      if (box.intersects({then.x - kBulletSize / 2, then.y, kBulletSize, kBulletSize})) return true;
    }
  }
  return false;
}

// Jumps begun at these frames of its attacks carry him over the slam, which reaches 150 up, and
// the blow, which reaches 100 up, for as long as they strike.
int LaserBossJumps(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kSlamBegun = -1;
  constexpr float kSlamReach = 250;
  constexpr int kBlowLifts = -17;
  constexpr float kBlowReach = 140;
  if (IsLaserDue(boss)) return TurretShotMeetsJump(game, boss) ? 0 : 2;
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

// Once worn down the sweeper fires flat at head height from close before it: a hero near
// enough to be in the way has no time to see those bullets come, only the volley.
int FramesUntilVolley(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kBulletsLeave = -10;
  constexpr float kFrontMuzzle = 138;
  constexpr float kReach = kFrontMuzzle + kHeroHalfWidth + 5;
  constexpr float kBulletSpeed = 8;
  const int timer = boss.timers[1];
  if (!IsWornDownSweeper(boss) || timer < kBulletsLeave || IsUnderSweeperGuns(game, boss)) return 0;
  const int untilFired = timer - kBulletsLeave + 1;
  return untilFired + static_cast<int>(std::max(0.0f, Gap(game, boss) - kReach) / kBulletSpeed);
}

}  // namespace

bool IsWornDownSweeper(const MonsterInfomation& boss) {
  return boss.kind == kSweeperBoss && boss.hp <= kSweeperWornDown;
}

bool IsUnderSweeperGuns(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr float kRearMuzzle = 107;
  constexpr float kBulletHalfWidth = 5;
  return Gap(game, boss) + kHeroHalfWidth < kRearMuzzle - kBulletHalfWidth;
}

bool IsCharging(const MonsterInfomation& boss) {
  return boss.kind == kChargerBoss && boss.timers[0] < 0 && !boss.staggerable;
}

int RayHeight(const MonsterInfomation& boss) {
  constexpr int kSweepEnds = -46;  // Frames into the sweeper's ray.
  const bool sweeping =
      boss.kind == kSweeperBoss && boss.timers[0] < 0 && boss.timers[0] > kSweepEnds;
  return sweeping ? boss.timers[4] : 0;
}

const Chopper* FirstShot(const CGameControler& game, int within, Slope slope, float above,
                         int* frames) {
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

namespace {

// Frames until a shot strikes him as he walks on that way; 0 when none does within that many.
int FramesUntilShotWalking(const CGameControler& game, int within, int direction) {
  constexpr float kViewInset = 20;
  const HeroMotion& hero = game.hero;
  const float speed = hero.walkSpeed() / (hero.slowed > 0 ? 3 : 1);
  const float leftmost = hero.viewLeft() + kViewInset;
  const float rightmost =
      hero.rightLimit > 0 ? hero.rightLimit : hero.viewLeft() + kScreenWidth - kViewInset;
  for (int ahead = 1; ahead <= within; ++ahead) {
    Rect box = hero.box();
    box.x = std::clamp(hero.x + direction * speed * ahead, leftmost, rightmost) - kHeroHalfWidth;
    for (const Chopper& shot : game.foes.projectiles) {
      if (shot.thrower != Thrower::kBossBullet || !shot.armed) continue;
      const Vec2 then = shot.position() + Vec2{shot.vx, shot.vy} * ahead;
      if (box.intersects({then.x - shot.width / 2, then.y, shot.width, shot.height})) return ahead;
    }
  }
  return 0;
}

}  // namespace

int WayOutOfShots(const CGameControler& game, int within) {
  int soonest = FramesUntilShotWalking(game, within, 0);
  if (soonest == 0) return 0;
  // Toward the middle of the field first, where the next one finds him with room either way.
  const HeroMotion& hero = game.hero;
  const float right = hero.rightLimit > 0 ? hero.rightLimit : hero.viewLeft() + kScreenWidth;
  const int inward = right - hero.x > hero.screenX ? 1 : -1;
  int best = 0;
  for (const int way : {inward, -inward}) {
    const int frames = FramesUntilShotWalking(game, within, way);
    if (frames == 0) return way;
    if (frames > soonest) {
      soonest = frames;
      best = way;
    }
  }
  return best;
}

int FramesUntilShot(const CGameControler& game, int within, Slope slope, float above) {
  int frames = 0;
  FirstShot(game, within, slope, above, &frames);
  return frames;
}

// The giant's blow lands 12 frames after it begins, as far as 180 in front of it, but not on a
// hero more than 44 up.
bool IsGiantSwinging(const CGameControler& game, int lastToJump) {
  constexpr float kBlowReach = 190;
  constexpr float kSpared = 60;
  return Nearest(game, game.hero.position(), [&](const MonsterInfomation& monster) {
    return monster.kind == kHeavyWalker && Gap(game, monster) < kBlowReach &&
           game.hero.y - monster.y < kSpared && monster.attackCycle < 0 &&
           monster.attackCycle >= lastToJump;
  });
}

// The charger winds up a punch at a hero it touches once it is ready, and it lands 30 frames
// later on him if he is still in its touch. Stepping out while its charge is due sets it charging
// at him from right there, which is worse.
namespace {

constexpr int kPunchLands = -30;
constexpr float kOutOfTouch = 2 * kHeroHalfWidth + 4;

bool Touches(const CGameControler& game, const MonsterInfomation& boss) {
  return boss.kind == kChargerBoss && Gap(game, boss) < kOutOfTouch;
}

// 0 when none comes that he could step out of.
int FramesUntilPunch(const CGameControler& game, const MonsterInfomation& boss) {
  const bool due = boss.attackCycle > kPunchLands && boss.timers[0] > 0;
  return Touches(game, boss) && due ? boss.attackCycle - kPunchLands : 0;
}

}  // namespace

bool IsSweeperFistNear(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr float kFistReach = 140;
  constexpr float kStepToSpare = 8;
  return boss.kind == kSweeperBoss && Gap(game, boss) < kFistReach + kStepToSpare;
}

bool IsPunchComing(const CGameControler& game, const MonsterInfomation& boss) {
  // The sweeper stands still while it winds up, and a step back out of its reach is enough.
  if (boss.kind == kSweeperBoss) {
    constexpr int kWindUp = 20;
    const bool windingUp = boss.timers[3] < 0 && FramesUntilSweeperStrike(boss) < kWindUp;
    return windingUp && IsSweeperFistNear(game, boss);
  }
  return boss.attackCycle < 0 && FramesUntilPunch(game, boss) > 0;
}

bool IsPunchToJump(const CGameControler& game, const MonsterInfomation& boss, int within) {
  const int lands = boss.attackCycle - kPunchLands;
  return Touches(game, boss) && boss.timers[0] <= 0 && boss.attackCycle < 0 && lands > 0 &&
         lands <= within;
}

// Its strike timer rests above 0 and counts down; from 0 it winds up as soon as anyone is in reach,
// and the blow lands 20 frames later. After the blow it waits 20 frames more, then rests again.
int FramesUntilSweeperStrike(const MonsterInfomation& boss) {
  constexpr int kLands = -20;
  constexpr int kEnds = -40;
  constexpr int kRest = 200;
  const int timer = boss.timers[3];
  if (timer > kLands) return timer - kLands;
  return timer - kEnds + kRest - kLands;
}

bool IsSweeperFistReady(const MonsterInfomation& boss) {
  return boss.kind == kSweeperBoss && boss.timers[3] == 0;
}

bool HasTimeToSwing(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kLead = 16;
  const int swing = game.arsenal.blade.interval;
  const int volley = FramesUntilVolley(game, boss);
  const int punch = FramesUntilPunch(game, boss);
  const int fist = IsSweeperFistNear(game, boss) ? FramesUntilSweeperStrike(boss) : 0;
  const auto leavesTime = [&](int frames) { return frames == 0 || frames > swing + kLead; };
  return FramesUntilShot(game, swing + kLead) == 0 && leavesTime(volley) && leavesTime(punch) &&
         leavesTime(fist);
}

// The worn-down sweeper's two flat bullets are cleared by a jump that begins a little before the
// first arrives. The robot whose bullets are spent punches from nearer than he would shoot, where
// each volley of a run comes on the heels of his landing from the last: he jumps it sooner.
bool IsShotComing(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kBulletLead = 16;
  constexpr int kVolleyLead = 12;
  constexpr int kPunchingVolleyLead = 16;
  const bool punching = game.hero.robot && game.arsenal.ammunition <= 0;
  const int volleyLead = punching ? kPunchingVolleyLead : kVolleyLead;
  if (!IsWornDownSweeper(boss)) return FramesUntilShot(game, kBulletLead, Slope::kShallow) > 0;
  // The higher of the two passes just over his head, but not over his jump.
  constexpr float kHigherBullet = 20;
  const int volley = FramesUntilVolley(game, boss);
  if (volley == 0) return FramesUntilShot(game, volleyLead, Slope::kShallow, kHigherBullet) > 0;
  return volley <= volleyLead;
}

int JumpsToDodge(const CGameControler& game, const MonsterInfomation& boss) {
  constexpr int kLowRay = 40;
  constexpr int kBallLead = 14;
  if (const int ray = RayHeight(boss)) return ray == kLowRay && boss.timers[0] < -12 ? 2 : 0;
  const bool shockWave = boss.kind == kCarrierBoss && boss.timers[2] < -14 && boss.timers[2] > -24;
  if (shockWave || IsStompDue(game, boss)) return 1;
  if (boss.kind == kCarrierBoss && IsDiveAboutToAim(game)) return 1;
  // Its turrets' shots are jumped too, but not while the laser runs: it wants every jump.
  const bool laserRuns = boss.kind == kLaserBoss && boss.timers[0] <= 0;
  if (boss.kind == kLaserBoss && (LaserBossJumps(game, boss) > 0 || laserRuns)) {
    return LaserBossJumps(game, boss);
  }
  if (boss.kind == kLeaperBoss) return FramesUntilShot(game, kBallLead) > 0 ? 2 : 0;
  return IsShotComing(game, boss) ? 1 : 0;
}

float NextJumpAt(const MonsterInfomation& boss) {
  constexpr float kAtTheTop = 0;
  constexpr float kAboutToLand = -11;     // Over the laser.
  constexpr float kJustBeforeTheTop = 1;  // Over the slam, which he leaves for as late as can be.
  // The leaper's ball flies flat at about the height of a first jump's top: the second, made while
  // he still rises, has him above it by the time it comes.
  constexpr float kStillRising = 6;
  switch (boss.kind) {
    case kCarrierBoss: return kEarlyJump;
    case kLeaperBoss: return kStillRising;
    case kLaserBoss: return boss.timers[0] <= 0 ? kAboutToLand : kJustBeforeTheTop;
    default: return kAtTheTop;
  }
}

int FramesUntilCrushed(const CGameControler& game, const MonsterInfomation& boss, int direction) {
  constexpr int kLookAhead = 55;
  constexpr float kMargin = 6;
  // Where the view lets him walk, and how a drop and the slamming boss come down.
  constexpr float kViewInset = 20;
  constexpr float kFallPerFrame = 10;
  constexpr float kSlamLandsAbove = 100;
  constexpr float kSlamReach = 100;
  constexpr float kDropBelowFloor = -40;
  const HeroMotion& hero = game.hero;
  const float speed = hero.walkSpeed() / (hero.slowed > 0 ? 3 : 1);
  const float rightmost =
      hero.rightLimit > 0 ? hero.rightLimit : hero.viewLeft() + kScreenWidth - kViewInset;
  const auto isNear = [&](int frames, float x, float reach) {
    const float then = std::min(
        std::max(hero.x + direction * speed * frames, hero.viewLeft() + kViewInset), rightmost);
    return std::abs(then - x) < reach + kMargin;
  };

  for (int frames = 1; frames <= kLookAhead; ++frames) {
    for (const Chopper& shot : game.foes.projectiles) {
      const int age = frames - shot.state;
      const float height = shot.y - kFallPerFrame * frames - boss.homeY;
      const bool strikes =
          (shot.thrower == Thrower::kEruption && age >= kEruptionStrikes && age <= kEruptionEnds) ||
          (shot.thrower == Thrower::kHydraDrop && height < kHeroHeight && height > kDropBelowFloor);
      if (strikes && isNear(frames, shot.x, shot.width / 2 + kHeroHalfWidth)) return frames;
    }
  }
  const bool slamming = boss.kind == kLeaperBoss && boss.burrowed && boss.y > boss.homeY;
  const int landing =
      std::max(1, static_cast<int>((boss.y - boss.homeY - kSlamLandsAbove) / kFallPerFrame));
  return slamming && isNear(landing, boss.x, kSlamReach) ? landing : 0;
}

bool WouldBeCrushed(const CGameControler& game, const MonsterInfomation& boss, int direction) {
  return FramesUntilCrushed(game, boss, direction) > 0;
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
  constexpr float kBeside = 100;
  return std::ranges::any_of(game.foes.projectiles, [&](const Chopper& shot) {
    const bool live = shot.thrower == Thrower::kHydraDrop ||
                      (shot.thrower == Thrower::kEruption && shot.state > -kEruptionEnds);
    return live && std::abs(shot.x - game.hero.x) < kBeside;
  });
}

// While it raises eruptions it throws nothing, and a short blade may come in to cut it; it rests
// after the last with its guard up.
bool IsErupting(const MonsterInfomation& boss) {
  return boss.kind == kLeaperBoss && !boss.burrowed && boss.hittable && boss.timers[2] == kErupting;
}

namespace {

// Frames until the next eruption rises; many when none will.
int FramesUntilEruption(const MonsterInfomation& boss) {
  constexpr int kNone = 1000;
  if (!IsErupting(boss)) return kNone;
  const int frame = boss.timers[1];
  if (frame > kWindUpEnds) return frame - kWindUpEnds + kBetweenEruptions;
  if (boss.timers[3] < 1) return kNone;
  return kBetweenEruptions - (kWindUpEnds - frame) % kBetweenEruptions;
}

}  // namespace

int FramesStillHittable(const MonsterInfomation& boss) {
  constexpr int kLong = 1000;
  if (!boss.hittable) return 0;
  if (boss.kind != kLeaperBoss) return kLong;
  // A throw ends at -70, and the last one, or one after which it has taken enough to leap, ends
  // its guard. It raises at least three eruptions, and lowers its guard with the last.
  constexpr int kThrowEnds = -70;
  constexpr int kFewestEruptions = 3;
  const int frame = boss.timers[1];
  const int left = boss.timers[3];
  if (boss.timers[2] == kThrowing) {
    const bool last = left == 0 || boss.timers[0] < 0;
    return frame - kThrowEnds + (last ? 0 : -kThrowEnds);
  }
  if (boss.timers[2] != kErupting) return 0;
  if (frame > kWindUpEnds) return frame - kWindUpEnds + kFewestEruptions * kBetweenEruptions;
  return FramesUntilEruption(boss) + (left - 1) * kBetweenEruptions;
}

namespace carrier {

// Its timers: its phase (0 fighting, above 0 letting out troops), the stomp and shock-wave timers,
// which run their attacks from 0 down, and what it takes before its next troops.
constexpr int kPhase = 0;
constexpr int kStompTimer = 1;
constexpr int kWaveTimer = 2;
constexpr int kBlowsLeft = 4;
constexpr int kFighting = 0;

}  // namespace carrier

int BlowsBeforeTroops(const MonsterInfomation& boss) { return boss.timers[carrier::kBlowsLeft]; }

bool IsCarrierBusy(const MonsterInfomation& boss) {
  const bool stomps = boss.timers[carrier::kStompTimer] < 0;
  return boss.kind == kCarrierBoss && (stomps || boss.timers[carrier::kWaveTimer] <= 0);
}

bool IsLettingOutTroops(const MonsterInfomation& boss) {
  return boss.kind == kCarrierBoss && boss.timers[carrier::kPhase] > carrier::kFighting;
}

// A crippled aircraft dives at where he stands when its countdown ends, and bursts there, or on
// him.
float DiveTarget(const CGameControler& game, const MonsterInfomation& aircraft) {
  return aircraft.timers[kDiveCountdown] > 0 ? game.hero.x : aircraft.timers[kDiveTargetX];
}

bool IsDivingAt(const CGameControler& game, const MonsterInfomation& aircraft) {
  constexpr int kSoonDives = 20;
  const bool diving = aircraft.kind == kAircraft && aircraft.hp <= kAircraftCrippled &&
                      aircraft.timers[kDiveCountdown] <= kSoonDives;
  return diving && std::abs(DiveTarget(game, aircraft) - game.hero.x) < kWreckReach;
}

// Its dive aims at where he is when its countdown ends, feet and all: with him up in the air then,
// it bursts high above where he comes down.
bool IsDiveAboutToAim(const CGameControler& game) {
  constexpr int kJumpBeforeAim = 12;
  return Nearest(game, game.hero.position(), [](const MonsterInfomation& aircraft) {
    return aircraft.kind == kAircraft && aircraft.hp <= kAircraftCrippled &&
           aircraft.timers[kDiveCountdown] == kJumpBeforeAim;
  });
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

bool IsWalker(const MonsterInfomation& monster) {
  switch (monster.kind) {
    case kShambler:
    case kRunner:
    case kRiser:
    case kRockZombie:
    case kHound:
    case kBruiser:
    case kMauler: return true;
    default: return false;
  }
}

// Its attack cycle rests above 0 and counts down; at 0 it begins a blow on a hero within its
// reach, and counts from -1 down: the blow lands at -12, and after -30 it rests again. It stands
// still while it strikes, and walks up to him while it rests. A stunned walker, or one that has
// yet to appear, does none of this until it may move again.
int FramesUntilBlow(const CGameControler& game, const MonsterInfomation& walker, float x,
                    int within) {
  constexpr float kTouch = kHeroHeight / 2;
  constexpr int kBlowLands = -12;
  const float gap = std::abs(walker.x - x);
  if (!IsWalker(walker) || !walker.isTarget() || std::abs(walker.y - game.hero.y) >= kTouch) {
    return 0;
  }
  const int frozen = walker.appearDelay + walker.stunTimer;
  const int cycle = walker.attackCycle;
  int lands = 0;
  if (cycle < 0) {
    if (cycle < kBlowLands || gap >= kWalkerReach) return 0;
    lands = frozen + cycle - kBlowLands + 1;
  } else {
    const float speed = walker.stats().speed;
    if (gap >= kWalkerReach && speed <= 0) return 0;
    const int arrives = gap < kWalkerReach ? 1 : static_cast<int>((gap - kWalkerReach) / speed) + 2;
    lands = frozen + std::max(cycle + 1, arrives) + kWalkerBlowFrames;
  }
  return lands <= within ? lands : 0;
}

// The cloud's seven pictures show for six frames each, and which one shows tells how long it
// has shown: the earliest of those frames is taken, which is the most that it may still last.
int VentClock(const MapObject& vent) {
  constexpr int kFramesAPicture = 6;
  if (!vent.active || !vent.sprite) return vent.counter;
  const std::string_view picture = vent.sprite->picture();
  const std::size_t name = picture.find_last_of('/') + 1;
  int number = 1;
  std::from_chars(picture.data() + name, picture.data() + picture.size(), number);
  return kVentGathers + 1 + kFramesAPicture * (std::clamp(number, 1, 7) - 1);
}

bool IsInCloudBand(const MapObject& vent, Vec2 feet, float margin) {
  constexpr float kHeight = 270;
  return std::abs(feet.x - vent.x) < kCloudReach + margin &&
         RectInRect(feet.y, kHeroHeight, vent.y, kHeight);
}

bool IsCloudLive(const MapObject& vent, int frames) {
  const int clock = VentClock(vent) + frames;
  // Once it has hurt him, the cloud that shows now hurts no more.
  const bool spent = vent.state && clock < kVentRound;
  return !spent && CloudHurtsAt(clock);
}

}  // namespace playtest
