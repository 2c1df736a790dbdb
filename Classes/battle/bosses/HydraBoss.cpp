// The second boss: a rooted body with three heads. They take turns to bite, spit and breathe, and
// they die one by one, from the back to the front.
#include "battle/bosses/Bosses.h"
#include "battle/monsters/Behaviour.h"
#include "core/GameApp.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

enum HeadPose { kIdle, kBite, kInhale, kExhale, kSpit, kDie = 6 };

// While a head acts, the timers of all the others stand still.
enum State {
  kResting,
  kActing,
  kSpent,  // A breath has caught the hero, or the attack is a spit in place of a bite.
};

// Each head's attack timer, and its breath timer. At 0 the action starts.
constexpr int kAttackLands = -18;
constexpr int kAttackEnds = -40;
constexpr int kBreathComes = -20;
constexpr int kBreathEnds = -80;
constexpr int kNeverAgain = 1000;

constexpr int kIdleFrames = 60;
constexpr int kAttackFrames = 30;
constexpr float kBiteReach = 150;
constexpr int kBiteDamage = 15;
constexpr int kDropDamage = 20;
constexpr float kDropHeight = 500;
constexpr float kBreathNearEdge = 140;
constexpr float kBreathFarEdge = 410;
constexpr int kSlowedFrames = 450;
constexpr int kCagedFrames = 250;
constexpr int kBarSpanPercent = 95;
constexpr Strip kDrop{"Animation/boss2skill1/a", 4, {68, 61}};

// The wait before an action, in frames: first for the opening one, then least plus a draw below
// spread. {100, 70, 30} gives 100, and after that 70 to 99.
struct Rest {
  int first;
  int least;
  int spread;

  int next() const { return least + RandomBelow(spread); }
};

enum class Breath { kSlows, kCages, kHarmless };

struct Head {
  std::string_view armature;
  Vec2 neck;
  Rest attackRest;
  Rest breathRest;
  Breath breath;
  Strip cloud;
  Vec2 cloudOffset;
  Vec2 cloudAnchor;
  Vec2 cloudScale;
};

constexpr int kHeadCount = MonsterInfomation::kPartCount;

// clang-format off
constexpr Head kHeads[kHeadCount] = {
    {"jsboss2_du",  {-53, 62}, {100, 70, 30}, {510, 300, 50}, Breath::kSlows,
     {"Animation/boss2skill1/1/", 7, {500, 249}}, {-470, 53}, {0.06f, 0.21f}, {1, 1.5f}},
    {"jsboss2_zhu", {-10, 66}, {110, 70, 50}, {500, 350, 50}, Breath::kCages,
     {"Animation/boss2skill1/2/", 7, {500, 249}}, {-421, 60}, {0.06f, 0.21f}, {0.85f, 1.5f}},
    {"jsboss2_hou", { 20, 66}, {120, 80, 60}, {490, 400, 50}, Breath::kHarmless,
     {"Animation/fire/",          7, {313, 133}}, {-485, 93}, {0, 0.14f},     {1.2f, 2}},
};
// clang-format on

class HydraBoss : Behaviour {
 public:
  using Behaviour::Behaviour;

  void SetUp() {
    me.hp = 1;
    // Damage goes to these and not to hp. Each head gets the full maxHp, so the whole boss must
    // lose kHeadCount times that.
    me.partHp.fill(me.maxHp);
    for (int head = 0; head < kHeadCount; ++head) {
      AttackTimer(head) = kHeads[head].attackRest.first;
      BreathTimer(head) = kHeads[head].breathRest.first;
      me.parts[head] = Armature::create(kHeads[head].armature);
      me.parts[head]->setPosition(me.position() + kHeads[head].neck);
      me.parts[head]->play(kIdle, kIdleFrames);
      game.display()->SetMonster(me.parts[head]);
    }
    hero.rightLimit = me.x - 10;
  }

  void Run() {
    FaceHero();
    for (int head = 0; head < kHeadCount; ++head) {
      if (!me.partAlive[head]) continue;
      me.parts[head]->setScaleX(me.facing);
      me.parts[head]->setPosition(Ahead(kHeads[head].neck));
      // While one head acts its own timer is moved by Attack or Breathe, so it must not be counted
      // down here as well.
      if (me.bossState != kResting) continue;
      --AttackTimer(head);
      --BreathTimer(head);
    }
    for (int head = 0; head < kHeadCount; ++head) {
      // Neither this loop nor the next asks whether a head lives. They rely on LoseHead leaving a
      // dead head's timers above 0.
      if (AttackTimer(head) <= 0) return Attack(head);
    }
    for (int head = 0; head < kHeadCount; ++head) {
      if (BreathTimer(head) <= 0) return Breathe(head);
    }
  }

  // The rearmost living head takes the blow, and true comes back only when head 0 falls. Damage
  // beyond a head's health is lost, not passed on to the next.
  bool Take(int damage) {
    int head = kHeadCount - 1;
    while (head > 0 && !me.partAlive[head]) --head;
    // Health slots run the opposite way to the heads: with three heads, head 2 uses slot 0 and
    // head 0 uses slot 2.
    int& health = me.partHp[kHeadCount - 1 - head];
    health -= damage;
    if (health > 0) {
      FlashRed(me.parts[head]);
      ShowHealth(health);
      return false;
    }

    LoseHead(head);
    if (head > 0) {
      ShowHealth(me.maxHp);
      return false;
    }
    me.alive = false;
    game.BossBoxStart(me.x, me.y);
    return true;
  }

 private:
  int& AttackTimer(int head) { return me.timers[head]; }
  // Breath timers follow the attack timers: with three heads, attacks hold slots 0 to 2 and
  // breaths 3 to 5.
  int& BreathTimer(int head) { return me.timers[kHeadCount + head]; }

  // The added 1 keeps a sliver on the bar while any health is left: full health gives 96, half
  // gives 48, and the last few points give 1.
  void ShowHealth(int health) { FillBossBar(game, health * kBarSpanPercent / me.maxHp + 1); }

  void Settle(int head) {
    me.bossState = kResting;
    me.parts[head]->play(kIdle, kIdleFrames);
  }

  void Attack(int head) {
    const int frame = AttackTimer(head)--;
    if (frame == 0) {
      const bool bites = dx() < kBiteReach;
      // The choice made at the start is remembered in bossState until the attack lands, and either
      // value stops the other timers.
      me.bossState = bites ? kActing : kSpent;
      me.parts[head]->play(bites ? kBite : kSpit, kAttackFrames);
    } else if (frame == kAttackLands) {
      // The reach is measured again 18 frames after the start, so the hero can back out of a bite.
      // A spit has no such test: its drop starts above wherever he now stands.
      if (me.bossState == kActing && HeroWithin(kBiteReach, 120)) game.BeAttack(kBiteDamage);
      if (me.bossState == kSpent) DropOnHero();
    } else if (frame < kAttackEnds) {
      Settle(head);
      AttackTimer(head) = kHeads[head].attackRest.next();
    }
  }

  void DropOnHero() {
    Launch(Thrower::kHydraDrop, PlayLooped(kDrop, {hero.x, kDropHeight}), {30, 30}, kDropDamage)
        .gravity = kGravity;
  }

  void Breathe(int head) {
    const int frame = BreathTimer(head)--;
    if (frame == 0) {
      me.bossState = kActing;
      me.parts[head]->play(kInhale, kIdleFrames);
    } else if (frame == kBreathComes) {
      me.parts[head]->play(kExhale, kIdleFrames);
      ShowCloud(head);
    } else if (frame < kBreathComes && me.bossState == kActing) {
      TryToCatchHero(kHeads[head].breath);
    }
    // This test stands apart because the last branch above also takes frame -81 when the breath
    // has caught nobody.
    if (frame < kBreathEnds) {
      Settle(head);
      game.foes.boss.breaths[head].reset();
      BreathTimer(head) = kHeads[head].breathRest.next();
    }
  }

  void ShowCloud(int head) {
    const Head& facts = kHeads[head];
    Sprite* cloud = PlayLooped(facts.cloud, me.position() + facts.cloudOffset, facts.cloudAnchor);
    cloud->setFlipX(true);
    cloud->setScale(facts.cloudScale);
    game.playMap()->addChild(cloud, z::kMonsters);
    game.foes.boss.breaths[head] = cloud;
  }

  void TryToCatchHero(Breath breath) {
    const float inFront = me.x - hero.x;
    // The distance is signed, so only a hero to the left of the boss, more than 140 and less than
    // 410 away, can be caught. At 300 he is, at 100 he is not, and his height does not matter.
    if (breath == Breath::kHarmless || inFront <= kBreathNearEdge || inFront >= kBreathFarEdge) {
      return;
    }
    // Leaving kActing stops further tries, so one breath catches the hero once, yet the other
    // heads stay frozen until it ends.
    me.bossState = kSpent;
    if (breath == Breath::kSlows) hero.slowed = kSlowedFrames;
    if (breath == Breath::kCages) game.vitals.caged = kCagedFrames;
  }

  void LoseHead(int head) {
    // A head may die in the middle of its action, with that timer at 0 or below. Without the
    // return to kResting the others would stay frozen. A timer above 0 is left alone, since
    // bossState may then belong to another head's action.
    for (int* timer : {&AttackTimer(head), &BreathTimer(head)}) {
      if (*timer > 0) continue;
      *timer = kNeverAgain;
      me.bossState = kResting;
    }
    GameApp::AudioPlayEffect("MS3/BOSS2dead.mp3");
    me.parts[head]->play(kDie, kAttackFrames);
    me.partAlive[head] = false;
    // Breathe will not run again for this head, so its cloud has to be dropped here.
    game.foes.boss.breaths[head].reset();
  }
};

}  // namespace

void SetUpHydraBoss(CGameControler& game, MonsterInfomation& boss) {
  HydraBoss(game, boss).SetUp();
}

void RunHydraBoss(CGameControler& game, MonsterInfomation& boss) { HydraBoss(game, boss).Run(); }

bool HurtHydraBoss(CGameControler& game, MonsterInfomation& boss, int damage) {
  return HydraBoss(game, boss).Take(damage);
}
