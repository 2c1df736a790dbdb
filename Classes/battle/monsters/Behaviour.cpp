/*
 * Gives the monsters their shared steps for animation, sound and projectiles. Shoot builds on
 * Launch, which puts the sprite on the map and its record into foes.projectiles; the record takes
 * its start from the sprite, so that must be placed beforehand.
 */
#include "battle/monsters/Behaviour.h"

#include "core/GameApp.h"

using namespace engine;

void Behaviour::Start(int animation, int passFrames) {
  me.action = animation + 1;
  Play(animation, passFrames);
}

void Behaviour::Keep(int animation, int passFrames) {
  if (me.action != animation + 1) Start(animation, passFrames);
}

// The last sound stops even if the new name is empty, which makes an empty name a way to silence
// the monster.
void Behaviour::Cry(std::string_view sound) {
  GameApp::AudioStopEffect(me.soundId);
  if (!sound.empty()) me.soundId = GameApp::AudioPlayEffect(sound);
}

// The reference points into a vector: finish with it before the next Launch, which may move the
// elements.
Chopper& Behaviour::Launch(Thrower thrower, Sprite* sprite, Size size, int damage, int delay) {
  sprite->setVisible(delay == 0);
  game.playMap()->addChild(sprite, z::kShots);
  return game.foes.projectiles.emplace_back(Chopper{.sprite = sprite,
                                                    .thrower = thrower,
                                                    .x = sprite->x(),
                                                    .y = sprite->y(),
                                                    .width = size.width,
                                                    .height = size.height,
                                                    .damage = damage,
                                                    .state = delay,
                                                    .facing = me.facing,
                                                    .armed = delay == 0});
}

Chopper& Behaviour::Shoot(std::string_view picture, Vec2 from, Vec2 velocity, Thrower thrower) {
  constexpr Size kBulletSize{10, 10};
  Chopper& bullet = Launch(thrower, Sprite::create(picture, from), kBulletSize, me.stats().damage);
  bullet.vx = velocity.x;
  bullet.vy = velocity.y;
  return bullet;
}
