// Attacks on their way: moving them, what they hit, and the cluster launcher's air burst.

#include <cmath>

#include "battle/CGameControler.h"
#include "battle/weapons/Ballistics.h"
#include "battle/weapons/Blasts.h"
#include "battle/weapons/Loadout.h"
#include "core/GameApp.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

constexpr Strip kBulletHit{"Animation/MonsterBeShotted/", 5, {142, 90}};
constexpr std::string_view kFragmentPicture = "bullet/9/1.png";
constexpr Vec2 kFragmentAnchor{0, 0.5f};
constexpr int kFragmentZ = 9;

void ShowBulletHit(CGameControler& game, const AttackingObject& bullet) {
  Sprite* flash = PlayOnce(kBulletHit, bullet.position(), {0.2f, 0.5f});
  flash->setScaleX(bullet.x < game.hero.x ? 1 : -1);
  game.playMap()->addChild(flash, z::kEffects);
}

// The Resolve functions give true when the attack is spent.

bool ResolveBullet(CGameControler& game, const AttackingObject& bullet) {
  constexpr Size kTip{6, 6};
  const Gun& gun = game.arsenal.gun;

  // The wall is tried before the monsters, so a bullet that touches both in one step is stopped by
  // the wall.
  if (bullet.hitsWalls && game.CheckInWall(bullet.x, bullet.y, kTip.width, kTip.height)) {
    game.AirBurst(bullet);
    return true;
  }
  // With the hero at 1000 on the map and 400 on the screen, a bullet at 1450 is at 850 on the
  // screen. One past either edge is spent without a burst.
  const float screenX = bullet.x - game.hero.x + game.hero.screenX;
  if (screenX < 0 || screenX > kScreenWidth) return true;

  // These fire several bullets at once, which may arrive in any order.
  const bool volley = gun.id == kClusterLauncher || gun.id == kTripleCrossbow;
  const Rect tip = Rect::around(bullet.position(), kTip);
  for (MonsterInfomation& monster : game.foes.monsters) {
    if (!tip.intersects(monster.box()) || !monster.isTarget()) continue;
    // A monster last hit by serial 8 ignores 8 and lower. In a volley bullet 7 may arrive after 8
    // and must still count, so the test is waived there.
    if (bullet.serial <= monster.lastHitSerial && !volley) continue;
    monster.lastHitSerial = bullet.serial;
    if (monster.hittable) {
      game.MonsterBeAttack(&monster, bullet.damage, AttackKind::kShot);
      ShowBulletHit(game, bullet);
    }
    // This stands outside the test above: a monster that cannot be hurt at the moment still stops
    // a bullet that does not pierce.
    if (!gun.piercing) {
      game.AirBurst(bullet);
      return true;
    }
  }
  return false;
}

// A swing, or one puff of the flame, tries each monster once.
void SweepMonsters(CGameControler& game, const AttackingObject& attack, float fromX,
                   AttackKind kind) {
  constexpr float kFistHeight = 50;
  constexpr float kLongReach = 50;
  const float bottom = std::trunc(game.hero.y) + (game.hero.robot ? kFistHeight : 0);
  const Rect area = Sweep(attack, {fromX, bottom});
  // Making the monster's box this much taller has the same effect as letting the blade reach that
  // much lower.
  const float reachDown = IsLongBlade(game.arsenal.blade.id) ? kLongReach : 0;

  // Counts as heard from the start for the flame, which makes no cutting sound. A blade sounds
  // once per sweep, however many monsters it meets.
  bool cutIsHeard = kind != AttackKind::kBlade;
  for (MonsterInfomation& monster : game.foes.monsters) {
    if (monster.lastHitSerial >= attack.serial) continue;
    // Marked before the test for overlap, so a monster outside the area now cannot walk into the
    // same swing later. The flame gets a new serial with each puff and can hurt again.
    monster.lastHitSerial = attack.serial;
    Rect body = monster.box();
    body.height += reachDown;
    if (!monster.isTarget() || !area.intersects(body)) continue;
    if (!std::exchange(cutIsHeard, true)) {
      GameApp::AudioPlayEffect("MS/Sound/EfMonsterBeCutted.mp3");
    }
    if (monster.hittable) game.MonsterBeAttack(&monster, attack.damage, kind);
  }
}

// The swing stays in the list until its countdown ends, but it sweeps only in the frames that
// SwingConnects accepts.
bool ResolveSwing(CGameControler& game, const AttackingObject& swing) {
  if (SwingConnects(game.arsenal.blade.id, GameApp::s_HeroType, swing.countdown,
                    game.hero.knockBack > 0)) {
    SweepMonsters(game, swing, game.hero.x, AttackKind::kBlade);
  }
  return swing.countdown <= 0;
}

void Blast(CGameControler& game, const AttackingObject& explosion) {
  for (MonsterInfomation& monster : game.foes.monsters) {
    const float distanceSquared = (monster.position() - explosion.position()).lengthSquared();
    // Squares are compared, which saves the root. A monster 120 across and 160 up is at 14400 +
    // 25600 = 40000, exactly the radius, and is not hit.
    if (monster.isTarget() && distanceSquared < kBlastRadius * kBlastRadius) {
      game.MonsterBeAttack(&monster, explosion.damage, AttackKind::kBlast);
    }
  }
}

bool Resolve(CGameControler& game, const AttackingObject& attack) {
  // An attack that starts at -1 and is not counted down never gets to 0, so this ends just those
  // whose life runs out.
  if (attack.life == 0) return true;
  switch (attack.type) {
    case AttackType::kBullet: return ResolveBullet(game, attack);
    case AttackType::kSwing: return ResolveSwing(game, attack);
    case AttackType::kFlame: SweepMonsters(game, attack, attack.x, AttackKind::kShot); return false;
    case AttackType::kExplosion: Blast(game, attack); return true;
  }
  return true;
}

// One of the first four living monsters on screen; null when there is none.
const MonsterInfomation* PickTarget(const CGameControler& game) {
  // A draw of 2 passes over two monsters and takes the third. If only two qualify, the loop runs
  // out and the second is kept, so any candidate at all gives a target.
  int passOver = RandomBelow(4);
  const MonsterInfomation* target = nullptr;
  for (const MonsterInfomation& monster : game.foes.monsters) {
    if (!monster.alive || !IsOnScreen(game.hero, monster.position())) continue;
    target = &monster;
    if (passOver-- == 0) break;
  }
  return target;
}

}  // namespace

void CGameControler::AttackRun() {
  constexpr float kSawSpin = 10;
  for (AttackingObject& attack : arsenal.attacks) {
    if (attack.type == AttackType::kFlame) --attack.life;
    if (attack.type == AttackType::kSwing) --attack.countdown;
    // Swings and the flame only count down here and explosions stand still; what follows moves
    // bullets.
    if (attack.type != AttackType::kBullet) continue;

    attack.x += attack.vx;
    attack.y += attack.vy;
    // Starting from kBulletLife, 20 steps of 10 each give the shotgun a range of about 200.
    if (arsenal.gun.id == kShotgun) --attack.life;
    if (!attack.sprite) continue;
    attack.sprite->setPosition(attack.position());
    if (arsenal.gun.id == kSawLauncher) {
      attack.sprite->setRotation(attack.sprite->rotation() + kSawSpin);
    }
  }
}

void CGameControler::AttackCheck() {
  std::vector<AttackingObject>& attacks = arsenal.attacks;
  for (std::size_t i = 0; i < attacks.size();) {
    if (Resolve(*this, attacks[i])) {
      attacks.erase(attacks.begin() + i);
      // The scan starts over, so attacks ahead of the erased one are resolved again in this call.
      // A sweep then skips the monsters that it has already marked.
      i = 0;
    } else {
      ++i;
    }
  }
}

// Called while AttackCheck is going through the list, so it adds just pictures. Each one launches
// its bullet when its short flight is over, and the list does not change under the caller's
// reference.
void CGameControler::AirBurst(const AttackingObject& bullet) {
  struct Fragment {
    Vec2 flight;
    float seconds;
    float rotation;
  };
  constexpr std::array<Fragment, 3> kFragments{
      {{{-50, 0}, 0.6f, 180}, {{-30, 40}, 0.5f, 240}, {{-30, -40}, 0.5f, 120}}};
  if (!bullet.burst || arsenal.gun.id != kClusterLauncher) return;

  playMap()->addChild(PlayOnce(kAirBurst, bullet.position()), z::kForeground);
  GameApp::AudioPlayEffect(kBlastSound);
  for (const Fragment& fragment : kFragments) {
    Sprite* sprite = Sprite::create(kFragmentPicture, bullet.position(), kFragmentAnchor);
    sprite->setScaleX(bullet.facing);
    sprite->setRotation(fragment.rotation);
    // The pieces first fly back the way the bullet came: from one flying right, the first goes 50
    // to the left.
    sprite->runAction(act::Sequence(act::MoveBy(fragment.seconds, fragment.flight * bullet.facing),
                                    act::Call([this, sprite] { BulletAimMonster(sprite); })));
    playMap()->addChild(sprite, kFragmentZ);
  }
}

void CGameControler::BulletAimMonster(Node* fragment) {
  const Vec2 from = fragment->position();
  const MonsterInfomation* target = PickTarget(*this);
  const bool leftward = target ? from.x > target->x : fragment->rotation() != 0;

  AttackingObject& bullet =
      arsenal.launch(static_cast<AttackType>(arsenal.slot), leftward ? -1 : 1);
  bullet.x = from.x;
  bullet.y = from.y;
  bullet.life = kBulletLife;
  bullet.speed = kBulletSpeed;
  // Without this a fragment that hits would burst again, and so on without end. Walls do not stop
  // it either; a hit or the edge of the screen does.
  bullet.burst = false;
  bullet.hitsWalls = false;
  bullet.sprite = Sprite::create(kFragmentPicture, from, kFragmentAnchor);
  playMap()->addChild(bullet.sprite, kFragmentZ + 1);

  float angle = 0;
  if (target) {
    const Vec2 way = target->box().centre() - from;
    // The facing turns the slope into an angle above level: a target 100 to the left and 100 up
    // has slope -1, and -45 degrees times -1 is 45 up. For a target almost straight above or
    // below, 1 replaces the width, so nothing is divided by zero.
    angle = std::atan(way.y / (std::abs(way.x) < 0.5f ? 1 : way.x)) * bullet.facing;
  }
  // Speed, facing and sprite must be set by now, as the velocity and the picture's turn are worked
  // out from them.
  SendOff(bullet, angle);
  fragment->removeFromParent();
}
