// The sixth boss. It walks and strikes, slams the ground, fires a laser along the floor, and heals
// itself, after which two ghostly doubles shoot from the corners for a while.
#include "battle/bosses/Bosses.h"
#include "battle/monsters/Behaviour.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

enum Pose {
  kIdle,
  kWalk,
  kChargeLaser,
  kFireLaser,
  kStrike,
  kSlam,
  kHeal = 8,
  kTurretAppear,
  kTurretRest,
  kTurretFire,
};

// These timers rest above 0, and only while it walks; each runs its attack from 0 down.
constexpr int kFirstLaser = 1000;
constexpr int kFramesBetweenLasers = 800;
constexpr int kSweepEnds = -60;

constexpr int kFirstSlam = 800;
constexpr int kFramesBetweenSlams = 600;
constexpr int kSlamEnds = -50;

constexpr int kFirstHeal = 2500;
constexpr int kFramesBetweenHeals = 2400;
constexpr int kTurretsStart = -30;
constexpr int kHealEnds = -45;
constexpr int kHealAmount = 5000;

constexpr int kFramesBetweenStrikes = 200;
constexpr int kStrikeEnds = -60;
constexpr float kStrikesWithin = 120;
constexpr float kCloseEnough = 70;

// The blow can land from firstFrame down to lastFrame. The timer runs downwards, so lastFrame is
// the lower number.
struct Blow {
  int firstFrame;
  int lastFrame;
  Size reach;
  int damage;
};
constexpr Blow kSlamBlow{-21, -49, {240, 150}, 50};
constexpr Blow kStrikeBlow{-31, -39, {130, 100}, 30};

constexpr Strip kLaser{"Animation/boss6skill/", 2, {800, 108}};
constexpr float kLaserHalfHeight = 20;

// The turret timer, and its remainders within one round of fire.
constexpr int kTurretFrames = 1000;
constexpr int kTurretRound = 100;
constexpr int kFirstTurretShot = 85;
constexpr int kSecondTurretShot = 80;
constexpr int kTurretsRest = 60;

struct Turret {
  Vec2 place;
  Vec2 scale;     // As it waits, unseen.
  int facing;     // Once it shows.
  float muzzleX;  // From the boss's home.
};
constexpr Turret kTurrets[] = {{{20, 170}, {0.8f, 0.8f}, -1, -42},
                               {{-720, 170}, {-0.8f, 0.8f}, 1, -658}};
constexpr float kTurretMuzzleY = 255;
constexpr Vec2 kTurretBullet{7.8f, -2.3f};

class LaserBoss : Behaviour {
 public:
  using Behaviour::Behaviour;

  // Only the four rest timers are set here. sweepsLeft_ must come in as 0, or the first laser
  // would fire without charging up.
  void SetUp() {
    laserTimer_ = kFirstLaser;
    strikeTimer_ = kFramesBetweenStrikes;
    slamTimer_ = kFirstSlam;
    healTimer_ = kFirstHeal;
    for (int i = 0; const Turret& turret : kTurrets) {
      Armature* figure = me.parts[i++] = Armature::create("jsboss6");
      figure->setPosition(me.position() + turret.place);
      figure->setScale(turret.scale);
      figure->setOpacity(128);
      figure->setVisible(false);
      game.display()->SetMonster(figure);
    }
  }

  void Run() {
    FaceHero();
    // The doubles run beside whatever the boss himself does. His own attacks below exclude one
    // another, and the order of the tests is their priority.
    if (turretTimer_ > 0) RunTurrets();

    if (laserTimer_ <= 0) return FireLaser();
    if (slamTimer_ <= 0) return Slam();
    if (healTimer_ <= 0) return Heal();
    if (strikeTimer_ < 0) return Strike();
    if (strikeTimer_ > 0 || dx() >= kStrikesWithin) return Walk();

    // Starting at -1 hands the next frames to Strike, while 0 remains the mark of a strike that
    // waits for the hero to come near.
    strikeTimer_ = -1;
    hasHit_ = false;
    Perform(kStrike, 60);
  }

 private:
  void Perform(Pose pose, int passFrames) {
    me.action = kNoAnimation;
    Play(pose, passFrames);
  }

  void HitOnce(int damage) {
    hasHit_ = true;
    game.BeAttack(damage);
  }

  void Deal(const Blow& blow, int frame) {
    if (Between(frame, blow.lastFrame, blow.firstFrame) && !hasHit_ &&
        HeroWithin(blow.reach.width, blow.reach.height)) {
      HitOnce(blow.damage);
    }
  }

  void RunTurrets() {
    const int frame = turretTimer_--;
    // A round is 100 frames, counted down: at 900 they take the firing pose, at 885 and 880 they
    // shoot, and at 860 they rest. The 1000 frames hold ten rounds, so each double fires 20
    // bullets.
    const int inRound = frame % kTurretRound;
    for (int i = 0; const Turret& turret : kTurrets) {
      Armature* figure = me.parts[i++];
      figure->setScaleX(turret.facing);
      figure->setVisible(frame > 1);
      // This has to come first, because 1000 also leaves remainder 0 and would start the firing
      // pose instead.
      if (frame == kTurretFrames) {
        figure->play(kTurretAppear, 50);
      } else if (inRound == 0 || inRound == kTurretsRest) {
        figure->play(inRound == 0 ? kTurretFire : kTurretRest, 30);
      } else if (inRound == kFirstTurretShot || inRound == kSecondTurretShot) {
        // The muzzle is measured from the boss's home and not from where he now walks, since the
        // doubles keep to their corners.
        Shoot("bullet/10/1.png", {me.homeX + turret.muzzleX, me.y + kTurretMuzzleY},
              {turret.facing * kTurretBullet.x, kTurretBullet.y});
      }
    }
  }

  // The first pass of the timer only charges it up.
  void FireLaser() {
    if (laserTimer_ == 0) {
      Perform(kChargeLaser, 50);
    } else if (laserTimer_ == kSweepEnds) {
      EndSweep();
    } else if (sweepsLeft_ != 0 && !hasHit_) {
      ShowLaser();
      // Only height counts, so keeping away along the floor does not help. hasHit_ limits each
      // sweep to one hit.
      if (dy() < kLaserHalfHeight) HitOnce(me.stats().damage);
    }
    --laserTimer_;
  }

  void EndSweep() {
    if (sweepsLeft_ == 0) {
      // The charging pass uses up one of these, as the count drops further down in the same call.
      // A draw of 3 gives two sweeps that can hurt, a draw of 7 gives six.
      sweepsLeft_ = 3 + RandomBelow(5);
      Perform(kFireLaser, 30);
    }
    hasHit_ = false;
    // FireLaser still takes one off after this, so the next sweep begins at -1 and the charging
    // pose, which needs 0, is not played again.
    laserTimer_ = 0;
    if (--sweepsLeft_ > 0) return;
    game.foes.boss.laser.reset();
    laserTimer_ = kFramesBetweenLasers;
  }

  void ShowLaser() {
    OwnedNode<Sprite>& laser = game.foes.boss.laser;
    // This is called on each firing frame until a hit, but one sprite serves all the sweeps until
    // EndSweep drops it.
    if (laser) return;
    laser = PlayLooped(kLaser, Vec2(game.level.lastScreenLeft() + kScreenCentreX, me.y));
    game.playMap()->addChild(laser, me.armature->zOrder() - 1);
  }

  void Slam() {
    if (slamTimer_ == 0) {
      hasHit_ = false;
      Perform(kSlam, 40);
    }
    Deal(kSlamBlow, slamTimer_);
    // The reset comes at -51, and the decrement below still applies to it, so the rest begins at
    // 599.
    if (slamTimer_ < kSlamEnds) slamTimer_ = kFramesBetweenSlams;
    --slamTimer_;
  }

  void Heal() {
    if (healTimer_ == 0) {
      Perform(kHeal, 40);
      me.hp = std::min(me.hp + kHealAmount, me.maxHp);
      ShowBossHealth(game, me);
    }
    // The timer passes this value once per heal. Healing again takes far more than 1000 frames of
    // walking, so the doubles are gone before they are next called.
    if (healTimer_ == kTurretsStart) turretTimer_ = kTurretFrames;
    if (healTimer_ < kHealEnds) healTimer_ = kFramesBetweenHeals;
    --healTimer_;
  }

  void Strike() {
    Deal(kStrikeBlow, strikeTimer_);
    if (strikeTimer_ < kStrikeEnds) strikeTimer_ = kFramesBetweenStrikes;
    --strikeTimer_;
  }

  void Walk() {
    // The four rests shorten only here, so an attack in progress holds back all the others.
    for (int* timer : {&laserTimer_, &strikeTimer_, &slamTimer_, &healTimer_}) CountDown(*timer);
    const bool closingIn = dx() > kCloseEnough;
    if (closingIn) me.x += me.facing * me.stats().speed;
    Keep(closingIn ? kWalk : kIdle, 50);
  }

  int& laserTimer_ = me.timers[0];
  int& strikeTimer_ = me.timers[1];
  int& slamTimer_ = me.timers[2];
  int& healTimer_ = me.timers[3];
  int& sweepsLeft_ = me.timers[4];
  int& turretTimer_ = me.timers[5];
  // Laser, strike and slam share this flag. They never overlap, and it is cleared before each new
  // blow or sweep.
  int& hasHit_ = me.aux;
};

}  // namespace

void SetUpLaserBoss(CGameControler& game, MonsterInfomation& boss) {
  LaserBoss(game, boss).SetUp();
}

void RunLaserBoss(CGameControler& game, MonsterInfomation& boss) { LaserBoss(game, boss).Run(); }
