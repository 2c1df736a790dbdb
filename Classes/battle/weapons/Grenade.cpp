// The hand grenade, from its release to the end of its explosion.

#include <cmath>

#include "battle/CGameControler.h"
#include "battle/weapons/Blasts.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

// The numbers describe a throw to the right. GrenadeCreate multiplies the two x values by the
// hero's facing, so they must stay positive here for both directions to work.
struct Throw {
  std::string_view picture;
  Vec2 hand;
  Vec2 velocity;
  float gravity;
};

constexpr Throw kHandThrow{"Animation/grenade/0.png", {0, 58.666668f}, {7.6f, 3.8f}, 0.8f};
constexpr Throw kRobotLaunch{"Animation/grenade/grenade2.png", {56, 96}, {9, 3.8f}, 0.6f};

constexpr Strip kGroundBlast{"Animation/grenade/", 6, {238, 159}};
constexpr int kAirBurstDamage = 500;
constexpr int kGroundBlastDamage = 250;
constexpr int kSpin = 15;
constexpr float kLostBelow = -100;
constexpr Size kFuseBox{40, 40};

const Throw& ThrowOf(const HeroMotion& hero) { return hero.robot ? kRobotLaunch : kHandThrow; }

bool TouchesMonster(const CGameControler& game) {
  const Rect box = Rect::around(game.arsenal.grenade.position, kFuseBox);
  for (const MonsterInfomation& monster : game.foes.monsters) {
    if (monster.alive && box.intersects(monster.box())) return true;
  }
  return false;
}

// Both bursts come through here. The radius is 200 either way, and only the pictures and the
// damage differ. `exploding` stays set until the animation ends and GrenadeOver empties the
// record.
void Explode(CGameControler& game, const Strip& strip, int damage) {
  Grenade& grenade = game.arsenal.grenade;
  GameApp::AudioPlayEffect(kBlastSound);
  game.shake = {.frames = 31, .offset = 10};
  grenade.exploding = true;
  // The sprite is reused for the blast, which would otherwise be drawn at the tilt the grenade had
  // in flight.
  grenade.sprite->setRotation(0);
  grenade.sprite->setAnchor({0.5f, 0.05f});
  common::RunNewAnimation(grenade.sprite, strip, false, false, [&game] { game.GrenadeOver(); });
  game.arsenal.explode(grenade.position, 200, damage);
}

}  // namespace

void CGameControler::GrenadeCreate() {
  const Throw& toss = ThrowOf(hero);
  const Vec2 start = hero.position() + Vec2{toss.hand.x * hero.facing, toss.hand.y};
  arsenal.grenade = {.sprite = Sprite::create(toss.picture, start),
                     .position = start,
                     .velocity = {toss.velocity.x * hero.facing, toss.velocity.y},
                     .direction = static_cast<int>(hero.facing)};
  playMap()->addChild(arsenal.grenade.sprite, z::kShots);
}

void CGameControler::GrenadeRun() {
  Grenade& grenade = arsenal.grenade;
  // No sprite means no grenade. One that is exploding must not move on, because its flight tests
  // could set it off again.
  if (!grenade.sprite || grenade.exploding) return;

  grenade.position += grenade.velocity;
  // Gravity applies after the move, so a hand throw rises by 3.8, 3.0, 2.2, 1.4 and 0.6, then
  // begins to fall.
  grenade.velocity.y -= ThrowOf(hero).gravity;
  if (hero.robot) {
    // The angle follows the path. Fired to the right, the first frame has a slope of 3.2 / 9,
    // about 19.6 degrees, stored as -19.
    grenade.rotation =
        static_cast<int>(-Degrees(std::atan(grenade.velocity.y / grenade.velocity.x)));
  } else {
    grenade.rotation += kSpin * grenade.direction;
  }

  // The order matters: a lost grenade vanishes without a blast, and one that touches a monster and
  // a wall together counts as a hit on the monster, for 500 instead of 250.
  if (grenade.position.y < kLostBelow) {
    grenade.sprite.reset();
  } else if (TouchesMonster(*this)) {
    GrenadeBomb1();
  } else if (CheckInWall(grenade.position.x, grenade.position.y - 5, 10, 10)) {
    GrenadeBomb();
  } else {
    grenade.sprite->setPosition(grenade.position);
    grenade.sprite->setScaleX(grenade.direction);
    grenade.sprite->setRotation(grenade.rotation);
  }
}

void CGameControler::GrenadeBomb1() { Explode(*this, kAirBurst, kAirBurstDamage); }

void CGameControler::GrenadeBomb() { Explode(*this, kGroundBlast, kGroundBlastDamage); }

void CGameControler::GrenadeOver() { arsenal.grenade = {}; }
