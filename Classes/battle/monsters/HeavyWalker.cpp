// The giant: slow and tough, with a blow that reaches far.
#include "battle/monsters/Behaviour.h"
#include "battle/monsters/MonsterSounds.h"
#include "battle/monsters/Monsters.h"

namespace {

enum Pose { kWalk = 0, kAttack = 2 };

constexpr float kCloseEnough = 70;
constexpr float kStrikesWithin = 180;
constexpr float kSameLevel = 20;

class HeavyWalker : Behaviour {
 public:
  using Behaviour::Behaviour;

  void Run() {
    FaceHero();
    const bool closingIn = dx() > kCloseEnough;
    // Once homing is set, he patrols even with the hero in sight, until both are less than
    // kSameLevel apart in height.
    if (me.homing != 0 || dx() >= me.stats().sight) {
      game.MonsterMove(&me, kWalk, kPatrol);
      if (dy() < kSameLevel) me.homing = 0;
    } else if (me.attackCycle > kReady && closingIn) {
      game.MonsterMove(&me, kWalk, kChase);
    } else if (HeroWithin(kStrikesWithin, kHeroHeight)) {
      // Also reached in the middle of a blow, when attackCycle is negative; Attack needs these
      // calls to find the frame in which it lands.
      Attack();
    } else if (me.attackCycle == kReady && closingIn) {
      game.MonsterMove(&me, kWalk, kChase);
    }
  }

 private:
  void Attack() {
    SlowHero();
    if (me.attackCycle == kReady) {
      Cry(SoundsOf(me.kind).attack);
      me.action = kAttack;
      me.attackCycle = kBlowStarts;
      Play(kAttack, 50, engine::Loop::kOnce);
    } else if (me.attackCycle == kBlowLands && dy() < kHeroHeight / 2) {
      game.BeAttack(me.stats().damage);
    }
  }
};

}  // namespace

void RunHeavyWalker(CGameControler& game, MonsterInfomation& monster) {
  HeavyWalker(game, monster).Run();
}
