// The gunner: he walks for a while, stands, and sprays four bullets.
#include "battle/monsters/Behaviour.h"
#include "battle/monsters/Monsters.h"

using namespace engine;

namespace {

enum Pose { kStand, kWalk, kFire };

// His timer: above 0 he walks.
constexpr int kWalkFrames = 150;
constexpr int kStands = 0;
constexpr int kRaisesGun = -100;
constexpr int kLastFrame = -159;

constexpr int kPassFrames = 60;
constexpr float kRange = 600;
constexpr float kBulletSpeed = 5;

struct Shot {
  int frame;
  Vec2 muzzle;
  float degrees;  // Up from level.
};
// Fired 12 frames apart, the first of them 8 frames after the gun goes up.
constexpr Shot kBurst[] = {
    {-108, {54, 68}, 0}, {-120, {34, 56}, -15}, {-132, {54, 68}, 0}, {-144, {10, 87}, 30}};

class Gunner : Behaviour {
 public:
  using Behaviour::Behaviour;

  bool Run() {
    FaceHero();
    if (--timer_ > 0) {
      game.MonsterMove(&me, kWalk, kChase);
      return true;
    }
    // Out of range the timer runs on but nothing is shown, and the reset below is not reached. If
    // it has passed kLastFrame when the hero returns, the gunner walks first.
    if (dx() > kRange) return false;

    if (timer_ == kStands) Show(kStand, Loop::kForever);
    if (timer_ == kRaisesGun) Show(kFire, Loop::kAsAuthored);
    for (const Shot& shot : kBurst) {
      if (timer_ == shot.frame) Fire(shot);
    }
    if (timer_ < kLastFrame) timer_ = kWalkFrames;
    return true;
  }

 private:
  void Show(Pose pose, Loop loop) {
    me.action = pose;
    Play(pose, kPassFrames, loop);
  }

  void Fire(const Shot& shot) {
    const float angle = Radians(shot.degrees);
    // Facing left at 30 degrees, this is about (-4.3, 2.5).
    const Vec2 velocity = Vec2{me.facing * std::cos(angle), std::sin(angle)} * kBulletSpeed;
    Chopper& bullet = Shoot("bullet/5/3.png", Ahead(shot.muzzle), velocity, Thrower::kGunnerBullet);
    bullet.rotation = shot.degrees;
    bullet.sprite->setAnchor({0.75f, 0.5f});
    bullet.sprite->setScaleX(me.facing);
    // The sprite is mirrored by its x scale, so the turn changes sign with facing: 30 degrees
    // becomes -30 to the right and 30 to the left.
    bullet.sprite->setRotation(-me.facing * shot.degrees);
  }

  // Refers to the record, since this object is gone after the frame.
  int& timer_ = me.timers[0];
};

}  // namespace

bool RunGunner(CGameControler& game, MonsterInfomation& monster) {
  return Gunner(game, monster).Run();
}
