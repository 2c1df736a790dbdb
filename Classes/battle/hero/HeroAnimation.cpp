// Which animation the hero plays, where he aims, and how he is tinted.

#include <cmath>

#include "battle/CGameControler.h"
#include "battle/hero/HeroPhysics.h"

using namespace engine;
using namespace hero_action;

namespace {

constexpr int kSomersaultFrames = 15;
constexpr int kRecoilFrames = 11;

// Picks the hero's animation from his jumps, speed, timers and controls. It is built afresh for
// each HeroAction call and holds references, so what it changes in the arsenal stays changed.
class Animator {
 public:
  explicit Animator(CGameControler& game)
      : game_(game), hero_(game.hero), arsenal_(game.arsenal), display_(*game.display()) {}

  void withBlade() {
    const BladeActions& actions = arsenal_.blade.actions;
    // A swing in progress keeps its own animation until its timer runs out.
    if (arsenal_.attackTimer > 0) return;
    if (hero_.jumps == 0 && !hero_.inAir) {
      if (!throwing()) display_.RunAction(walking() ? actions.walk : actions.idle);
    } else if (hero_.jumps == 0 || !rising()) {
      display_.RunAction(actions.fall);
    } else if (hero_.jumps == 1) {
      display_.RunAction(actions.jump);
    } else {
      display_.RunAction(kSomersault, kSomersaultFrames);
      display_.ChangeWeapon(arsenal_.blade.id);
    }
  }

  void withGunAtRest() {
    if (hero_.jumps == 0 && !hero_.inAir) {
      if (throwing()) return;
      showWeapons();
      if (walking()) {
        // HeroAction also comes here on landing, when a shot may still be running. Without this
        // test, idle would cut into it.
        walk();
      } else if (!game_.controls.firing && arsenal_.attackTimer <= 0) {
        display_.RunAction(kIdle);
      }
    } else if (hero_.isSomersaulting()) {
      somersault();
    } else {
      display_.RunAction(hero_.jumps == 1 && rising() ? kJump : kFall);
      showWeapons();
    }
  }

  void withGunFiring() {
    // A slow zone counts as ground even in mid-jump. Elsewhere, a hero who has not jumped counts
    // as airborne once he drops faster than 4 pixels a frame.
    if ((hero_.jumps == 0 && !hero_.isDropping()) || hero_.inSlowZone) {
      firingOnGround();
    } else {
      firingInAir();
    }
  }

 private:
  bool walking() const { return game_.controls.direction != 0; }
  bool throwing() const { return arsenal_.throwTimer > 0; }
  bool rising() const { return hero_.vy >= kTopOfJump; }
  // True at a single value of the timer: with an interval of 10, when it stands at 9. Each shot
  // thus starts its recoil once.
  bool justShot() const { return arsenal_.attackTimer == arsenal_.gun.interval - 1; }
  void walk() { display_.RunAction(hero_.robot ? kRobotWalk : kWalk); }

  void somersault() {
    display_.RunAction(kSomersault, kSomersaultFrames);
    arsenal_.weaponsHidden = true;
  }

  void showWeapons() {
    // Clears the flag as it reads it, so the weapons are put back once after a somersault and not
    // on every frame.
    if (std::exchange(arsenal_.weaponsHidden, false)) game_.ShowWeapons();
  }

  void firingOnGround() {
    showWeapons();
    if (walking()) {
      walk();
    } else if (game_.controls.lastEvent == InputEvent::kReleased) {
      if (!hero_.robot) display_.RunAction(kIdle);
    } else if (justShot() && hero_.robot) {
      display_.RunAction(arsenal_.gun.shotAction);
    } else if (justShot()) {
      // Restarted so that a new shot shows its recoil even if the same action is already current.
      // The robot's RunAction above lets a current one play on.
      display_.RestartAction(arsenal_.gun.shotAction, kRecoilFrames);
    }
  }

  void firingInAir() {
    if (justShot()) {
      display_.RestartAction(arsenal_.flamethrowerInHand ? kJump : kShootInAir, kRecoilFrames);
    } else if (game_.controls.lastEvent != InputEvent::kJumped) {
      // While he is not yet falling, the current animation is left to play.
      if (hero_.vy >= 0) return;
      display_.RunAction(kFall);
      showWeapons();
    } else if (hero_.jumps > 1) {
      somersault();
    } else {
      display_.RunAction(hero_.vy > 0 ? kJump : kFall);
    }
  }

  CGameControler& game_;
  const HeroMotion& hero_;
  Arsenal& arsenal_;
  CHero& display_;
};

}  // namespace

void CGameControler::HeroAction() {
  if (phase.scrollingToArena) return;
  if (arsenal.casingTimer > 0) --arsenal.casingTimer;
  // Until the count falls to kKnockBackEnds, no new animation is chosen. After that it still runs
  // down to 0, which MayWalk waits for, while the animations are already free again.
  if (hero.knockBack > 0 && --hero.knockBack > kKnockBackEnds) return;

  Animator animator(*this);
  if (!arsenal.gunInHand()) {
    animator.withBlade();
  } else if (controls.lastEvent == InputEvent::kLanded) {
    // Used up at once, so landing gives one frame of the resting choice even while he fires; the
    // next frame goes by the attack timer again.
    controls.lastEvent = InputEvent::kNone;
    animator.withGunAtRest();
  } else if (arsenal.attackTimer < 1) {
    animator.withGunAtRest();
  } else {
    animator.withGunFiring();
  }
}

void CGameControler::HeroAim() {
  if (!arsenal.gunInHand()) return;
  const Vec2 ahead = hero.aimPoint - hero.position();
  // The flamethrower stays level, and a target found by auto-aim goes before the aim point.
  // Without a target, an aim point 100 ahead and 4 below gives atan(-0.04), about -2.3 degrees.
  const float angle =
      arsenal.flamethrowerInHand ? 0 : foes.autoAim.value_or(std::atan(ahead.y / ahead.x));
  display()->HeroAim(Degrees(angle), hero.facing);
}

void CGameControler::HeroTint() {
  constexpr Color kChilled{0, 0, 200};
  constexpr Color kPoisoned{0, 200, 0};
  const bool poisoned = vitals.caged > 0 || vitals.imprisoned;
  // The chill goes before the poison, so a hero who is both slowed and caged looks blue.
  display()->GetArmature()->setColor(hero.slowed > 0 ? kChilled : poisoned ? kPoisoned : kWhite);
}

void CGameControler::ShowWeapons() {
  display()->ChangeWeapon(arsenal.blade.id);
  display()->ChangeWeapon(arsenal.gun.id);
}
