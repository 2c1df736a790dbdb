// One frame of the battle. Every feature relies on the order of the calls here.

#include <cmath>

#include "battle/CGameControler.h"

namespace {

void ScrollToArena(CGameControler& game) {
  constexpr float kSpeed = 3;
  HeroMotion& hero = game.hero;
  const float arenaLeft = game.level.lastScreenLeft();
  if (arenaLeft <= hero.viewLeft()) return;
  // The hero stands still on the map, so a smaller screenX moves the view to the right. When less
  // than 3 is left, the view is set exactly on the arena's edge instead of passing it.
  hero.screenX = arenaLeft - hero.viewLeft() < kSpeed ? hero.x - arenaLeft : hero.screenX - kSpeed;
  game.SetLocation();
}

void CountDownToWin(CGameControler& game) {
  Phase& phase = game.phase;
  if (phase.heroDead) return;
  if (phase.bossReward) {
    game.BossBox();
    // Here the end of the boss's box decides the win, not the countdown. In the other branch Win
    // comes on the step from 1 to 0 and, as the count then rests at 0, only once.
    --phase.countdown;
    if (phase.bossBoxOver) game.Win();
  } else if (phase.winning && phase.countdown > 0 && --phase.countdown == 0) {
    game.Win();
  }
}

void WalkOff(CGameControler& game) {
  const Arsenal& arsenal = game.arsenal;
  game.arsenal.putOutFlame();
  game.hero.x += game.hero.walkSpeed();
  game.display()->GetArmature()->setPosition(game.hero.position());
  game.display()->GetArmature()->setScale(1);
  game.display()->RunAction(arsenal.gunInHand() ? hero_action::kWalk : arsenal.blade.actions.walk);
  game.WinCheck();
}

void RunClock(CGameControler& game) {
  if (game.limit.intro) return game.LimitInit();
  if (game.phase.heroDead) return;
  ++game.tally.framesPlayed;
  game.EffectTime();
  if (game.level.hasLimit()) game.LimitUpdata();
  game.ButtonPressCheck();
}

void RunCage(CGameControler& game) {
  constexpr int kFramesPerPoint = 10;
  Vitals& vitals = game.vitals;
  vitals.imprisoned = false;
  if (vitals.caged <= 0) return;
  // Tests the count before lowering it: 25 frames in the cage cost a point at 20 and at 10, two in
  // all.
  if (vitals.caged-- % kFramesPerPoint == 0) --vitals.health;
  game.CreateInPrisonPlist();
}

void RunCombat(CGameControler& game) {
  game.foes.sparkAllowed = true;
  game.vitals.hurtFlashAllowed = true;
  game.AttackRun();
  game.ItemCheck();
  // Once the win is settled the monsters stand still, but pickups can still be taken.
  if (!game.phase.winning && !game.phase.bossReward) {
    game.MonsterFresh();
    game.MonsterRun();
    game.MonsterAttackRun();
  }
  game.AttackCheck();
  game.CreateCombo();
}

}  // namespace

void CGameControler::Timer() {
  if (phase.frozen || guide.paused || phase.dialogOpen()) return;
  ShakeWindow();
  ShowScore();
  // The score is drawn before this, so the counters stay current while a skill holds up the rest
  // of the frame.
  if (skill.running || SkillCheck()) return;
  if (phase.scrollingToArena) return ScrollToArena(*this);
  CountDownToWin(*this);
  if (phase.walkingOff) return WalkOff(*this);
  RunClock(*this);

  if (HeroFall()) {
    WinCheck();
    GuideCheck();
  }
  foes.soundsPlayed.reset();
  RunCage(*this);
  GrenadeRun();
  ObjectRun();
  // While the hero is on an object the older checkpoint is kept.
  if (!hero.onObject) hero.checkpoint = hero.checkpointCandidate;

  const bool inControl = !phase.heroDead && !limit.intro;
  if (inControl) RunCombat(*this);
  // Also called for a dead hero or during the intro, with false to say that the player has no
  // control.
  HeroMove(inControl);
  if (controls.firing) CreateAttack();
  NeedKillShow();
  SetLocation();
  if (phase.heroDead) return;

  // Runs down to -1 and rests there.
  if (arsenal.attackTimer >= 0) --arsenal.attackTimer;
  if (level.isEscort()) VIPCheck();
  HeroAim();
  HeroAction();
  DeadCheck();
  HeroTint();
}
