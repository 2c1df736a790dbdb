// Hurting and healing the hero, and watching for his death.

#include <fmt/format.h>

#include <algorithm>

#include "battle/CGameControler.h"
#include "battle/overlays/ccbControlMenu.h"
#include "core/Common.h"
#include "core/GameApp.h"
#include "engine/base/System.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kFramesBetweenCries = 300;
constexpr float kFallenBelow = -200;

constexpr Strip kHealBehind{"Animation/heal/hou/", 9, {226, 235}};
constexpr Strip kHealInFront{"Animation/heal/qian/", 11, {226, 235}};
constexpr Vec2 kHealAnchor{0.59f, 0.18f};

void SplashBlood(CGameControler& game) {
  Sprite* splat = Sprite::create(fmt::format("tu4/blood{}.png", 1 + RandomBelow(2)));
  splat->setRotation(RandomBelow(360));
  splat->setScale(0.5f + RandomBelow(50) / 100.0f);
  splat->setX(game.hero.x + RandomBelow(50) - 25);
  splat->setY(game.hero.y + kHeroHeight + RandomBelow(50));
  splat->runAction(act::Sequence(act::FadeOut(2), act::RemoveSelf()));
  game.playMap()->addChild(splat, z::kForeground);
}

// Runs when the front strip ends: lets go of that strip and puts a burst of particles above the
// hero's feet, at his full height.
void HealEffectOver2(CGameControler& game) {
  constexpr float kParticleSeconds = 1.5f;
  // A reference to the game's own slot, not to a local pointer. The callback below runs after this
  // function has returned and has to clear that slot, so the game must outlive the action.
  OwnedNode<Node>& particles = game.effects.healParticles;

  game.effects.healInFront.reset();
  particles = ParticleSystem::create("Animation/heal/jiaxue.plist",
                                     game.hero.position() + Vec2{0, kHeroHeight});
  particles->runAction(
      act::Sequence(act::Delay(kParticleSeconds), act::Call([&particles] { particles.reset(); })));
  game.playMap()->addChild(particles, z::kForeground + 1);
}

void ShowHealing(CGameControler& game) {
  const auto play = [&game](const Strip& strip, int z, std::function<void()> then) {
    Sprite* sprite = PlayOnce(strip, game.hero.position(), kHealAnchor, std::move(then));
    sprite->setScaleX(game.hero.facing);
    game.playMap()->addChild(sprite, z);
    return sprite;
  };
  HeroEffects& effects = game.effects;
  // The two strips end on their own, and each clears its own slot. The front one, with 11 frames
  // against 9, also starts the particles.
  effects.healBehind = play(kHealBehind, z::kHero - 1, [&effects] { effects.healBehind.reset(); });
  effects.healInFront = play(kHealInFront, z::kEffects, [&game] { HealEffectOver2(game); });
}

void WarnOfLowHealth(Vitals& vitals) {
  constexpr int kShortestRest = 70;
  if (HealthBand(vitals.health) < kLowestHealthBand || vitals.lowHealthSoundCooldown != 0) return;
  GameApp::AudioPlayEffect("MS/Sound/EfBloodLess.mp3");
  // The rest grows with health, so the warning comes more often as he weakens: sounded at health
  // 20 it waits 90 checks, at health 5 it waits 75.
  vitals.lowHealthSoundCooldown = vitals.health + kShortestRest;
}

}  // namespace

// The first hit after a rest plays one cry and starts a 300-frame cooldown. A hit within that time
// plays the other sound, provided that hurtFlashAllowed has been set again since the last hit. The
// damage counts in either case.
void CGameControler::BeAttack(int damage) {
  if (vitals.hurtSoundCooldown == 0) {
    GameApp::AudioPlayEffect("MS/Sound/EfBeAttacked2.mp3");
    vitals.hurtSoundCooldown = kFramesBetweenCries;
    ShowHurt();
  } else if (vitals.hurtFlashAllowed) {
    GameApp::AudioPlayEffect("MS/Sound/EfBeAttacked.mp3");
    ShowHurt();
  }
  vitals.hurtFlashAllowed = false;
  // Health may drop below zero here; DeadCheck decides what follows.
  vitals.health -= damage;
  tally.unhurt = false;
  foes.combo.end();
  SplashBlood(*this);
}

void CGameControler::EffectTime() {
  if (vitals.hurtSoundCooldown > 0) --vitals.hurtSoundCooldown;
}

// Takes no heal box itself, so a caller that spends one has to do so beforehand, as DeadCheck
// does. It also ends being caged.
void CGameControler::Heal() {
  GameApp::AudioPlayEffect("MS2/heal.mp3");
  ShowHealing(*this);
  stars.countHeal();
  vitals.health = kFullHealth;
  vitals.caged = 0;
  ShowHealBox();
}

// The order of the branches decides the outcome. Spent health uses a box before a fall is
// considered, but a hero at y = -201 with health 40 gets the revive panel even if he has boxes
// left.
void CGameControler::DeadCheck() {
  if (phase.heroDead) return;
  vitals.health = std::min(vitals.health, kFullHealth);
  overlays.controlPanel->ShowBlood(vitals.health);
  if (vitals.lowHealthSoundCooldown > 0) --vitals.lowHealthSoundCooldown;

  if (vitals.health <= 0 && vitals.healBoxes > 0) {
    // The last box of a tutorial heals without being used up, so the hero cannot run out of boxes
    // here.
    const bool tutorialsLastBox = level.isTutorial() && vitals.healBoxes == 1;
    if (!tutorialsLastBox) --vitals.healBoxes;
    Heal();
  } else if (hero.y < kFallenBelow || vitals.health < 0) {
    ShowRevivePanel();
  } else if (escort.health > 0) {
    WarnOfLowHealth(vitals);
    ShowHeadIcon();
  } else {
    // Reached whenever escort.health is 0 or less, while the hero himself needs neither a box nor
    // a revival.
    LoseEscort();
  }
}
