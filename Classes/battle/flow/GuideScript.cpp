// The tutorial's script: what each step waits for, and how far it lets the hero walk.

#include "battle/CGameControler.h"

using namespace guide_step;

namespace {

constexpr float kFirstTargetX = 700;
constexpr engine::Vec2 kSecondTarget{920, 120};
constexpr float kFirstLedgeX = 1080;
constexpr float kSecondLedgeX = 1200;
constexpr int kHordeSize = 8;

void Teach(CGameControler& game, int text, Taught lesson, int nextStep) {
  // GuideTalk comes first because GuideAnswer matches the control against the text it stores. The
  // step moves on at once, but where it then equals resumeStep the script rests until GuideOpenWay
  // raises that.
  game.GuideTalk(text, false);
  game.GuideShield(lesson);
  game.guide.step = nextStep;
}

void OpenWay(CGameControler& game, int walkLimit, int nextStep) {
  game.level.width = walkLimit;
  game.guide.step = nextStep;
  // One step ahead, so the new step runs without waiting for a control.
  game.guide.resumeStep = nextStep + 1;
}

void RunStep(CGameControler& game) {
  Guide& guide = game.guide;
  const float x = game.hero.x;
  const float roomLeft = game.level.width - x;
  const int monsters = game.foes.monsters.size();

  switch (guide.step) {
    case kStart:
      game.GuideTalk(guide_text::kWelcome, false);
      guide.step = guide.resumeStep;
      break;
    case kWalk:
      // The exact comparison holds because GuideTalk marks this very x, and it makes the second
      // mark appear once. The target exists by now: the script rests on kWalk until the walking
      // board is answered, and the mark is set before that board.
      if (x >= kFirstTargetX && guide.target->x() == kFirstTargetX) game.GuideMark(kSecondTarget);
      if (x >= kSecondTarget.x) Teach(game, guide_text::kJump, Taught::kJump, guide.resumeStep);
      break;
    case kFirstJump:
      if (x >= kFirstLedgeX) Teach(game, guide_text::kDoubleJump, Taught::kJump, guide.resumeStep);
      break;
    case kSecondJump:
      if (x >= kSecondLedgeX) guide.target.reset();
      if (roomLeft <= 700) Teach(game, guide_text::kAttack, Taught::kFire, kFirstSwing);
      break;
    // Reached when the first swing has raised resumeStep to 5; the script then rests on
    // kFirstFight.
    case kFirstSwing: guide.step = kFirstFight; break;
    case kFirstFight:
      // resumeStep gets this value when the second attack board is answered, so clearing the
      // monsters earlier does not open the way.
      if (guide.resumeStep == kPickups && monsters == 0 && roomLeft <= 520) {
        OpenWay(game, 3300, kPickups);
      }
      break;
    case kPickups:
      if (game.arsenal.grenades > 0 && guide.leverItemTaken) OpenWay(game, 3800, kCrowd);
      break;
    case kCrowd:
      if (roomLeft <= 490 && monsters > 0) {
        Teach(game, guide_text::kGrenade, Taught::kGrenade, kCrowdCleared);
      }
      break;
    case kCrowdCleared:
      if (monsters == 0) OpenWay(game, 4800, kEnergy);
      break;
    case kEnergy:
      if (game.skill.energy < kFullSkillGauge) break;
      guide.step = kHorde;
      // Two steps ahead, so that the horde's step runs; kBossWarning falls to the default and
      // waits for a change from elsewhere.
      guide.resumeStep = kHurtByBoss;
      break;
    case kHorde:
      if (monsters >= kHordeSize) Teach(game, guide_text::kSkill, Taught::kSkill, kBossWarning);
      break;
    case kHurtByBoss:
      if (game.vitals.healBoxes >= kMaxHealBoxes) break;
      game.GuideTalk(guide_text::kSupply, false);
      guide.step = kSupply;
      break;
    default: break;
  }
}

}  // namespace

void CGameControler::GuideCheck() {
  if (!level.isTutorial()) return;
  if (guide.step == kReward) {
    GuideTalk(guide_text::kPraise, false);
    // Moves off kReward so that the praise is given once.
    ++guide.step;
  } else if (guide.step != guide.resumeStep) {
    RunStep(*this);
  } else if (guide.step == kFirstFight && level.width - hero.x <= kScreenWidth) {
    Teach(*this, guide_text::kAttackAgain, Taught::kFire, kFirstFight);
  }
}

void CGameControler::GuideOpenWay(Taught answered) {
  constexpr std::array kWalkLimits{0, 900, 1000, 1200, 1500, 1800, 2500, 3000, 4000, 4800};
  switch (answered) {
    case Taught::kWalk:
    case Taught::kJump:
      // Uses resumeStep before the next line raises it: the walk reads entry 1, 900, and the two
      // jumps read 1000 and 1200.
      level.width = kScreenWidth + kWalkLimits[guide.resumeStep];
      guide.resumeStep = guide.step + 1;
      break;
    case Taught::kFire:
      if (guide.step == kFirstSwing) level.width = 2600;
      guide.resumeStep = guide.step + 1;
      break;
    case Taught::kGrenade: guide.resumeStep = kEnergy; break;
    case Taught::kSkill: level.width = 5600; break;
    case Taught::kPause: guide.resumeStep = kSupply; break;
    default: break;
  }
}
