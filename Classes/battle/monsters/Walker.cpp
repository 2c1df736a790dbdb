// The rank and file: they patrol, chase the hero and strike at close range. In the escort mode they
// march on the escorted character instead, and batter whatever stands in their way.
#include "battle/monsters/Behaviour.h"
#include "battle/monsters/MonsterSounds.h"
#include "battle/monsters/Monsters.h"

using namespace engine;

namespace {

constexpr float kNoticeDistance = 200;
constexpr float kArenaSight = 1600;
constexpr float kReach = 40;
constexpr float kCloseEnough = 20;
constexpr float kSameLevel = 20;

constexpr int kEscortHurtAnimation = 1;
constexpr int kEscortAlarmFrames = 50;

// The warning stands on the side of the screen where the escorted character is.
void RaiseAlarm(Escort& escort, bool onRight) {
  escort.armature->play(kEscortHurtAnimation, 30, Loop::kOnce);
  escort.hurt = true;
  escort.hurtTimer = escort.warningCountdown = kEscortAlarmFrames;

  const auto& [words, arrow] = escort.warnings;
  words->setVisible(true);
  words->setX(onRight ? 600 : 200);
  arrow->setVisible(true);
  arrow->setX(onRight ? 720 : 80);
  arrow->setScaleX(onRight ? 1 : -1);
}

// The damage counts at each call, but the jolt starts only while counter is 0, and leaves it at 1.
// The seven moves cancel out (-2 + 4 - 4 + 4 - 4 + 4 - 2 = 0), so the sprite ends where it began;
// it is put back at object.x first because the actions just stopped may have left it off its
// place.
void Batter(MapObject& object, int damage) {
  object.value1 -= damage;
  if (object.counter != 0) return;
  object.counter = 1;
  if (!object.sprite2) return;

  std::vector<ActionPtr> jolts;
  for (const float dx : {-2, 4, -4, 4, -4, 4, -2}) jolts.push_back(act::MoveBy(0.05f, {dx, 0}));
  object.sprite2->stopAllActions();
  object.sprite2->setX(object.x);
  object.sprite2->runAction(act::Sequence(std::move(jolts)));
}

class Walker : Behaviour {
 public:
  using Behaviour::Behaviour;

  void Roam() {
    const bool inArena = game.phase.arenaLocked;
    // The height test holds even in a locked arena, the distance test does not. With the arena
    // open, a hero 201 away is ignored and one at exactly 200 is noticed.
    const bool unaware = dy() > kHeroHeight || (dx() > kNoticeDistance && !inArena);
    if (unaware) {
      // A blow that is under way plays out where it stands.
      if (!Striking()) game.MonsterMove(&me, walk_, kPatrol);
      return;
    }
    FaceHero();
    if (me.homing != 0 || dx() >= (inArena ? kArenaSight : me.stats().sight)) {
      game.MonsterMove(&me, walk_, kPatrol);
      // Once the hero is at nearly the same height, the return home is given up, so the next call
      // can chase or strike if he is in sight.
      if (dy() < kSameLevel) me.homing = 0;
    } else if (HeroWithin(kReach, kHeroHeight)) {
      AttackHero();
    } else if (!Striking() && dx() > kCloseEnough) {
      game.MonsterMove(&me, walk_, kChase);
    }
  }

  void Besiege() {
    const float escortX = game.level.escortX();
    me.facing = me.x > escortX ? -1 : 1;
    if (TouchesHero()) return AttackHero();
    if (std::abs(me.x - escortX) < kReach) return AttackEscort();
    if (Striking()) return;

    MapObject* obstacle = FindObstacle();
    if (!obstacle) return March();
    if (me.attackCycle != kReady) return;
    StartBlow(me.stats().passLength);
    Batter(*obstacle, me.stats().damage);
  }

 private:
  bool Striking() const { return me.attackCycle < kReady; }

  void StartBlow(int passFrames) {
    me.action = walk_ + 1;
    me.attackCycle = kBlowStarts;
    Play(me.revived ? second_life::kAttack : me.action, passFrames, Loop::kOnce);
  }

  // Works over several calls: one at kReady starts the swing, and a later one at kBlowLands hurts
  // the hero only if he is still touching. AttackEscort has no second step; there the health goes
  // as the swing starts.
  void AttackHero() {
    SlowHero();
    if (me.attackCycle == kReady) {
      Cry(SoundsOf(me.kind).attack);
      StartBlow(me.stats().passLength / 2);
    } else if (me.attackCycle == kBlowLands && TouchesHero()) {
      game.BeAttack(me.stats().damage);
    }
  }

  void AttackEscort() {
    if (me.attackCycle != kReady) return;
    StartBlow(me.stats().passLength);
    game.escort.health -= me.stats().damage;
    RaiseAlarm(game.escort, hero.x < game.level.escortX());
  }

  // Gives the first match in the stage's order, not the nearest. Reach is measured to the object's
  // centre: for a monster 60 wide, anything less than 30 + 40 = 70 away is in the way.
  MapObject* FindObstacle() const {
    for (MapObject& object : game.stage.front->GetMapObjects()) {
      const float distance = std::abs(me.x - object.box().centre().x);
      if (object.value1 > 0 && distance < me.width / 2 + kReach) return &object;
    }
    return nullptr;
  }

  void March() {
    me.x += me.facing * me.stats().speed;
    // Playing the walk only on a change of action keeps it from starting over at each step.
    if (me.action == walk_) return;
    me.action = walk_;
    Play(me.revived ? second_life::kWalk : walk_, me.stats().passLength);
  }

  const int walk_ = me.kind == kMauler ? 1 : 0;  // Its attack is the next animation.
};

}  // namespace

void RunWalker(CGameControler& game, MonsterInfomation& monster) {
  Walker walker(game, monster);
  game.level.isEscort() ? walker.Besiege() : walker.Roam();
}
