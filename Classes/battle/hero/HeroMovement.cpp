// The hero's share of a frame: his physics applied to the current map, and what follows him.

#include "battle/CGameControler.h"
#include "battle/hero/HeroPhysics.h"
#include "core/Common.h"

using namespace engine;

namespace {

constexpr Strip kLandingPuff{"Animation/JumpOver/", 5, {90, 89}};

// True while a throw keeps him standing.
bool RunThrow(CGameControler& game) {
  const int releaseFrame = game.hero.robot ? 11 : 27;
  int& timer = game.arsenal.throwTimer;
  if (timer < 1) return false;
  // Compares before counting down. At 27 the grenade leaves, and he stands for 26 more frames
  // while the timer runs out. A throw has to start at the release frame or above, or no grenade is
  // made.
  if (timer-- == releaseFrame) game.GrenadeCreate();
  return true;
}

bool MayWalk(const CGameControler& game) {
  // A swing roots him on the ground only; once he has jumped he can steer while swinging.
  const bool rootedBySwing = game.arsenal.isSwinging() && game.hero.jumps == 0;
  return !rootedBySwing && game.hero.knockBack == 0;
}

Vec2 AimPoint(const HeroMotion& hero, bool gunInHand) {
  constexpr float kAhead = 100;
  constexpr float kDip = 4;
  // A slope goes before the vertical speed. With a gun, slope 1 puts the point 4 below his feet
  // and slope -1 puts it 4 above; off a slope, a speed of 5 puts it 20 below.
  const float tilt = hero.slope != 0 ? hero.slope : hero.vy;
  return {hero.x + kAhead, gunInHand ? hero.y - kDip * tilt : hero.y};
}

void TrailEffects(CGameControler& game, Vec2 previous) {
  constexpr float kParticleLag = 10;
  const Vec2 now = game.hero.position();
  if (Node* particles = game.effects.healParticles) {
    // The particles lag against the movement: a step of 4 to the right sets them 40 to the left of
    // him.
    particles->setPosition(now + Vec2{0, kHeroHeight} + (previous - now) * kParticleLag);
  }
  if (Node* pickup = game.effects.pickup) pickup->setPosition(now);
}

}  // namespace

bool CGameControler::CheckInWall(float x, float y, float halfWidth, float height) {
  return InWall(stage.front->GetSolids(), hero, {x, y, halfWidth, height});
}

bool CGameControler::CheckCrash(float x, float& y, float halfWidth, float height, float lift,
                                bool stepUp) {
  Probe box{x, y, halfWidth, height};
  const bool blocked =
      Crashes(stage.front->GetSolids(), hero, controls.direction != 0, box, lift, stepUp);
  // The probe's height is handed back through y whether or not it was blocked, so the caller's
  // value may change either way.
  y = box.y;
  return blocked;
}

bool CGameControler::HeroFall() {
  const Footing footing = FindFooting(stage.front->GetSolids(), hero);
  // HeroAction reads and clears this event to leave the firing poses on landing.
  if (footing.landed) controls.lastEvent = InputEvent::kLanded;
  if (footing.afterJump) {
    Sprite* puff = PlayOnce(kLandingPuff, hero.position(), {0.56f, 0.1f});
    puff->setScaleX(hero.facing);
    display()->addChild(puff, z::kEffects);
  }
  return footing.grounded;
}

void CGameControler::HeroMove(bool inControl) {
  hero.vx = 0;
  // A locked arena sets this from the start. Walk can turn it on as well but not off.
  bool acrossScreen = phase.arenaLocked;
  // RunThrow stands before MayWalk because it also counts the throw down, and a swing or
  // knock-back must not hold that up. Out of control, neither runs and the throw waits.
  if (inControl && !RunThrow(*this) && MayWalk(*this)) {
    acrossScreen |= Walk(hero, controls.direction, level.width);
  }
  hero.aimPoint = AimPoint(hero, arsenal.gunInHand());

  // Taken before Advance moves him, as TrailEffects needs the distance covered in this frame.
  const Vec2 previous = hero.position();
  if (Advance(stage.front->GetSolids(), hero, controls.direction != 0, acrossScreen)) {
    for (Node* heal : {effects.healBehind.get(), effects.healInFront.get()}) {
      if (heal) heal->setScaleX(hero.facing);
    }
  }
  TrailEffects(*this, previous);
}
