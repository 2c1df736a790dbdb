// The first boss. He walks at the hero and punches, charges when the hero keeps away, and now and
// then strikes the ground so that rocks fall.
#include <algorithm>

#include "battle/bosses/Bosses.h"
#include "battle/monsters/Behaviour.h"
#include "battle/monsters/MonsterSounds.h"

using namespace engine;

namespace {

enum Pose { kWalk, kGroundBlow, kPunch, kLowerHead, kRun, kButt };

// The charge timer: below 0 he is charging.
constexpr int kFramesBetweenCharges = 200;
constexpr int kLowersHead = -1;
constexpr int kBreaksIntoRun = -20;
constexpr int kPursuitFrom =
    -21;  // The timer is held in this stretch until he has passed the hero.
constexpr int kPursuitTo = -24;
// The value lies inside the pursuit stretch, so the next decrement gives -24 and the test runs
// again: the timer swings between -23 and -24. At -26 it has left the stretch and can run on to
// the end.
constexpr int kStillPursuing = -23;
constexpr int kHasPassed = -26;
constexpr int kChargeEnds = -85;
constexpr float kChargeSpeed = 7;

// The skill timer: below 0 he is striking the ground.
constexpr int kFramesBetweenSkills = 1000;
constexpr int kRaisesFist = -1;
constexpr int kFistLands = -10;
constexpr int kRocksFall = -20;
constexpr int kSkillEnds = -45;

// The attack cycle.
constexpr int kRecovering = -20;
constexpr int kPunchLands = -30;

constexpr int kPassFrames = 30;
constexpr float kOnTopOfHero = 10;
constexpr float kScreenMargin = 50;
constexpr Strip kShockDust{"Animation/boss1skill2/", 6, {220, 181}};

// An object is built anew for each call. Both timers are references into the boss's
// MonsterInfomation, and that is how the state lasts from frame to frame.
class ChargerBoss : Behaviour {
 public:
  using Behaviour::Behaviour;

  void SetUp() {
    chargeTimer_ = kFramesBetweenCharges;
    skillTimer_ = 1;
  }

  void Run() {
    CountDown(chargeTimer_);
    CountDown(skillTimer_);
    // A ground blow that falls due waits for a charge to end. Once begun, it keeps Fight from
    // running, and with it any new charge, until the timer is back at 1000.
    skillTimer_ <= 0 && !Charging() ? StrikeGround() : Fight();

    const float left = hero.viewLeft();
    me.x = std::clamp(me.x, left + kScreenMargin, left + kScreenWidth - kScreenMargin);
  }

 private:
  bool Charging() const { return chargeTimer_ < 0; }

  // The timer drops before the switch, so from 0 the first step is -1. The fist lands on the 10th
  // frame, the rocks are summoned on the 20th, and the 45th ends the blow.
  void StrikeGround() {
    switch (--skillTimer_) {
      case kRaisesFist:
        me.action = kGroundBlow;
        Play(kGroundBlow, kPassFrames, Loop::kOnce);
        break;
      case kFistLands: LandFist(); break;
      case kRocksFall: game.foes.summon = {kRockZombie}; break;
      case kSkillEnds: skillTimer_ = kFramesBetweenSkills; break;
    }
  }

  void LandFist() {
    const float fromFist = me.x - hero.x - me.facing * me.width / 2;
    if (dy() < kHeroHeight && std::abs(fromFist) < 40) game.BeAttack(me.stats().damage);
    game.shake.frames = 40;
    game.playMap()->addChild(PlayOnce(kShockDust, Ahead({me.width / 2, 0}), {0.5f, 0.2f}),
                             z::kMonsters);
  }

  void Fight() {
    // Contact is tested first. At 0 a charge has not begun, so Charging() is false and contact
    // gives a punch; from -1 down the same contact is a ram.
    if (TouchesHero()) return Charging() ? RamHero() : Punch();
    if (chargeTimer_ <= 0) return Charge();

    FaceHero();
    if (me.attackCycle < kReady) return;
    // Charge clears this flag, and it comes back here only when he is ready to walk again.
    me.staggerable = true;
    game.MonsterMove(&me, kWalk, kChase);
  }

  void Punch() {
    FaceHero();
    SlowHero();
    if (me.attackCycle == kReady) {
      Cry(SoundsOf(me.kind).attack);
      me.attackCycle = kBlowStarts;
      me.action = kGroundBlow;  // Anything but the walk, which must start afresh.
      Play(kPunch, 50, Loop::kOnce);
    } else if (me.attackCycle == kPunchLands) {
      // Punch runs only while the two touch, so a hero who has stepped clear by this frame is not
      // hit.
      game.BeAttack(me.stats().damage);
    }
  }

  void Charge() {
    --chargeTimer_;
    me.staggerable = false;
    if (chargeTimer_ == kLowersHead) Play(kLowerHead, kPassFrames, Loop::kOnce);
    if (chargeTimer_ == kBreaksIntoRun) Play(kRun, kPassFrames, Loop::kForever);
    if (dx() > kOnTopOfHero) game.MonsterMoveCommon(&me, kChase, kChargeSpeed);

    if (Between(chargeTimer_, kPursuitTo, kPursuitFrom)) {
      const int heroSide = me.x > hero.x ? -1 : 1;
      chargeTimer_ = heroSide == me.facing ? kStillPursuing : kHasPassed;
    } else if (chargeTimer_ < kChargeEnds) {
      EndCharge();
      Play(kWalk, kPassFrames);
    }
  }

  // Both ends of a charge come here, the ram and the overrun. Once the hero is passed the timer
  // goes from -26 to -86, 60 steps, and the charge ends without a blow.
  void EndCharge() {
    chargeTimer_ = kFramesBetweenCharges;
    me.attackCycle = kRecovering;
    me.action = kButt;
  }

  void RamHero() {
    SlowHero();
    // This puts the timer above 0, so the ram strikes once: on the next frame contact counts as a
    // punch.
    EndCharge();
    Play(kButt, kPassFrames, Loop::kOnce);
    game.BeAttack(me.stats().damage);

    hero.knockBack = 50;
    hero.facing = me.x > hero.x ? 1 : -1;
    hero.vy = 4;
    game.display()->RunAction(
        game.arsenal.gunInHand() ? hero_action::kDie : hero_action::kDieWithBlade, kPassFrames);
  }

  int& chargeTimer_ = me.timers[0];
  int& skillTimer_ = me.timers[2];
};

}  // namespace

void SetUpChargerBoss(CGameControler& game, MonsterInfomation& boss) {
  ChargerBoss(game, boss).SetUp();
}

void RunChargerBoss(CGameControler& game, MonsterInfomation& boss) {
  ChargerBoss(game, boss).Run();
}
