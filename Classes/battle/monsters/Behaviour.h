// What the code of every kind of monster is built on: one monster, its battle, and the words that
// they all use. An instance lives for one frame of that monster.
#pragma once

#include <cmath>

#include "battle/CGameControler.h"
#include "core/Common.h"

class Behaviour {
 public:
  Behaviour(CGameControler& game, MonsterInfomation& me) : game(game), hero(game.hero), me(me) {}

 protected:
  // Values of the attack cycle.
  static constexpr int kReady = 0;
  static constexpr int kBlowStarts = -1;
  static constexpr int kBlowLands = -12;

  static constexpr bool kPatrol = true;
  static constexpr bool kChase = false;

  // How far away the hero is.
  float dx() const { return std::abs(me.x - hero.x); }
  float dy() const { return std::abs(me.y - hero.y); }
  bool HeroWithin(float alongX, float alongY) const { return dx() < alongX && dy() < alongY; }
  bool TouchesHero() const { return HeroWithin(2 * kHeroHalfWidth, kHeroHeight / 2); }
  // A point given as if the monster faced right.
  engine::Vec2 Ahead(engine::Vec2 offset) const {
    return {me.x + me.facing * offset.x, me.y + offset.y};
  }

  void FaceHero() { me.facing = me.x > hero.x ? -1 : 1; }
  void SlowHero() { hero.speedDivisor = 2; }
  // Brings the armature to where the record stands.
  void Place() { me.armature->setPosition(me.position()); }

  void Play(int animation, int passFrames, engine::Loop loop = engine::Loop::kAsAuthored) {
    me.armature->play(animation, passFrames, loop);
  }
  // For the bosses whose action n is animation n - 1. Keep does not restart what already plays.
  void Start(int animation, int passFrames);
  void Keep(int animation, int passFrames);
  // In place of the monster's last sound.
  void Cry(std::string_view sound);

  // Adds a projectile that starts where the sprite stands. With a delay it is hidden until then.
  Chopper& Launch(Thrower thrower, engine::Sprite* sprite, engine::Size size, int damage,
                  int delay = 0);
  // A bullet that flies straight from this frame on.
  Chopper& Shoot(std::string_view picture, engine::Vec2 from, engine::Vec2 velocity,
                 Thrower thrower = Thrower::kBossBullet);

  CGameControler& game;
  HeroMotion& hero;
  MonsterInfomation& me;
};

constexpr bool Between(int value, int low, int high) { return low <= value && value <= high; }

// Takes one off a timer that is above 0.
constexpr void CountDown(int& timer) {
  if (timer > 0) --timer;
}
