// The zombie that arrives inside a rock: a crack marks the ground, the rock falls on it aslant, and
// the zombie climbs out, unless the rock broke on the hero.
#include "battle/monsters/Behaviour.h"
#include "battle/monsters/Monsters.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

constexpr Strip kCrack{"Animation/rock/c", 4, {121, 56}};
constexpr Strip kGlowingCrack{"Animation/rock/b", 3, {121, 56}, 0.2f};
constexpr Strip kRock{"Animation/rock/", 4, {117, 98}};
constexpr Strip kImpact{"Animation/rock/a", 7, {470, 151}};

constexpr float kFirstSpeed = -1.5f;
constexpr float kSlant = 0.5f;  // Pixels to the left for each one down.
constexpr float kHitsWithin = 50;

class FallingRock : Behaviour {
 public:
  using Behaviour::Behaviour;

  Pass Run() {
    if (me.rockTimer > 0) {
      if (--me.rockTimer == 0) Show();
      return Pass::kGoesOn;
    }
    me.vy -= kGravity;
    me.y += me.vy;
    me.x += me.vy * kSlant;

    const bool hitsHero = dx() < kHitsWithin && RectInRect(me.y, me.height, hero.y, kHeroHeight);
    if (hitsHero) game.BeAttack(me.stats().damage);
    if (hitsHero || me.y < kBelowMap) {
      RemoveMonster(game, me);
      return Pass::kEnds;
    }
    if (game.CheckInWall(me.x, me.y, 10, 10)) {
      Land();
      return Pass::kEnds;
    }
    me.rockSprite->setPosition(me.position());
    return Pass::kGoesOn;
  }

 private:
  void Show() {
    GameApp::AudioPlayEffect("MS/Sound/EfRock.mp3");
    me.rockSprite = PlayLooped(kRock, me.position());
    me.rockSprite->setScale(0.2f);
    me.rockSprite->runAction(act::ScaleTo(1, 1.2f));
    game.playMap()->addChild(me.rockSprite, z::kObjects);
    me.crackSprite->stopAllActions();
    common::RunNewAnimation(me.crackSprite, kGlowingCrack, true);
  }

  void Land() {
    // After a long fall the last step goes deeper into the ground than a monster can climb.
    float halfStepBack = me.y - me.vy / 2;
    if (!game.MonsterMoveCheck1(me.x, me.y) && game.MonsterMoveCheck1(me.x, halfStepBack)) {
      me.y = halfStepBack;
    }
    me.buried = false;
    me.crackSprite.reset();
    me.rockSprite = PlayOnce(kImpact, me.position(), {0.5f, 0.3f});
    game.playMap()->addChild(me.rockSprite, z::kMonsters);
    GiveArmature(game, me);
    PlaceHealthBar(me);
  }
};

}  // namespace

void StartRock(CGameControler& game, MonsterInfomation& monster, float drop) {
  monster.vy = kFirstSpeed;
  monster.buried = true;
  monster.crackSprite = PlayLooped(kCrack, monster.position() - Vec2{drop * kSlant, drop});
  game.playMap()->addChild(monster.crackSprite, z::kObjects);
}

Pass RunRock(CGameControler& game, MonsterInfomation& monster) {
  return FallingRock(game, monster).Run();
}
