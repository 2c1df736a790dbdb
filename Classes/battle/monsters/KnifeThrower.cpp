// The cook: he stands his ground, lobs cleavers from afar and hacks at whoever comes close.
#include "battle/monsters/Behaviour.h"
#include "battle/monsters/MonsterSounds.h"
#include "battle/monsters/Monsters.h"

using namespace engine;

namespace {

enum Pose { kThrow = 1, kHack = 2 };

constexpr int kAttackFrames = 50;
constexpr float kThrowReachY = 300;
constexpr Size kKnifeSize{40, 5};
constexpr int kWindUpFrames = 14;

class KnifeThrower : Behaviour {
 public:
  using Behaviour::Behaviour;

  void Run() {
    FaceHero();
    if (game.level.isTutorial() || dx() >= me.stats().sight) return;
    // Closeness is tested first, so a hero within reach is hacked at and never thrown at, even
    // while the cycle is resting.
    if (dx() <= reach_ && dy() <= kHeroHeight / 2) {
      Hack();
    } else if (me.attackCycle == kReady && dy() < kThrowReachY) {
      Throw();
    }
  }

 private:
  // Both attacks start here and share `attackCycle`, so neither can begin until the other's blow
  // and rest have been counted back to ready.
  void StartAttack(Pose pose) {
    me.attackCycle = kBlowStarts;
    Play(pose, kAttackFrames, Loop::kOnce);
  }

  void Hack() {
    SlowHero();
    // The first frame only cries and starts the swing. The damage waits for kBlowLands, so a hero
    // who has left by then is spared.
    if (me.attackCycle == kReady) {
      Cry(SoundsOf(me.kind).attack);
      StartAttack(kHack);
    } else if (me.attackCycle == kBlowLands && HeroWithin(reach_, kHeroHeight / 2)) {
      game.BeAttack(me.stats().damage);
    }
  }

  void Throw() {
    StartAttack(kThrow);
    Launch(Thrower::kKnife, Sprite::create("caidao.png", Ahead({-me.width, kKnifeLift})),
           kKnifeSize, me.stats().damage, kWindUpFrames);
  }

  // Measured from his middle: a width of 40 gives 20 + 40 = 60.
  const float reach_ = me.width / 2 + 40;
};

}  // namespace

void RunKnifeThrower(CGameControler& game, MonsterInfomation& monster) {
  KnifeThrower(game, monster).Run();
}
