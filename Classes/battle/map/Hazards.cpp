// The map objects that hurt the hero: spikes, drips, gas, plants and cage traps.

#include <fmt/format.h>

#include <cmath>

#include "battle/map/ObjectKinds.h"
#include "battle/map/Platforms.h"
#include "core/Common.h"
#include "core/GameApp.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace objects {
namespace {

constexpr int kTrapDamage = 10;
constexpr int kBiteDamage = 20;
constexpr int kGatherFrames = 150;  // Before a drip shows, and between two clouds of gas.
constexpr Strip kGasCloud{"Animation/poisongas/", 7, {201, 342}};

bool IsBeside(const HeroMotion& hero, const MapObject& object, float reach) {
  return std::abs(hero.x - object.x) < reach;
}

// A drip or a cloud starts to gather again.
void Rearm(MapObject& object) {
  object.sprite.reset();
  // With active off, ObjectRun calls Show again, which counts its frames up from 0.
  object.active = false;
  object.state = false;
  object.counter = 0;
}

void CallBackDropOver(MapObject& drip) {
  Rearm(drip);
  // The fall has used up y, so it goes back to the height that the reader kept in value2.
  drip.y = drip.value2;
}

void AnimateDrip(MapObject& drip, std::string_view prefix, int frames, float delay,
                 std::function<void()> then = {}) {
  const common::Textures textures = common::AddTextureCacheArray(prefix, frames);
  drip.sprite->stopAllActions();
  common::RunNewAnimation(drip.sprite, common::CreateAnimationFrame(textures, delay), false,
                          std::move(then));
}

}  // namespace

bool ShowSpikes(CGameControler& game, MapObject& spikes) {
  const bool swamp = levels::Chapter(game.level.number) == 1;
  Place(game, spikes, swamp ? "Tile/b4.png" : spikes.picture, kCorner, z::kHero);
  return true;
}

void RunSpikes(CGameControler& game, MapObject& spikes) {
  constexpr int kFramesBetweenPricks = 50;
  int& cooldown = spikes.type;
  if (cooldown > 0) --cooldown;
  // The wading test stands first, so it runs on each frame, even while the cooldown holds off the
  // damage. A prick sets 50, and the next can come 50 frames later.
  if (!WadeThroughSpikes(spikes, game.hero) || cooldown > 0) return;
  game.BeAttack(kTrapDamage);
  cooldown = kFramesBetweenPricks;
}

bool ShowDrip(CGameControler& game, MapObject& drip) {
  // Rearm leaves sprite2 in place, so it is made once and serves for later drops too.
  if (!drip.sprite2) {
    drip.sprite2 = Sprite::create("Animation/drops/di.png", {drip.x, drip.value1}, {0.5f, 0.6f});
    game.playMap()->addChild(drip.sprite2, z::kObjects);
  }
  if (++drip.counter <= kGatherFrames) return false;
  Place(game, drip, fmt::format("Animation/drops/tou{}.png", drip.type + 1), {0.5f, 0.1f});
  return true;
}

void RunDrip(CGameControler& game, MapObject& drip) {
  constexpr int kLetsGo = 250;
  constexpr float kSpeed = 8;
  constexpr float kLostBelow = -10;
  const HeroMotion& hero = game.hero;
  const float floor = drip.value1;
  bool& splashing = drip.state;

  if (splashing) return;
  // The counter comes here at 151 from ShowDrip, and the drop hangs on for 99 more frames; at 250
  // the counter stays, and the fall begins on the next frame.
  if (drip.counter < kLetsGo) {
    if (++drip.counter < kLetsGo) return;
    GameApp::AudioPlayEffect("MS/Sound/EfDrops.mp3");
    return AnimateDrip(drip, "Animation/drops/a", 5, 0.3f);
  }

  drip.y -= kSpeed;
  // The hit is tested before the floor, and it returns at once because the sprite that setY needs
  // is gone.
  if (IsBeside(hero, drip, kHeroHalfWidth) && drip.y > hero.y && drip.y < hero.y + kHeroHeight) {
    game.BeAttack(kTrapDamage);
    return CallBackDropOver(drip);
  }
  if (drip.y < floor) {
    drip.y = floor;
    splashing = true;
    // The callback holds a reference to the record, so the record must not move in memory while
    // the splash plays.
    AnimateDrip(drip, "Animation/drops/b", 6, 0.05f, [&drip] { CallBackDropOver(drip); });
  } else if (drip.y < kLostBelow) {
    // Only a floor lower than -10 lets a drop get here; with a higher one the splash comes first.
    return CallBackDropOver(drip);
  }
  drip.sprite->setY(drip.y);
}

bool ShowGas(CGameControler& game, MapObject& gas) {
  if (++gas.counter <= kGatherFrames) return false;
  GameApp::AudioPlayEffect("MS/Sound/EfGas.mp3");
  // The record owns the cloud, so the callback cannot outlive it.
  gas.sprite = PlayOnce(kGasCloud, gas.position(), {0.5f, 0.12f}, [&gas] { Rearm(gas); });
  game.playMap()->addChild(gas.sprite, z::kEffects);
  return true;
}

void RunGas(CGameControler& game, MapObject& gas) {
  constexpr Size kReach{70, 270};
  bool& hasHurt = gas.state;
  if (hasHurt || !IsBeside(game.hero, gas, kReach.width) ||
      !RectInRect(game.hero.y, kHeroHeight, gas.y, kReach.height)) {
    return;
  }
  hasHurt = true;
  game.BeAttack(kTrapDamage);
}

bool ShowPlant(CGameControler& game, MapObject& plant) {
  plant.armature = Armature::create("shirenhua");
  plant.armature->setPosition(plant.position());
  game.playMap()->addChild(plant.armature, z::kObjects);
  return true;
}

void RunPlant(CGameControler& game, MapObject& plant) {
  constexpr int kBiteFrames = 80;
  constexpr int kJawsClose = -30;
  constexpr int kBiteEnds = -85;
  constexpr int kRestFrames = 100;
  constexpr Vec2 kReach{100, 80};
  constexpr float kJawHeight = 40;
  const HeroMotion& hero = game.hero;
  const bool near = IsBeside(hero, plant, kReach.x);
  int& timer = plant.item;

  // The timer loses one each frame. At 0 a near hero sets off the bite, at -30 the jaws can hurt,
  // and at -85 it goes back to 100, which makes a round of 184 frames.
  if (--timer == 0 && near) {
    timer = -1;
    plant.armature->play(0, kBiteFrames);
  }
  if (timer >= 0) return;
  plant.armature->setScaleX(hero.x < plant.x ? -1 : 1);
  const bool level = std::abs(hero.box().centre().y - plant.y - kJawHeight) < kReach.y;
  // Damage is tested on this one frame, so a hero who has stepped out of reach by then is spared.
  if (timer == kJawsClose && near && level) game.BeAttack(kBiteDamage);
  if (timer == kBiteEnds) timer = kRestFrames;
}

bool ShowCageTrap(CGameControler& game, MapObject& trap) {
  Place(game, trap, "Tile/c1.png");
  return true;
}

void RunCageTrap(CGameControler& game, MapObject& trap) {
  constexpr int kFramesPerPoint = 10;
  int& tick = trap.type;
  if (MoveCageTrap(trap, game.hero)) {
    game.vitals.imprisoned = true;
    // One point goes on the first frame held and then on every tenth. The tick is kept when he
    // gets free, so a new capture goes on from there.
    if (tick == 0) --game.vitals.health;
    tick = (tick + 1) % kFramesPerPoint;
    game.CreateInPrisonPlist();
  }
  trap.sprite->setY(trap.y);
}

}  // namespace objects

void CGameControler::CreateInPrisonPlist() {
  // RunCageTrap asks on each frame that the hero is held; the guard keeps it to one effect at a
  // time, each lasting a second.
  if (effects.cage) return;
  effects.cage = ParticleSystem::create("inPrison.plist", hero.position() + Vec2{0, 80});
  effects.cage->setScale(2);
  effects.cage->runAction(act::Sequence(act::MoveBy(0.8f, {0, 60}), act::Delay(0.2f),
                                        act::Call([this] { effects.cage.reset(); })));
  playMap()->addChild(effects.cage, z::kEffects);
}
