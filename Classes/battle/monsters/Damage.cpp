// What a hit does to a monster: its flinch, its death, and everything that a kill counts for.
#include "battle/bosses/Bosses.h"
#include "battle/monsters/Behaviour.h"
#include "battle/monsters/KillCounters.h"
#include "battle/monsters/MonsterSounds.h"
#include "battle/monsters/Monsters.h"
#include "battle/weapons/Blasts.h"
#include "core/GameApp.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

constexpr Strip kFlames{"Animation/beFire/", 5, {145, 168}};

constexpr int kReactionFrames = 30;
constexpr int kHealthBarFrames = 75;
constexpr int kSecondLifePercent = 50;
constexpr int kWreckDamage = 30;

bool LeavesDrops(GameMode mode) {
  return mode != GameMode::kTimeLimit && mode != GameMode::kDistance &&
         mode != GameMode::kTutorial && mode != GameMode::kGallery;
}

constexpr bool BurnsUp(MonsterKind kind) {
  return kind != kChargerBoss && kind != kLeaperBoss && kind != kBomber;
}

class Victim : Behaviour {
 public:
  Victim(CGameControler& game, MonsterInfomation& me, AttackKind attack)
      : Behaviour(game, me), attack_(attack) {}

  // True if the monster died or feigned death, except that a boss's real death gives false, as
  // does a hit that is survived.
  bool Take(int damage) {
    me.hp -= damage;
    GameApp::AudioStopEffect(me.soundId);
    // The exchange uses up the permission, so one swing through several monsters in a frame shows
    // one spark.
    if (ByBlade() && std::exchange(game.foes.sparkAllowed, false)) ShowSpark();
    // What follows plays on the armature. A zombie in its rock is given one on landing; without it
    // a hit takes hp but cannot kill.
    if (!me.armature) return false;
    if (me.hp <= 0) return Die();

    if (IsBoss(me.kind)) {
      HurtBoss(game, me, damage);
    } else if (me.staggerable) {
      Flinch();
    }
    if (ByFire()) CatchFire();
    return false;
  }

 private:
  bool ByBlade() const { return attack_ == AttackKind::kBlade; }
  bool ByFire() const {
    return attack_ == AttackKind::kShot && game.arsenal.gun.id == kFlamethrower;
  }

  void Sound(const GroupedSound& sound) {
    if (sound.file.empty()) return;
    if (sound.group != SoundGroup::kAlways) {
      // This is a bitset's proxy, not a copied bool, so the assignment below writes into
      // soundsPlayed. Declaring it bool would lose the mark and let the group sound again.
      auto played = game.foes.soundsPlayed[static_cast<int>(sound.group)];
      if (played) return;
      played = true;
    }
    const int id = GameApp::AudioPlayEffect(sound.file);
    // A sound stored here is cut off by the monster's next hit or cry; others play to their end.
    if (sound.voice) me.soundId = id;
  }

  void ShowSpark() {
    Sprite* spark = Sprite::create("AttackEffect.png", Ahead({-30, me.height / 2}));
    spark->setScale({-0.8f * me.facing, 0.8f});
    spark->runAction(act::Sequence(act::MoveBy(0.2f, {-50.0f * me.facing, 0}), act::Delay(0.5f),
                                   act::RemoveSelf()));
    game.playMap()->addChild(spark, z::kEffects);
  }

  void Flinch() {
    Sound(SoundsOf(me.kind).hit);
    if (me.hpBar) {
      me.hpBarTimer = kHealthBarFrames;
      me.hpBar->setVisible(true);
      // For example, 30 hp left of 120 fills the bar to 25.
      me.hpBarFill->setPercentage(me.hp * 100 / me.stats().hp);
    }
    me.action = me.stats().animations.hit;
    me.stunTimer = me.stats().stun;
    if (me.action != kNoAnimation) Play(me.hitAnimation(), kReactionFrames);
  }

  void CatchFire() {
    if (!me.burnSprite) {
      me.burnSprite = Sprite::create(kFlames.picture(1), me.position(), {0.5f, 0});
      game.playMap()->addChild(me.burnSprite, me.armature->zOrder());
    }
    Sprite* flames = me.burnSprite;
    flames->setVisible(true);
    // Ends the run of an earlier hit, so that its callback does not fire in the middle of the new
    // one.
    flames->stopAllActions();
    common::RunNewAnimation(flames, kFlames, false, false,
                            [flames] { CGameControler::MonsterBeFire(flames); });
  }

  bool Die() {
    game.stars.countKill(me.kind, ByBlade());
    Sound(SoundsOf(me.kind).death);
    if (me.kind != kBomber && me.kind != kAircraft && LeavesDrops(game.level.mode)) {
      game.CreateItem(me.x, me.y, kMonsterDrop, me.stats().coins);
    }
    me.alive = false;

    me.burned = ByFire() && BurnsUp(me.kind);
    // Fire rules out a second life. The star count, the death sound and the drops above happen for
    // a feigned death as well, while CountKill below waits for the real one. Either way alive is
    // already false, so the body takes no hits until Corpse raises it.
    if (!me.burned && RandomBelow(100) < kSecondLifePercent && me.secondLife) {
      PlayDead();
      return true;
    }
    me.hpBar.reset();
    // A burned monster needs no collapse, because Corpse turns it to ash without looking at
    // deathTimer.
    if (!me.burned) Collapse();
    CountKill(game, attack_);

    if (IsBoss(me.kind)) {
      game.BossBoxStart(me.x, me.y);
      return false;
    }
    if (me.kind == kAircraft) BlowUp();
    return true;
  }

  void PlayDead() {
    if (me.hpBar) {
      // Matches the half hp that Corpse::Rise will give it. The bar stays hidden until the next
      // flinch.
      me.hpBarFill->setPercentage(50);
      me.hpBar->setVisible(false);
    }
    Play(second_life::kFakeDeath, kReactionFrames);
    me.hpBarTimer = 0;
    me.reviving = true;
    // Cleared so that the next death is final.
    me.secondLife = false;
  }

  void Collapse() {
    const MonsterAnimations& animations = me.stats().animations;
    if (!me.revived) me.action = ByBlade() ? animations.cutDown : animations.shotDown;
    Play(me.revived ? second_life::kDeath : me.action, kReactionFrames);

    // Bosses and victims of the machete keep their timer and lie for a while; others are marked to
    // burst.
    const bool staysWhole = IsBoss(me.kind) || (ByBlade() && game.arsenal.blade.id == kMachete);
    if (!staysWhole) me.deathTimer = MonsterInfomation::kBursts;
    // Must come after the line above, which would otherwise make the aircraft burst like a body.
    // BlowUp shows its explosion instead.
    if (me.kind == kAircraft) me.deathTimer = 1;
  }

  void BlowUp() {
    if (HeroWithin(100, 70)) game.BeAttack(kWreckDamage);
    game.playMap()->addChild(PlayOnce(kAirBurst, me.position()), me.armature->zOrder());
    me.armature->setVisible(false);
  }

  AttackKind attack_;
};

}  // namespace

bool CGameControler::MonsterBeAttack(MonsterInfomation* monster, int damage, AttackKind kind) {
  // Keeps a corpse from dying twice, with a second round of drops and kills.
  if (!monster->alive) return false;
  if (monster->kind == kHydraBoss) return HurtHydraBoss(*this, *monster, damage);
  return Victim(*this, *monster, kind).Take(damage);
}
