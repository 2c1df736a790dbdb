// The start of an attack: swings, shots, the flame, and what a shot throws off.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/CGameControler.h"
#include "battle/hero/CFlashControl.h"
#include "battle/weapons/Ballistics.h"
#include "battle/weapons/Loadout.h"
#include "core/Common.h"
#include "core/GameApp.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

constexpr int kDryFireFrames = 10;
constexpr int kFlameLife = 10;
constexpr Size kFlameSize{270, 90};
constexpr Strip kFlame{"Animation/fire/", 7, {313, 133}};

float BarrelLift(const CGameControler& game) {
  const bool airborne = game.hero.jumps > 0 || game.hero.isDropping();
  return MuzzleLift(GameApp::s_HeroType, airborne, game.controls.direction != 0);
}

void Burn(CGameControler& game) {
  Arsenal& arsenal = game.arsenal;
  GameApp::AudioPlayEffect("MS2/firegun.mp3");
  if (AttackingObject* flame = arsenal.flame()) {
    flame->life = kFlameLife;
    // A burning flame is renewed instead of doubled. The new serial lets this puff hurt monsters
    // that the last one has already marked.
    flame->serial = arsenal.nextSerial++;
    return;
  }

  AttackingObject& flame = arsenal.launch(AttackType::kFlame, game.hero.facing);
  // The flame's own size replaces the hit size that launch copied from the gun.
  flame.width = kFlameSize.width;
  flame.height = kFlameSize.height;
  flame.life = kFlameLife;
  flame.sprite = PlayLooped(kFlame, {}, {0.02f, 0.14f});
  game.playMap()->addChild(flame.sprite, z::kShots);
  // The sprite was made at the origin, so it is moved to the nozzle at once.
  game.PlaceFlame();
}

int SwingAction(const CGameControler& game) {
  constexpr int kUpgradedPunch = 16;  // Plus the fist's level.
  constexpr int kPunch = 12;
  if (!game.hero.robot) return game.arsenal.blade.actions.attack;
  const int upgrades = GameApp::s_WeaponLevel[kRocketFist];
  // The robot punches with action 12 at level 0, 17 at level 1 and 18 at level 2.
  return upgrades == 0 ? kPunch : kUpgradedPunch + upgrades;
}

void Swing(CGameControler& game) {
  constexpr float kHandHeight = 50;
  const Blade& blade = game.arsenal.blade;

  g_pHero->Combat(SwingAction(game));
  if (!blade.sound.empty()) GameApp::AudioPlayEffect(blade.sound);
  AttackingObject& swing = game.arsenal.launch(AttackType::kSwing, game.hero.facing);
  // CreateAttack sets attackTimer to the same interval, so the swing lasts as long as the wait for
  // the next attack.
  swing.countdown = blade.interval;
  swing.x = game.hero.x + swing.facing * swing.width / 2;
  swing.y = game.hero.y + kHandHeight;
}

AttackingObject& AddBullet(CGameControler& game, Vec2 from, float angle) {
  const Gun& gun = game.arsenal.gun;
  AttackingObject& bullet = game.arsenal.launch(AttackType::kBullet, game.hero.facing);
  bullet.x = from.x;
  bullet.y = from.y;
  bullet.life = kBulletLife;
  bullet.speed = kBulletSpeed;
  if (gun.visibleBullet) {
    bullet.sprite = Sprite::create(fmt::format("bullet/{}/3.png", gun.id), from, {0.05f, 0.5f});
    game.playMap()->addChild(bullet.sprite, z::kShots);
  }
  // Comes after the sprite is set, because SendOff turns the picture only if there is one.
  SendOff(bullet, angle);
  return bullet;
}

void PuffSmoke(CGameControler& game, Vec2 muzzle) {
  constexpr float kSeconds = 0.5f;
  OwnedNode<Sprite>& smoke = game.arsenal.smoke;
  // One puff at a time: shots fired while it fades add none, until its last action empties
  // arsenal.smoke.
  if (smoke) return;

  smoke = Sprite::create("yan1.png", muzzle - Vec2{game.hero.facing * 15, 0}, {0.5f, 0.1f});
  smoke->setScale(1.3f);
  smoke->runAction(act::Sequence(act::Spawn(act::FadeOut(kSeconds), act::MoveBy(kSeconds, {0, 30})),
                                 act::Call([&smoke] { smoke.reset(); })));
  game.playMap()->addChild(smoke);
}

void ThrowCasing(CGameControler& game) {
  constexpr int kFramesBetween = 50;
  Arsenal& arsenal = game.arsenal;
  const HeroMotion& hero = game.hero;
  // Fast guns do not throw a casing for every shot; the timer has to run down first.
  if (arsenal.casingTimer > 0 || !arsenal.gun.dropsCasings) return;

  arsenal.casingTimer = kFramesBetween;
  const Vec2 port = hero.position() + Vec2{hero.facing * 20, 70};
  Sprite* sprite =
      Sprite::create(arsenal.gun.id == kShotgun ? "shortgunshell.png" : "shells.png", port);
  sprite->setScaleX(-hero.facing);
  game.playMap()->addChild(sprite, z::kShots);
  // Thrown backward and up: with the hero facing right, vx is -4 and vy is 4.
  arsenal.casings.push_back(
      {.sprite = sprite, .x = port.x, .y = port.y, .vx = -hero.facing * 4, .vy = 4, .life = 100});
}

void Shoot(CGameControler& game) {
  constexpr float kFanAngle = Radians(20);
  constexpr float kBoltGap = 10;
  Arsenal& arsenal = game.arsenal;
  const Gun& gun = arsenal.gun;
  const HeroMotion& hero = game.hero;

  game.tally.noGunFired = false;
  g_pHero->Fire(gun.flash, hero.facing);
  GameApp::AudioPlayEffect(fmt::format("MS/Weapon/{}.mp3", gun.id));

  const float angle = Radians(game.display()->GetRotation());
  const Vec2 muzzle = MuzzlePoint(hero, gun.muzzle + Vec2{0, BarrelLift(game)}, angle);
  // This reference is good only until the next AddBullet, which may move the list's storage. The
  // branches below that add bullets do not use it.
  AttackingObject& bullet = AddBullet(game, muzzle, angle);
  if (gun.id < kFlamethrower) PuffSmoke(game, muzzle);

  if (gun.id == kSawLauncher) {
    // Spreads the saws by -0.5 to 0.4 a step. It has to follow AddBullet, which sets vy.
    bullet.vy += RandomBelow(10) / 10.0f - 0.5f;
  } else if (gun.id == kTriBlaster) {
    // With a level barrel the three bullets leave at 20, 0 and -20 degrees.
    AddBullet(game, muzzle, angle + kFanAngle);
    AddBullet(game, muzzle, angle - kFanAngle);
  } else if (gun.id == kTripleCrossbow) {
    // CreateAttack has already taken one, so a volley costs three. With two left it still fires
    // all three bolts, and the count stops at 0 instead of going negative.
    arsenal.ammunition = std::max(arsenal.ammunition - 2, 0);
    const Vec2 across = Vec2{hero.facing * std::sin(angle), std::cos(angle)} * kBoltGap;
    // With a level barrel the outer bolts start 10 below and 10 above the middle one and fly
    // parallel to it.
    AddBullet(game, muzzle - across, angle);
    AddBullet(game, muzzle + across, angle);
  }
  ThrowCasing(game);
}

}  // namespace

void CGameControler::CreateAttack() {
  if (hero.knockBack > 0 || guide.step == guide_step::kHorde || arsenal.attackTimer > 0 ||
      phase.heroDead) {
    return;
  }
  if (arsenal.gunInHand() && arsenal.ammunition <= 0) {
    GameApp::AudioPlayEffect("MS4/noBullet.mp3");
    // The short wait keeps the empty click from sounding again in every frame.
    arsenal.attackTimer = kDryFireFrames;
    return;
  }

  // Set for blades and guns alike: it spaces the attacks, and isSwinging reads it while a blade is
  // in hand.
  arsenal.attackTimer = arsenal.inHand().interval;
  if (!arsenal.gunInHand()) return Swing(*this);
  --arsenal.ammunition;
  if (arsenal.gun.id == kFlamethrower) return Burn(*this);
  Shoot(*this);
}

void CGameControler::PlaceFlame() {
  constexpr float kRobotNozzleHeight = 32;
  AttackingObject* flame = arsenal.flame();
  // Does nothing when no flame burns, so callers need not check. Otherwise facing and place are
  // read from the hero anew, which keeps the flame at the nozzle as he moves or turns.
  if (!flame) return;

  flame->facing = hero.facing;
  flame->x = hero.x + arsenal.gun.muzzle.x * hero.facing;
  flame->y = hero.y + (hero.robot ? kRobotNozzleHeight : arsenal.gun.muzzle.y + BarrelLift(*this));
  flame->sprite->setScaleX(hero.facing);
  flame->sprite->setPosition(flame->position());
}
