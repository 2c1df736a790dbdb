// The flight of everything that monsters throw, drop and shoot.
#include <algorithm>

#include "battle/CGameControler.h"
#include "battle/monsters/Monsters.h"
#include "battle/weapons/Blasts.h"
#include "core/Common.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

// Fall never lets the speed drop below this, however long the flight.
constexpr float kFastestFall = -10;
constexpr float kBounceDivisor = 3;

constexpr float kKnifeLowestRise = 100;
constexpr float kKnifeSpin = -30;
constexpr float kBallSpeed = 10;

// Ages, which count down from 0 at the launch.
constexpr int kBulletLife = -160;
constexpr int kPieceLingers = -15;
constexpr int kBombFuse = -100;
// An eruption can hurt only from this age to the next one, 15 frames in all.
constexpr int kEruptionRises = -37;
constexpr int kEruptionSinks = -51;
constexpr int kEruptionLife = -90;

constexpr int kBlastFramesOnGround = 50;
constexpr int kBlastFramesOnHero = 35;
constexpr Strip kBombCasing{"Animation/grenade/dan", 4, {29, 35}};
constexpr Strip kDropSplash{"Animation/boss2skill1/b", 6, {179, 144}};

enum class Fate { kStays, kGone };

constexpr Fate GoneIf(bool gone) { return gone ? Fate::kGone : Fate::kStays; }

// The casing swells, from its second picture on, and then bursts.
Animation BombBlast() {
  Animation blast = common::CreateAnimationFrame(kAirBurst);
  // Counting down while inserting at the front leaves the pictures in rising order: 4, 3, 2 go in,
  // and 2, 3, 4 play before the burst.
  for (int number = kBombCasing.frames; number > 1; --number) {
    blast.frames.insert(blast.frames.begin(),
                        SpriteFrame::of(kBombCasing.picture(number), kBombCasing.size));
  }
  return blast;
}

// One frame's step of one shot. The object lives only for that step, so whatever must last is kept
// in the Chopper. Its `state` is a delay while above 0 and an age once below it.
class Flight {
 public:
  Flight(CGameControler& game, Chopper& shot) : game_(game), hero_(game.hero), shot_(shot) {}

  Fate Run() {
    if (shot_.state > 0) {
      // A delay of 14 launches on the 14th frame, and the shot first moves on the one after.
      if (--shot_.state == 0) Launch();
      return Fate::kStays;
    }
    switch (shot_.thrower) {
      case Thrower::kEruption: return Erupt();
      case Thrower::kBodyPiece: return Tumble();
      case Thrower::kGunnerBullet:
      case Thrower::kLeaperBall:
      case Thrower::kBossBullet: return FlyStraight();
      default: return shot_.exploding || shot_.landed ? Smoulder() : Arc();
    }
  }

 private:
  bool HitsHero() const {
    return hero_.box().intersects({shot_.x - shot_.width / 2, shot_.y, shot_.width, shot_.height});
  }
  bool InWall(float halfWidth, float height) const {
    return game_.CheckInWall(shot_.x, shot_.y, halfWidth, height);
  }

  void Move() {
    shot_.x += shot_.vx;
    shot_.y += shot_.vy;
  }
  // Moves at the present speed first and only then lets gravity change it.
  void Fall() {
    Move();
    shot_.vy = std::max(shot_.vy - shot_.gravity, kFastestFall);
  }
  // True when too little speed is left, and it has come to rest.
  bool Bounce(float leastSpeed) {
    // Lifts the shot back out of the ground and turns the fall into a rise a third as fast. A bomb
    // falling at 9 is raised by 9 and left with 3, which is under its least speed of 3.5, so it
    // stops.
    shot_.vx /= kBounceDivisor;
    shot_.y -= shot_.vy;
    shot_.vy /= -kBounceDivisor;
    if (shot_.vy >= leastSpeed) return false;
    shot_.vx = shot_.vy = shot_.gravity = 0;
    return true;
  }
  void ShowTurned() {
    shot_.sprite->setRotation(shot_.rotation);
    shot_.sprite->setPosition(shot_.position());
  }

  // Aim is taken here and not when the attack began, so the hero can still move during the
  // wind-up.
  void Launch() {
    shot_.armed = true;
    shot_.sprite->setVisible(true);
    if (shot_.thrower == Thrower::kKnife) LobAtHero();
    if (shot_.thrower == Thrower::kLeaperBall) AimAtChest();
    if (shot_.thrower == Thrower::kBomb) {
      shot_.vy = 2 * kGravity;
      shot_.gravity = kGravity;
    }
  }

  // It rises well over the hero, and comes down where he stands now.
  void LobAtHero() {
    GameApp::AudioPlayEffect("MS/Monster/male/chopper.mp3");
    const auto framesToFall = [](float height) {
      return std::sqrt(2 * std::max(height, 0.0f) / kGravity);
    };
    const float targetY = hero_.y + kHeroHeight - kKnifeLift;
    // The top of the arc lies 100 above the higher of start and target. With a target 50 above the
    // start it rises 150 and falls 100; with one 80 below, it rises 100 and falls 180.
    const float rise = std::max(targetY - shot_.y, 0.0f) + kKnifeLowestRise;
    const float riseFrames = framesToFall(rise);
    shot_.gravity = kGravity;
    shot_.vy = kGravity * riseFrames;
    // The horizontal distance is spread over the frames of rise and fall together. The rise is at
    // least 100, so the divisor cannot be 0.
    shot_.vx = (hero_.x - shot_.x) / (riseFrames + framesToFall(shot_.y + rise - targetY));
  }

  void AimAtChest() {
    shot_.facing = shot_.x > hero_.x ? -1 : 1;
    const float distance = std::abs(shot_.x - hero_.x);
    // The angle takes its sign from the height alone, and `facing` gives the side. A hero almost
    // straight above or below counts as 1 away, which avoids dividing by 0.
    const float angle =
        std::atan((hero_.y + kHeroHeight / 2 - shot_.y) / (distance < 0.5f ? 1 : distance));
    shot_.vx = shot_.facing * kBallSpeed * std::cos(angle);
    shot_.vy = kBallSpeed * std::sin(angle);
  }

  Fate Erupt() {
    const int age = --shot_.state;
    // Here `exploding` means that the eruption can still hurt. It is cleared at the first hit, so
    // the hero pays once.
    if (age <= kEruptionRises && age >= kEruptionSinks && shot_.exploding && HitsHero()) {
      shot_.exploding = false;
      game_.BeAttack(shot_.damage);
    }
    return GoneIf(age < kEruptionLife);
  }

  Fate Tumble() {
    // A body piece harms nobody, and its `damage` holds the spin instead. This is a reference, so
    // setting `spin` to 0 on landing is remembered and starts the count to its removal.
    int& spin = shot_.damage;
    if (spin == 0 || shot_.y < 0) --shot_.state;
    shot_.rotation += spin * shot_.facing;
    Fall();
    if (InWall(12, 18) && Bounce(5)) spin = 0;
    ShowTurned();
    return GoneIf(shot_.state < kPieceLingers);
  }

  Fate FlyStraight() {
    Move();
    const bool strayed =
        std::abs(shot_.x - hero_.x) > 900 || std::abs(shot_.y - hero_.y) > kScreenHeight;
    // The age is counted before the distance is looked at, so it advances on every frame of
    // flight.
    if (--shot_.state < kBulletLife || strayed) return Fate::kGone;
    // The hero is tested before the wall, so a bullet that reaches both in one frame still hurts
    // him.
    if (HitsHero()) {
      game_.BeAttack(shot_.damage);
      return Fate::kGone;
    }
    shot_.sprite->setPosition(shot_.position());
    return GoneIf(InWall(shot_.width, shot_.height));
  }

  // A knife, a bomb in the air, or the hydra's drop.
  Fate Arc() {
    const bool bomb = shot_.thrower == Thrower::kBomb;
    Fall();
    if (HitsHero()) {
      game_.BeAttack(shot_.damage);
      // A bomb stays in the list to show its blast. `exploding` sends it to Smoulder from the next
      // frame on, so it cannot hit twice.
      if (bomb) Explode(kBlastFramesOnHero);
      return GoneIf(!bomb);
    }
    if (!InWall(26, 18)) {
      if (shot_.thrower == Thrower::kKnife) shot_.rotation += kKnifeSpin;
      ShowTurned();
      return GoneIf(shot_.y < kBelowMap);
    }
    if (bomb) BounceBomb();
    if (shot_.thrower == Thrower::kHydraDrop) {
      game_.playMap()->addChild(PlayOnce(kDropSplash, shot_.position(), {0.5f, 0.24f}), z::kShots);
    }
    return GoneIf(!bomb);
  }

  void BounceBomb() {
    // Must come before Bounce, which changes the falling speed that the slide is worked out from.
    SlideDownSlope();
    if (Bounce(3.5f)) {
      shot_.landed = true;
      // Restarts the age, so that the fuse is counted from the landing and not from the launch.
      shot_.state = -1;
    }
    shot_.sprite->setY(shot_.y);
  }

  void SlideDownSlope() {
    for (const Slope& slope : game_.stage.front->GetCrashTriaArray()) {
      const float above = shot_.y - slope.y;
      if (slope.height > 0 &&
          RectInRect(shot_.x - shot_.width, 2 * shot_.width, slope.x, slope.width) && above >= 0 &&
          above <= slope.riseAt(shot_.x) + 10) {
        // The flatter the slope, the faster the slide: a fall of 6 on a slope 200 wide and 100
        // high gives 12, directed downhill.
        shot_.vx = std::abs(shot_.vy * slope.width / slope.height) * (slope.risesLeft ? 1 : -1);
        return;
      }
    }
  }

  // A bomb that lies on the ground or is going off. It hurts nobody any more.
  Fate Smoulder() {
    --shot_.state;
    // Tested before the fuse, because a bomb that went off on the ground is still marked `landed`
    // too.
    if (shot_.exploding) return GoneIf(shot_.state < -shot_.blastFrames);
    if (shot_.state < kBombFuse) Explode(kBlastFramesOnGround);
    return Fate::kStays;
  }

  void Explode(int frames) {
    shot_.exploding = true;
    shot_.blastFrames = frames;
    // The age starts again, now measuring the blast against `blastFrames`.
    shot_.state = -1;
    shot_.sprite->runAction(act::Animate(BombBlast()));
  }

  CGameControler& game_;
  const HeroMotion& hero_;
  Chopper& shot_;
};

}  // namespace

void CGameControler::MonsterAttackRun() {
  // After a removal the walk starts over, so the earlier ones take another step.
  std::vector<Chopper>& shots = foes.projectiles;
  for (auto shot = shots.begin(); shot != shots.end();) {
    if (Flight(*this, *shot).Run() == Fate::kGone) {
      shots.erase(shot);
      // Erasing invalidates the iterator, so it must be set anew. Each restart has one shot fewer,
      // so the walk comes to an end.
      shot = shots.begin();
    } else {
      ++shot;
    }
  }
}
