// The fourth boss. It walks, strikes, fires volleys and sweeps the whole arena, high or low. Badly
// damaged it can only stand, strike and fire.
#include "battle/bosses/Bosses.h"
#include "battle/monsters/Behaviour.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

enum Pose {
  kIdle,
  kWalk,
  kStrike,
  kHighSweep,
  kLowSweep,
  kFire,
  kWreckedIdle = 8,
  kWreckedFire,
  kWreckedStrike,
};

constexpr int kWreckedAt = 15000;
constexpr int kPassFrames = 30;
constexpr int kStandsAtFirst = 100;
constexpr float kCloseEnough = 50;

// Each timer rests above 0, and runs its attack from 0 down.
constexpr int kFramesBetweenSweeps = 400;
constexpr int kSweepArrives = -36;
constexpr int kSweepPasses = -44;
constexpr int kSweepEnds = -80;
constexpr int kSweepDamage = 50;
constexpr int kHighSweepY = 100;
constexpr int kLowSweepY = 40;
constexpr float kSweepHalfHeight = 80;
constexpr int kSweepArmed = -1;

constexpr int kFirstVolley = 270;
constexpr int kFramesBetweenVolleys = 250;
constexpr int kBulletsLeave = -10;
constexpr int kVolleyEnds = -30;

constexpr int kFirstStrike = 100;
constexpr int kFramesBetweenStrikes = 200;
constexpr int kStrikeLands = -20;
constexpr int kStrikeEnds = -40;
constexpr float kStrikeReach = 140;
constexpr int kStrikeDamage = 30;

// Volley unpacks this by position, so the order of the two members matters.
struct Guns {
  Vec2 muzzles[2];
  Vec2 velocity;
};
constexpr Guns kSoundGuns{{{129, 113}, {148, 124}}, {7.3f, -2.3f}};
constexpr Guns kWreckedGuns{{{138, 90}, {107, 80}}, {8, 0}};

class SweeperBoss : Behaviour {
 public:
  using Behaviour::Behaviour;

  void SetUp() {
    sweepTimer_ = kFramesBetweenSweeps;
    volleyTimer_ = kFirstVolley;
    walkDelay_ = kStandsAtFirst;
    strikeTimer_ = kFirstStrike;
  }

  void Run() {
    FaceHero();
    if (sweepTimer_ <= 0) return Sweep();
    if (volleyTimer_ <= 0) return Volley();

    // A wreck stops counting towards the next sweep. A sweep already at 0 or below still runs to
    // its end, because the test above comes first.
    if (!wrecked_) {
      --sweepTimer_;
      CountDown(walkDelay_);
    }
    --volleyTimer_;
    // A sweep or a volley returns before this line, so either can break into a strike, which later
    // goes on from the same count.
    Strike();
    if (strikeTimer_ >= 0) Walk();
  }

 private:
  void Sweep() {
    if (sweepTimer_ == 0) {
      const bool high = RandomBelow(2) == 0;
      sweepMark_ = kSweepArmed;
      sweepY_ = high ? kHighSweepY : kLowSweepY;
      Start(high ? kHighSweep : kLowSweep, 2 * kPassFrames);
    } else if (Between(sweepTimer_, kSweepPasses, kSweepArrives)) {
      // With both on one level, the low sweep (40) hits and the high one (100) misses. A hero 60
      // higher is hit by either, and from 120 up the low one misses him. Distance along the ground
      // does not count.
      if (sweepMark_ == kSweepArmed && std::abs(me.y + sweepY_ - hero.y) < kSweepHalfHeight) {
        sweepMark_ = 0;
        game.BeAttack(kSweepDamage);
      }
    } else if (sweepTimer_ < kSweepEnds) {
      // The shared slot must be 0 again for Volley, which draws a new run only from 0; a leftover
      // -1 would just count further down.
      sweepMark_ = 0;
      sweepTimer_ = kFramesBetweenSweeps;
    }
    --sweepTimer_;
  }

  void Volley() {
    if (volleyTimer_ == 0) {
      // The number drawn counts the volleys still to follow this one: a draw of 2 gives three
      // volleys, a draw of 4 gives five.
      volleysLeft_ = volleysLeft_ == 0 ? 2 + RandomBelow(3) : volleysLeft_ - 1;
      Start(wrecked_ ? kWreckedFire : kFire, kPassFrames);
    } else if (volleyTimer_ == kBulletsLeave) {
      const auto& [muzzles, velocity] = wrecked_ ? kWreckedGuns : kSoundGuns;
      for (const Vec2 muzzle : muzzles) {
        Shoot("bullet/10/1.png", Ahead(muzzle), {me.facing * velocity.x, velocity.y});
      }
    } else if (volleyTimer_ == kVolleyEnds) {
      // The decrement below turns 1 into 0, so the next volley starts on the very next frame.
      volleyTimer_ = volleysLeft_ == 0 ? kFramesBetweenVolleys : 1;
    }
    --volleyTimer_;
  }

  void Strike() {
    // The timer holds at 0 until the hero is within reach, and the branch below then sends it to
    // -1.
    if (strikeTimer_ != 0) --strikeTimer_;
    const bool inReach = dx() < kStrikeReach;
    if (strikeTimer_ == 0 && inReach) {
      strikeTimer_ = -1;
      Start(wrecked_ ? kWreckedStrike : kStrike, kPassFrames);
    } else if (strikeTimer_ == kStrikeLands && inReach) {
      game.BeAttack(kStrikeDamage);
    } else if (strikeTimer_ < kStrikeEnds) {
      strikeTimer_ = kFramesBetweenStrikes;
    }
  }

  void Walk() {
    if (wrecked_ || walkDelay_ > 0) return Keep(wrecked_ ? kWreckedIdle : kIdle, kPassFrames);
    if (dx() > kCloseEnough) me.x += me.facing * me.stats().speed;
    Keep(kWalk, kPassFrames);
  }

  // This is worked out when the object is built, once per call, so the answer cannot change in the
  // middle of a frame.
  const bool wrecked_ = me.hp <= kWreckedAt;
  int& sweepTimer_ = me.timers[0];
  int& volleyTimer_ = me.timers[1];
  int& walkDelay_ = me.timers[2];
  int& strikeTimer_ = me.timers[3];
  int& sweepY_ = me.timers[4];
  // A sweep never falls inside a run of volleys, so the two share a slot.
  int& volleysLeft_ = me.timers[5];
  int& sweepMark_ = me.timers[5];
};

}  // namespace

void SetUpSweeperBoss(CGameControler& game, MonsterInfomation& boss) {
  SweeperBoss(game, boss).SetUp();
}

void RunSweeperBoss(CGameControler& game, MonsterInfomation& boss) {
  SweeperBoss(game, boss).Run();
}
