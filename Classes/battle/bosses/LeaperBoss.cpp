// The third boss. It throws and raises eruptions, and only then can it be hurt. Once it has taken
// enough it leaps off the screen, comes back in another shape and slams down on the hero twice.
#include "battle/bosses/Bosses.h"
#include "battle/monsters/Behaviour.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

enum Pose {
  kSlamIdle,
  kSlamCrouch,
  kSlamRise,
  kSlamLand,
  kIdle,
  kThrow,
  kStartCasting,
  kCast,
  kFly = 10,
  kSlamTakeOff,
  kTakeOff,
};

// Both enums are stored in mode_ and their values overlap: 0 is either kThrowing or kSlamming.
// me.burrowed tells which of them applies.
enum GroundMode { kThrowing, kErupting, kLeaping };
enum SlamMode { kSlamming, kReturning };

// The step timer: above 0 it rests, at 0 it chooses a move, below 0 the move runs.
constexpr int kAtOnce = 1;
constexpr int kRestAfterSlam = 50;
constexpr int kRestFrames = 100;
constexpr int kLongRest = 200;
constexpr int kWindUpEnds = -20;
constexpr int kThrowEnds = -70;
constexpr int kOverHero = -70;
constexpr int kLeavesGround = -25;
constexpr int kTopOfLeap = -99;
constexpr int kComesDown = -101;
constexpr int kFramesBetweenEruptions = 40;

constexpr int kDamageBeforeLeap = 5000;
constexpr int kSlamCount = 2;
constexpr int kPassFrames = 30;
constexpr float kFlightSpeed = 10;
constexpr float kLeapHeight = 480;
constexpr float kSlamHeight = 600;
constexpr float kBracesAt = 100;
constexpr float kSlamReach = 100;

constexpr Strip kBall{"Animation/boss3skill1/", 4, {102, 91}};
constexpr Strip kEruption{"Animation/boss3skill2/", 13, {150, 161}};

int DrawAttackCount() { return 3 + RandomBelow(3); }

class LeaperBoss : Behaviour {
 public:
  using Behaviour::Behaviour;

  void SetUp() {
    // Descend clamps to this height and then compares for equality, so every later landing is at
    // exactly this whole number.
    groundY_ = static_cast<int>(me.y);
    me.hittable = false;
    StartGroundCycle();
  }

  void Provoke(int damage) { damageBudget_ -= damage; }

  void Run() {
    FaceHero();
    const int frame = --stepTimer_;
    if (frame > 0) return;
    // burrowed serves as the mark of the second shape: 0 while it throws and erupts, 1 while it
    // slams.
    if (me.burrowed) return frame == 0 ? ChooseSlamMove() : RunSlamMove(frame);
    frame == 0 ? ChooseGroundMove() : RunGroundMove(frame);
  }

 private:
  void Show(Pose pose) { Play(pose, kPassFrames); }
  void Hold(Pose pose) { Play(pose, kPassFrames, Loop::kForever); }

  void StartGroundCycle() {
    me.burrowed = 0;
    damageBudget_ = kDamageBeforeLeap;
    stepTimer_ = kLongRest;
    mode_ = kThrowing;
    attacksLeft_ = DrawAttackCount();
  }

  // A round goes from three to five throws to a rest, then eruptions, another rest, and throws
  // again. The leap is considered only here, so a move in progress is finished first, however much
  // damage it has taken.
  void ChooseGroundMove() {
    // Exactly 5000 damage leaves 0, which is not yet enough.
    if (damageBudget_ < 0) {
      mode_ = kLeaping;
      me.hittable = false;
      Show(kTakeOff);
    } else if (mode_ == kErupting) {
      stepTimer_ = kAtOnce;
      mode_ = kThrowing;
      attacksLeft_ = DrawAttackCount();
    } else if (attacksLeft_ < 1) {
      mode_ = kErupting;
      me.hittable = true;
      Show(kStartCasting);
    } else {
      --attacksLeft_;
      me.hittable = true;
      Show(kThrow);
    }
  }

  void RunGroundMove(int frame) {
    if (mode_ == kThrowing) return Throw(frame);
    if (mode_ == kErupting) return RaiseEruptions(frame);
    if (!Leap(frame, kSlamIdle)) return;
    me.burrowed = 1;
    stepTimer_ = kRestFrames;
    attacksLeft_ = kSlamCount;
  }

  void Rest() {
    stepTimer_ = kRestFrames;
    me.hittable = false;
    Hold(kIdle);
  }

  void Throw(int frame) {
    if (frame == kWindUpEnds) {
      Launch(Thrower::kLeaperBall, PlayAndHold(kBall, Ahead({40, 146})), {40, 40},
             me.stats().damage, 5);
    }
    if (frame != kThrowEnds) return;
    stepTimer_ = kAtOnce;
    if (attacksLeft_ == 0) Rest();
  }

  void RaiseEruptions(int frame) {
    if (frame == kWindUpEnds) {
      // The throws have left this at 0. It must be drawn before the last test below is reached, or
      // the eruptions would end before they began.
      attacksLeft_ = DrawAttackCount();
      Hold(kCast);
    }
    if (frame >= kWindUpEnds) return;
    // Frame -20 has already returned, so the first eruption rises at -60 and others follow at
    // -100, -140 and so on, each at the hero's x at that moment.
    if (attacksLeft_ >= 1 && (frame - kWindUpEnds) % kFramesBetweenEruptions == 0) {
      --attacksLeft_;
      Launch(Thrower::kEruption, PlayOnce(kEruption, Vec2(hero.x, groundY_), {0.5f, 0.2f}),
             {90, 100}, me.stats().damage)
          .exploding = true;
    }
    // It lowers its arms as the last one rises.
    if (attacksLeft_ == 0) Rest();
  }

  // It changes its shape out of sight, at the top. True once it has landed.
  bool Leap(int frame, Pose newShape) {
    if (frame == kLeavesGround) Hold(kFly);
    // It climbs 10 a frame from -26, so 480 takes 48 steps, to about frame -73, and it hangs there
    // until -101. The test for kTopOfLeap gives it the new shape even if it has not reached the
    // full height by then.
    if (Between(frame, kTopOfLeap, kLeavesGround - 1) && me.y < groundY_ + kLeapHeight) {
      me.y += kFlightSpeed;
      if (me.y >= groundY_ + kLeapHeight || frame == kTopOfLeap) Hold(newShape);
    }
    // Descend moves the boss, so the frame has to be tested first; the other way round it would
    // sink while it should still be rising.
    return frame <= kComesDown && Descend();
  }

  bool Descend() {
    me.y = std::max<float>(me.y - kFlightSpeed, groundY_);
    return me.y == groundY_;
  }

  void ChooseSlamMove() {
    if (attacksLeft_ < 1) {
      mode_ = kReturning;
      Show(kSlamTakeOff);
    } else {
      --attacksLeft_;
      mode_ = kSlamming;
      Show(kSlamCrouch);
    }
  }

  void RunSlamMove(int frame) {
    if (mode_ == kReturning) {
      if (Leap(frame, kIdle)) StartGroundCycle();
    } else if (frame == kWindUpEnds) {
      me.y += kFlightSpeed;
      hasHit_ = false;
      Hold(kSlamRise);
    } else if (frame < kOverHero) {
      SlamDown();
    } else if (frame == kOverHero) {
      // It has gained 10 on each of the 50 frames from -20 to -69 and is 500 up. The hero's x is
      // taken just once, so he can step aside during the 50 frames of the fall.
      me.x = hero.x;
    } else if (frame < kWindUpEnds && me.y < groundY_ + kSlamHeight) {
      me.y += kFlightSpeed;
    }
  }

  void SlamDown() {
    // The height is read before the fall so that the landing pose starts once, on the step that
    // crosses 100 above the ground.
    const bool wasHigh = me.y >= groundY_ + kBracesAt;
    if (Descend()) stepTimer_ = kRestAfterSlam;
    if (wasHigh && me.y < groundY_ + kBracesAt) Show(kSlamLand);
    if (!hasHit_ && HeroWithin(kSlamReach, (me.height + kHeroHeight) / 2)) {
      hasHit_ = true;
      game.BeAttack(me.stats().damage);
    }
  }

  int& damageBudget_ = me.timers[0];
  int& stepTimer_ = me.timers[1];
  int& mode_ = me.timers[2];
  // Throws, eruptions and slams share this counter, as only one kind is under way at a time.
  int& attacksLeft_ = me.timers[3];
  int& groundY_ = me.timers[5];
  bool& hasHit_ = me.buried;
};

}  // namespace

void SetUpLeaperBoss(CGameControler& game, MonsterInfomation& boss) {
  LeaperBoss(game, boss).SetUp();
}

void RunLeaperBoss(CGameControler& game, MonsterInfomation& boss) { LeaperBoss(game, boss).Run(); }

void ProvokeLeaperBoss(CGameControler& game, MonsterInfomation& boss, int damage) {
  LeaperBoss(game, boss).Provoke(damage);
}
