// The map objects that attacks hit: crates, oil cans, walls and the leaping fish.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/HealthBar.h"
#include "battle/map/ObjectKinds.h"
#include "battle/weapons/Ballistics.h"
#include "battle/weapons/Loadout.h"
#include "core/AssetTables.h"
#include "core/Common.h"
#include "core/GameApp.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace objects {
namespace {

// Shows the breakable map objects and works out what the current attacks do to them. For each kind
// a Show function puts the picture on the play map, and a Run function compares the object with
// arsenal.attacks and breaks it, lights it or wears it down. The kinds share the MapObject record
// but use its fields differently: counter is a wall's health, while a barricade keeps its health
// in value1 and a fish counts its wait in type.
constexpr float kHeadroom = 50;  // Attacks hit this far above a crate, a can or a wall.
constexpr float kCanScale = 0.8f;
constexpr Strip kCanExplodes{"Animation/oilcan/", 8, {115, 181}};
constexpr Vec2 kWallAnchor{0, 0.05f};

constexpr int kFishSwims = 0;
constexpr int kFishIsHit = 1;
constexpr int kFishPassFrames = 30;
constexpr float kFishLeap = 8.8f;

using Attacks = std::vector<AttackingObject>;

// Whether a bullet, the flame or a swing touches the box.
bool Touches(const CGameControler& game, const AttackingObject& attack, const Rect& box) {
  // A bullet is a box around its own position. A swing sweeps from where the hero stands now, the
  // flame from its own position. Explosions are judged by distance in the callers and do not get
  // this far.
  if (attack.type == AttackType::kBullet) {
    return box.intersects(Rect::around(attack.position(), {attack.width, attack.height}));
  }
  const bool swing = attack.type == AttackType::kSwing;
  return box.intersects(Sweep(attack, swing ? game.hero.position() : attack.position()));
}

Rect TallBox(const MapObject& object, float left) {
  // The left edge is passed in because crates and walls start at x, while cans are centred on it.
  return {left, object.y, object.width, object.height + kHeadroom};
}

bool HitsCrate(const CGameControler& game, const AttackingObject& attack, const MapObject& crate) {
  if (attack.type == AttackType::kExplosion) {
    return Distance(attack.position(), crate.position()) < kBlastRadius;
  }
  // A swing breaks a crate only at those countdown values at which this blade and hero connect.
  if (attack.type == AttackType::kSwing &&
      !SwingConnects(game.arsenal.blade.id, GameApp::s_HeroType, attack.countdown, false)) {
    return false;
  }
  return Touches(game, attack, TallBox(crate, crate.x));
}

// An oil can or a fish, which even the wind-up of a swing catches.
bool HitsSoftTarget(const CGameControler& game, const AttackingObject& attack,
                    const MapObject& object, const Rect& box) {
  constexpr int kWindUp = 32;
  if (attack.type == AttackType::kExplosion) {
    const Vec2 half{object.width / 2, object.height / 2};
    // The position is the middle of the bottom edge, so half the height is taken off to measure
    // from the centre. The squares are added, not the lengths: a blast radius of 120 and a target
    // of 60 by 80 give 14400 + 2500 = 16900, a reach of 130.
    const Vec2 offset = attack.position() - object.position() - Vec2{0, half.y};
    return offset.lengthSquared() < kBlastRadius * kBlastRadius + half.lengthSquared();
  }
  // The countdown runs downwards. Any blade hits at exactly 32, and a long one at every lower
  // value too.
  const bool swingLands = attack.countdown == kWindUp ||
                          (attack.countdown < kWindUp && IsLongBlade(game.arsenal.blade.id));
  return (attack.type != AttackType::kSwing || swingLands) && Touches(game, attack, box);
}

void SpendBullet(CGameControler& game, Attacks::iterator attack) {
  // A piercing gun's bullets fly on. Erasing makes the caller's iterator invalid, so this has to
  // be the last use of it.
  if (attack->type == AttackType::kBullet && attack->sprite && !game.arsenal.gun.piercing) {
    game.arsenal.attacks.erase(attack);
  }
}

void Scatter(CGameControler& game, std::string_view particles, Vec2 position, float seconds,
             int z = z::kObjects) {
  ParticleSystem* debris = ParticleSystem::create(particles, position);
  debris->runAction(act::Sequence(act::Delay(seconds), act::RemoveSelf()));
  game.playMap()->addChild(debris, z);
}

void Collapse(CGameControler& game, MapObject& wall, std::string_view debris, Vec2 position,
              int z = z::kObjects) {
  GameApp::AudioPlayEffect("MS2/wallbroken.mp3");
  // Debris named a5 loads Tile/a5_1.plist and Tile/a5_2.plist.
  for (int layer : {1, 2}) {
    Scatter(game, fmt::format("Tile/{}_{}.plist", debris, layer), position, 1.5f, z);
  }
  wall.solid = false;
  wall.state = false;
  wall.counter = 0;
  wall.sprite.reset();
  wall.sprite2.reset();
}

void Shudder(MapObject& wall) {
  std::vector<ActionPtr> moves;
  // The steps add up to 0, so a shudder that runs to its end leaves the wall where it was.
  for (float x : {-3, 6, -6, 6, -6, 6, -3}) moves.push_back(act::MoveBy(0.05f, {x, 0}));
  wall.sprite->stopAllActions();
  // An earlier shudder may have been stopped halfway; without this the wall would creep sideways
  // with repeated blows.
  wall.sprite->setX(wall.x);
  wall.sprite->runAction(act::Sequence(std::move(moves)));
}

void LightFuse(CGameControler& game, MapObject& can) {
  Sprite* burning = Sprite::create(can.sprite->frame(), can.position(), can.sprite->anchor());
  burning->setScale(kCanScale);
  std::vector<ActionPtr> fuse;
  // The same two frames blink faster and faster as the delay shrinks.
  for (float delay : {0.3f, 0.2f, 0.1f}) {
    fuse.push_back(act::Repeat(Animate({"Animation/oilcan/you", 2, {47, 84}, delay}), 2));
  }
  // The raw pointer holds because the call runs as an action of that very sprite, which is still
  // on the map at that moment.
  fuse.push_back(act::Call([&game, burning] { game.OilcanBomb(burning); }));
  burning->runAction(act::Sequence(std::move(fuse)));
  game.playMap()->addChild(burning, z::kObjects);
  // Dropped last, since the burning copy takes its frame and anchor from it. The fuse then burns
  // on apart from the map object.
  can.sprite.reset();
}

void LieInWait(MapObject& fish, int frames, float speed = -5) {
  // The field type holds the frames left to wait, and value1 and value2 hold the home position.
  fish.type = frames;
  fish.x = fish.value1;
  fish.y = fish.value2;
  fish.speed = speed;
  fish.speedY = kFishLeap;
  fish.shown = false;
  fish.leaping = true;
}

void Leap(CGameControler& game, MapObject& fish) {
  constexpr float kFishGravity = 0.2f;
  constexpr int kDamage = 20;
  fish.x += fish.speed;
  fish.y += fish.speedY;
  // The rise shrinks from 8.8 by 0.2 a frame. Over 44 frames that adds up to 198 above the
  // starting height before the fish turns down.
  fish.speedY -= kFishGravity;
  // Below the map's bottom edge the leap is over, and the fish goes home to wait 300 frames.
  if (fish.y < 0) return LieInWait(fish, 300);

  const Vec2 offset = game.hero.box().centre() - fish.position() - Vec2{0, 35};
  if (fish.leaping && std::abs(offset.x) < 50 && std::abs(offset.y) < 70) {
    game.BeAttack(kDamage);
    // One leap hurts the hero at most once; LieInWait arms the fish again.
    fish.leaping = false;
  }
}

}  // namespace

bool ShowCrate(CGameControler& game, MapObject& crate) {
  PlaceLoose(game, crate, crate.picture);
  return true;
}

void RunCrate(CGameControler& game, MapObject& crate) {
  constexpr int kCoins = 5;
  Attacks& attacks = game.arsenal.attacks;
  // The first attack that hits is enough, and no other is spent on the crate in this frame.
  const auto hit = std::ranges::find_if(
      attacks, [&](const AttackingObject& attack) { return HitsCrate(game, attack, crate); });
  if (hit == attacks.end()) return;

  GameApp::AudioPlayEffect("MS3/BoxBroken.mp3");
  crate.sprite.reset();
  game.CreateItem(crate.x, crate.y, crate.item, kCoins);
  Scatter(game, "Tile/boxBroken.plist", {crate.box().centre().x, crate.top() + 40}, 1);
  // The burst reads the bullet, so it comes before SpendBullet can erase it.
  if (hit->type == AttackType::kBullet) game.AirBurst(*hit);
  SpendBullet(game, hit);
}

bool ShowOilCan(CGameControler& game, MapObject& can) {
  Place(game, can, "Animation/oilcan/you1.png", {0.5f, 0})->setScale(kCanScale);
  return true;
}

void RunOilCan(CGameControler& game, MapObject& can) {
  Attacks& attacks = game.arsenal.attacks;
  const Rect box = TallBox(can, can.x - can.width / 2);
  const auto hit = std::ranges::find_if(
      attacks, [&](const auto& attack) { return HitsSoftTarget(game, attack, can, box); });
  if (hit == attacks.end()) return;
  LightFuse(game, can);
  SpendBullet(game, hit);
}

bool ShowBarricade(CGameControler& game, MapObject& barricade) {
  Place(game, barricade, s_HpWallImages[barricade.type], kWallAnchor, z::kForeground);
  // From here on sprite is the health bar and sprite2 the barricade itself. RunBarricade relies on
  // this when it looks for the fill under sprite.
  barricade.sprite2 = std::move(barricade.sprite);  // The one that a monster's blow shakes.
  const HealthBar bar = MakeHealthBar({barricade.x + 50, barricade.top() + 70});
  bar.fill->setTag(tag::kDigits);
  barricade.sprite = bar.frame;
  game.playMap()->addChild(bar.frame, z::kForeground);
  return true;
}

void RunBarricade(CGameControler& game, MapObject& barricade) {
  // The health is only read here. With half of kBarricadeHealth left the bar stands at 50.
  const float health = barricade.value1;
  barricade.counter = 0;  // The next monster's blow may shake it again.
  barricade.sprite->childByTag<ProgressTimer>(tag::kDigits)
      ->setPercentage(health * 100 / kBarricadeHealth);
  // Its rubble falls in front of the map's other objects.
  if (health <= 0) {
    Collapse(game, barricade, "a5", {barricade.box().centre().x, barricade.y}, z::kObjects + 1);
  }
}

bool ShowBreakableWall(CGameControler& game, MapObject& wall) {
  constexpr Strip kHint{"Animation/walltip/", 5, {103, 93}};
  Place(game, wall, s_WallImages[wall.type], kWallAnchor);
  wall.sprite2 = PlayLooped(kHint, wall.position() + Vec2{-50, 150}, {0.5f, 0.6f});
  game.playMap()->addChild(wall.sprite2, z::kObjects);
  return true;
}

void RunBreakableWall(CGameControler& game, MapObject& wall) {
  constexpr int kChopFrame = 10;
  const Rect box = TallBox(wall, wall.x);
  int& health = wall.counter;

  // Bullets stop at the wall without hurting it, even those of a piercing gun.
  std::erase_if(game.arsenal.attacks, [&](const AttackingObject& attack) {
    return attack.type == AttackType::kBullet && Touches(game, attack, box);
  });
  for (const AttackingObject& attack : game.arsenal.attacks) {
    if (attack.type == AttackType::kExplosion && attack.x - wall.x < kBlastRadius) {
      // An explosion brings the wall down whatever its damage or the health left.
      health = 0;
    } else if (attack.type == AttackType::kSwing && attack.countdown == kChopFrame &&
               Touches(game, attack, box)) {
      health -= attack.damage;
      Shudder(wall);
    }
  }
  if (health <= 0) {
    // A wall of type 1 uses the debris files that start with 0.
    Collapse(game, wall, std::to_string(wall.type - 1), wall.position() + Vec2{80, 50});
  }
}

bool ShowFish(CGameControler& game, MapObject& fish) {
  fish.armature = Armature::create("js12dz");
  fish.armature->setScale({-0.7f, 0.7f});
  fish.armature->setPosition(fish.position());
  fish.armature->play(kFishSwims, kFishPassFrames);
  game.playMap()->addChild(fish.armature, z::kMonsters);
  // Home has to be stored before LieInWait, which puts the fish back at these two values.
  fish.value1 = fish.x;
  fish.value2 = fish.y;
  LieInWait(fish, 100, -4);
  return true;
}

void RunFish(CGameControler& game, MapObject& fish) {
  // A fish has no use for these fields under their own names, so they carry its wait, its dying
  // time and whether it was hit.
  int& wait = fish.type;
  int& dyingFrames = fish.item;
  bool& isHit = fish.shown;

  if (wait > 0) {
    --wait;
  } else if (!isHit) {
    Leap(game, fish);
    // Built after the leap, so that attacks meet the fish where it is now. It is centred on the
    // fish's position, and box() supplies only the size.
    const Rect box = Rect::around(fish.position(), fish.box().size());
    for (const AttackingObject& attack : game.arsenal.attacks) {
      // The leap may just have ended and sent the fish home, and a waiting fish cannot be hit. Nor
      // can a second attack restart its dying.
      if (isHit || wait > 0 || !HitsSoftTarget(game, attack, fish, box)) continue;
      fish.armature->play(kFishIsHit, kFishPassFrames);
      isHit = true;
      dyingFrames = attack.type == AttackType::kExplosion ? 20 : 30;
    }
  } else if (--dyingFrames == 0) {
    fish.armature->play(kFishSwims, kFishPassFrames);
    LieInWait(fish, 1000);
  }
  fish.armature->setPosition(fish.position());
}

}  // namespace objects

void CGameControler::OilcanBomb(Sprite* can) {
  constexpr int kDamage = 250;
  arsenal.explode(can->position(), 150, kDamage);
  // Ends whatever is left of the fuse, so that the explosion plays alone before the sprite removes
  // itself.
  can->stopAllActions();
  can->setAnchor({0.5f, 0.1f});
  can->runAction(act::Sequence(Animate(objects::kCanExplodes), act::RemoveSelf()));
}
