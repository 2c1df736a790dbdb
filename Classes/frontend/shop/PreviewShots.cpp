/*
 * Keeps the flying shots in a list and their pictures as children of this node. A step moves the
 * shots with AttackRun() and then drops the finished ones with AttackCheck(). A cluster shot that
 * reaches the range's end bursts into fragments, which first fly as mere pictures and then join
 * the list as shots heading right.
 */
#include "frontend/shop/PreviewShots.h"

#include <fmt/format.h>

#include "core/Common.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

constexpr int kLeft = -1;
constexpr float kSpeed = 10;
constexpr int kShotLife = 20;
constexpr int kFlameLife = 10;
constexpr float kRangeEnd = -20;
constexpr float kScreenEnd = 300;  // For the fragments, which fly back to the right.

constexpr float kBlasterSpread = 0.349f;
constexpr Vec2 kBoltSpacing{0, 10};
constexpr float kSawSpin = 10;

constexpr int kShotZ = 3;
constexpr int kBurstZ = 5;
constexpr int kFragmentZ = 10;

constexpr Strip kFlame{"Animation/fire/", 7, {313, 133}};
constexpr Vec2 kFlameAnchor{0.02f, 0.14f};
constexpr Strip kBurst{"Animation/grenade/d", 6, {81, 99}};

struct Fragment {
  float rotation;
  Vec2 way;
  float seconds;
};
constexpr std::array<Fragment, 3> kFragments{{
    {180, {50, 0}, 0.6f},
    {240, {30, -40}, 0.5f},
    {120, {30, 40}, 0.5f},
}};

Sprite* FragmentPicture(Vec2 position) {
  return Sprite::create("bullet/9/1.png", position, {0, 0.5f});
}

bool IsFlame(const AttackingObject& shot) { return shot.type == AttackType::kFlame; }

}  // namespace

// The reference stays good while more shots are added, since a list doesn't move its elements. The
// life given here runs down for shotgun shots and flames alone.
AttackingObject& PreviewShots::add(int weapon, Vec2 position, Vec2 velocity) {
  return shots_.emplace_back(AttackingObject{.x = position.x,
                                             .y = position.y,
                                             .vx = velocity.x,
                                             .vy = velocity.y,
                                             .damage = weapon,
                                             .life = kShotLife});
}

void PreviewShots::fire(int gun, Vec2 muzzle) {
  addBullet(gun, muzzle, 0);
  // The blaster fans out by about 20 degrees to either side; the crossbow sends parallel bolts 10
  // above and below the first.
  if (gun == kTriBlaster) {
    addBullet(gun, muzzle, kBlasterSpread);
    addBullet(gun, muzzle, -kBlasterSpread);
  } else if (gun == kTripleCrossbow) {
    addBullet(gun, muzzle - kBoltSpacing, 0);
    addBullet(gun, muzzle + kBoltSpacing, 0);
  }
}

void PreviewShots::addBullet(int gun, Vec2 position, float angle) {
  // At an angle of 0.349 the speed of 10 splits into about -9.4 across and 3.4 up.
  AttackingObject& shot =
      add(gun, position, Vec2{kLeft * std::cos(angle), std::sin(angle)} * kSpeed);
  // A shotgun shot has no picture but still flies and counts in count() until it ends.
  if (gun == kShotgun) return;
  shot.sprite = Sprite::create(fmt::format("bullet/{}/3.png", gun), position);
  shot.sprite->setFlipX(true);
  shot.sprite->setRotation(Degrees(-angle * kLeft));
  addChild(shot.sprite, kShotZ);
}

bool PreviewShots::feedFlame(Vec2 nozzle) {
  const auto burning = std::ranges::find_if(shots_, IsFlame);
  if (burning != shots_.end()) {
    // At most one flame exists. Feeding it renews its life without moving it; unfed, it goes out
    // after 10 steps.
    burning->life = kFlameLife;
    return true;
  }
  AttackingObject& flame = add(kFlamethrower, nozzle, {});
  flame.type = AttackType::kFlame;
  flame.life = kFlameLife;
  flame.sprite = PlayLooped(kFlame, nozzle, kFlameAnchor);
  flame.sprite->setScaleX(kLeft);
  addChild(flame.sprite, kShotZ);
  return false;
}

void PreviewShots::clear() {
  shots_.clear();
  // Bursts and their fragments are children that the list doesn't know, so emptying the list would
  // leave them behind.
  removeAllChildren();
}

void PreviewShots::AttackRun() {
  for (AttackingObject& shot : shots_) {
    shot.x += shot.vx;
    shot.y += shot.vy;
    if (shot.damage == kShotgun || IsFlame(shot)) --shot.life;
    if (!shot.sprite) continue;
    shot.sprite->setPosition(shot.position());
    if (shot.damage == kSawLauncher) shot.sprite->setRotation(shot.sprite->rotation() + kSawSpin);
  }
}

void PreviewShots::AttackCheck() {
  shots_.remove_if([this](const AttackingObject& shot) {
    // From x 121 a shot crosses -20 on its 15th step, at -29.
    const bool atEnd = shot.x < kRangeEnd;
    // burst() adds nodes and no shots, so the list doesn't change while remove_if walks it; the
    // fragments join later, from their actions.
    if (atEnd && shot.damage == kClusterLauncher && shot.burst) burst(shot.position());
    // Tests for exactly 0, so a check must follow each run, or a life could step past it.
    return atEnd || shot.life == 0 || shot.x > kScreenEnd;
  });
}

void PreviewShots::burst(Vec2 position) {
  addChild(PlayOnce(kBurst, position), kBurstZ);
  GameApp::AudioPlayEffect("MS/Weapon/grenade.mp3");
  for (const auto& [rotation, way, seconds] : kFragments) {
    Sprite* fragment = FragmentPicture(position);
    fragment->setRotation(rotation);
    const auto flyOn = [this, fragment] { BulletAimMonster(fragment->position()); };
    // The call comes before the removal because it reads where the fragment has got to. The move
    // also carries it back inside the range: a burst at x -21 hands over at 29 or 9, where
    // AttackCheck() doesn't drop it at once.
    fragment->runAction(
        act::Sequence(act::MoveBy(seconds, way), act::Call(flyOn), act::RemoveSelf()));
    addChild(fragment, kBurstZ);
  }
}

void PreviewShots::BulletAimMonster(Vec2 position) {
  AttackingObject& shot = add(kClusterLauncher, position, {kSpeed, 0});
  // Keeps the fragment, which counts as a cluster shot too, from bursting again.
  shot.burst = false;
  shot.sprite = FragmentPicture(position);
  addChild(shot.sprite, kFragmentZ);
}
