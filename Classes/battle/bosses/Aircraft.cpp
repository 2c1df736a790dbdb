// The carrier's aircraft. It climbs, hovers at a distance and shoots; crippled, it dives at the
// hero and blows itself up.
#include "battle/bosses/Bosses.h"
#include "battle/monsters/Behaviour.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

// Handed to Play as they stand and kept in me.action, so the values cannot be reordered on their
// own.
enum Pose { kHover, kFly, kFire, kCrippled, kDive };

constexpr int kCrippledAt = 160;
constexpr int kClimbHeight = 100;
constexpr int kClimbSpeed = 2;
constexpr int kFirstCruisingY = 400;
constexpr float kNearestHover = 200;

// The shot timer.
constexpr int kFirstShot = 300;
// Above 0 the timer is the wait between shots; from 0 down it is the place within the shot.
constexpr int kBulletLeaves = -10;
constexpr int kShotEnds = -30;

constexpr int kFramesBeforeDive = 50;
constexpr float kBulletSpeed = 6;
constexpr float kDiveSpeed = 10;
constexpr float kAimAboveFeet = 40;
constexpr int kCrashDamage = 200;

// An object of this class lives for a single call. What must last from frame to frame is therefore
// kept in the monster's record, through the references at the end; busy_ is fresh in each frame
// and tells Run whether to fall back to hovering.
class Aircraft : Behaviour {
 public:
  using Behaviour::Behaviour;

  void SetUp() {
    me.height = 0;
    climbLeft_ = kClimbHeight;
    cruisingY_ = kFirstCruisingY;
    shotTimer_ = kFirstShot;
    diveCountdown_ = kFramesBeforeDive;
    // Spreads the aircraft out: each stops at its own distance, between 200 and 399 from the hero.
    extraDistance_ = RandomBelow(200);
  }

  void Run() {
    FaceHero();
    const bool sound = me.hp > kCrippledAt;
    if (sound) CloseIn();
    // The climb takes 100 / 2 = 50 frames. One that is crippled on the way up finishes it before
    // it takes aim.
    if (climbLeft_ > 0) {
      me.y += kClimbSpeed;
      climbLeft_ -= kClimbSpeed;
    } else if (sound) {
      Cruise();
      Fire();
    } else {
      // Leaves early, so that the hover pose below cannot replace the crippled or the diving one.
      return diveCountdown_ > 0 ? TakeAim() : Dive();
    }
    if (!busy_ && me.action != kHover) Show(kHover, 30);
  }

 private:
  void Show(Pose pose, int passFrames) {
    me.action = pose;
    Play(pose, passFrames, Loop::kForever);
  }

  // A velocity towards the hero's chest; straight down from exactly there.
  Vec2 AtHero(float speed, bool downward) const {
    // With the hero 30 away and his chest 40 lower, the length is 50, and a speed of 6 gives 3.6
    // across and 4.8 down.
    const Vec2 gap{dx(), std::abs(me.y - hero.y - kAimAboveFeet)};
    const Vec2 way = gap.length() > 0 ? gap / gap.length() : Vec2{0, 1};
    return Vec2{me.facing * way.x, downward ? -way.y : way.y} * speed;
  }

  void TiltAlong(Node* picture, Vec2 velocity) const {
    // The mirroring takes care of left and right, so the angle is measured with x made positive
    // and stays within 90 degrees either way. Facing then turns its sign to suit the mirrored
    // picture.
    picture->setScaleX(me.facing);
    picture->setRotation(-me.facing * Degrees(std::atan2(velocity.y, std::abs(velocity.x))));
  }

  void CloseIn() {
    // Holds its place during a shot, so that the flying pose does not cut off the firing one.
    if (dx() <= kNearestHover + extraDistance_ || shotTimer_ <= 0) return;
    me.x += me.facing * me.stats().speed;
    busy_ = true;
    if (me.action != kFly) Show(kFly, 40);
  }

  void Cruise() {
    // The clamp moves it by at most 1 and lands exactly on the goal, which is why comparing for
    // equality works. The next goal is from 250 to 299.
    if (me.y == cruisingY_) {
      cruisingY_ = 250 + RandomBelow(50);
    } else {
      me.y = std::clamp<float>(cruisingY_, me.y - 1, me.y + 1);
    }
  }

  void Fire() {
    CountDown(shotTimer_);
    if (shotTimer_ > 0) return;
    busy_ = true;
    // Keeps the value from before the step, so the tests below see 0 itself. The new wait set at
    // kShotEnds replaces the stepped value.
    const int frame = shotTimer_--;
    if (frame == 0) Show(kFire, 40);
    if (frame == kShotEnds) shotTimer_ = 180 + RandomBelow(200);
    if (frame != kBulletLeaves) return;

    const Vec2 velocity = AtHero(kBulletSpeed, me.y >= hero.y);
    TiltAlong(Shoot("bullet/5/1.png", me.position(), velocity).sprite, velocity);
  }

  void TakeAim() {
    if (diveCountdown_-- == kFramesBeforeDive) Show(kCrippled, 30);
    if (diveCountdown_ > 0) return;

    Show(kDive, 30);
    // Place and velocity are fixed once, at the end of the wait, so the hero can escape the dive
    // by moving on.
    targetX_ = static_cast<int>(hero.x);
    targetY_ = static_cast<int>(hero.y);
    const Vec2 velocity = AtHero(kDiveSpeed, me.y > hero.y);
    me.vx = velocity.x;
    me.vy = velocity.y;
    TiltAlong(me.armature, velocity);
  }

  void Dive() {
    // Once it has passed the hero it must not turn round in mid-air.
    if (me.vx != 0) me.facing = me.vx < 0 ? -1 : 1;
    const bool atTarget = std::abs(me.x - targetX_) < 40 && std::abs(me.y - targetY_) < 30;
    if (HeroWithin(70, 50) || atTarget) return Crash();
    me.x += me.vx;
    me.y += me.vy;
    // A dive that misses goes on until it is too far from the view to act, and ends there.
    if (!game.SetVisible(me.armature, me.x, me.y)) Crash();
  }

  // A diving aircraft has at most 160 health left, so this damage is more than enough, and its
  // death takes the same path as one by the hero's hand.
  void Crash() { game.MonsterBeAttack(&me, kCrashDamage, AttackKind::kShot); }

  bool busy_ = false;
  int& climbLeft_ = me.timers[0];
  int& cruisingY_ = me.timers[1];
  int& shotTimer_ = me.timers[2];
  int& targetX_ = me.timers[3];
  int& targetY_ = me.timers[4];
  int& diveCountdown_ = me.timers[5];
  int& extraDistance_ = me.aux;
};

}  // namespace

void SetUpAircraft(CGameControler& game, MonsterInfomation& aircraft) {
  Aircraft(game, aircraft).SetUp();
}

void RunAircraft(CGameControler& game, MonsterInfomation& aircraft) {
  Aircraft(game, aircraft).Run();
}
