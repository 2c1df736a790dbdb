// The hawk: it flies to and fro, and lets go of a bomb whenever it passes over the hero.
#include "battle/monsters/Behaviour.h"
#include "battle/monsters/MonsterSounds.h"
#include "battle/monsters/Monsters.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

enum Pose { kFly, kDrop };

constexpr int kPassFrames = 50;
constexpr float kOverHero = 15;
constexpr float kPatrolRadius = 200;
constexpr float kEscortLeftTurn = -50;
constexpr float kEscortRightTurn = 1650;
constexpr Size kBombSize{12, 20};
constexpr int kReleaseFrames = 16;

class Bomber : Behaviour {
 public:
  using Behaviour::Behaviour;

  void Run() {
    if (dx() < kOverHero && me.attackCycle == kReady) {
      DropBomb();
    } else if (me.attackCycle >= kReady) {
      Fly();
    }
  }

 private:
  void DropBomb() {
    // Its cry over the drop does not cut short its last one.
    me.soundId = GameApp::AudioPlayEffect(SoundsOf(me.kind).attack);
    Launch(Thrower::kBomb, Sprite::create("Animation/grenade/dan1.png", me.position()), kBombSize,
           me.stats().damage, kReleaseFrames);
    me.action = kDrop;
    me.attackCycle = kBlowStarts;
    Play(kDrop, kPassFrames, Loop::kOnce);
  }

  void Fly() {
    const bool turns = game.level.isEscort() ? me.x < kEscortLeftTurn || me.x > kEscortRightTurn
                                             : std::abs(me.x - me.homeX) > kPatrolRadius;
    if (turns) me.facing = -me.facing;
    me.x += me.facing * me.stats().speed;
    if (me.action <= kFly) return;
    me.action = kFly;
    Play(kFly, kPassFrames, Loop::kForever);
  }
};

}  // namespace

void RunBomber(CGameControler& game, MonsterInfomation& monster) { Bomber(game, monster).Run(); }
