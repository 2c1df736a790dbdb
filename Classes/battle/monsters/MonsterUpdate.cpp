// The frame's walk over the monsters, and the steps that every living one goes through.
#include "battle/bosses/Bosses.h"
#include "battle/monsters/Behaviour.h"
#include "battle/monsters/MonsterSounds.h"
#include "battle/monsters/Monsters.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

// Where `aimDistance` starts each frame: a monster this far off or farther is never aimed at.
constexpr float kAutoAimRange = 500;
constexpr float kAutoAimCone = Radians(30);
constexpr int kBlowEnds = -30;

class LivingMonster : Behaviour {
 public:
  using Behaviour::Behaviour;

  // `aimDistance` is that of the best target for the gun so far.
  void Run(float& aimDistance) {
    // When SetVisible answers false the monster skips the whole frame, so its appearing, stun and
    // attack timers stand still.
    if (!game.SetVisible(me.armature, me.x, me.y)) {
      if (me.hpBar) me.hpBar->setVisible(false);
      return;
    }
    ShowHealthBar();
    if (Waits(me.appearDelay)) return;
    // Placed between the two waits: a monster that is still appearing is no target for the gun,
    // but a stunned one is.
    OfferAsTarget(aimDistance);
    if (Waits(me.stunTimer)) return;
    Groan();
    if (Act()) FinishFrame();
  }

 private:
  // The timer is read before it is counted down, so the frame that brings it to 0 is still waited
  // out.
  static bool Waits(int& timer) {
    const bool waits = timer > 0;
    CountDown(timer);
    return waits;
  }

  void ShowHealthBar() {
    if (!me.hpBar) return;
    // Being hurt shows the bar, but the timer has the last word: at 0 the bar is hidden again,
    // whatever the health.
    if (me.hp != me.stats().hp) me.hpBar->setVisible(true);
    CountDown(me.hpBarTimer);
    if (me.hpBarTimer == 0) me.hpBar->setVisible(false);
  }

  // Each monster accepted narrows `aimDistance`, so the nearest one inside the cone wins, whatever
  // the order of the list. One 200 away and 100 higher lies at about 27 degrees and is taken; at
  // 120 higher it is about 31 and is refused.
  void OfferAsTarget(float& aimDistance) {
    const bool ahead = (me.x - hero.x) * hero.facing > 0;
    if (!game.arsenal.gunInHand() || !ahead || dx() >= aimDistance) return;
    const float angle = std::atan((me.y - hero.y) / dx());
    if (std::abs(angle) >= kAutoAimCone) return;
    game.foes.autoAim = angle;
    aimDistance = dx();
  }

  void Groan() {
    CountDown(me.idleSoundTimer);
    if (me.idleSoundTimer != 0) return;
    me.idleSoundTimer = 500 + RandomBelow(400);
    Cry(SoundsOf(me.kind).idle);
  }

  // False skips FinishFrame, which leaves the attack cycle and the position as they are. Only the
  // gunner can answer so.
  bool Act() {
    switch (me.kind) {
      case kGunner: return RunGunner(game, me);
      case kKnifeThrower: RunKnifeThrower(game, me); break;
      case kBomber: RunBomber(game, me); break;
      case kHeavyWalker: RunHeavyWalker(game, me); break;
      case kChargerBoss: RunChargerBoss(game, me); break;
      case kHydraBoss: RunHydraBoss(game, me); break;
      case kLeaperBoss: RunLeaperBoss(game, me); break;
      case kSweeperBoss: RunSweeperBoss(game, me); break;
      case kCarrierBoss: RunCarrierBoss(game, me); break;
      case kAircraft: RunAircraft(game, me); break;
      case kLaserBoss: RunLaserBoss(game, me); break;
      default: RunWalker(game, me); break;
    }
    return true;
  }

  void FinishFrame() {
    // Runs after Act, which reads and starts the cycle. For a knife thrower the count falls to
    // -30, jumps to 90 instead of -31, and then runs down to ready.
    if (me.attackCycle != kReady && --me.attackCycle < kBlowEnds) {
      me.attackCycle = me.stats().attackInterval;
    }
    Place();
    me.armature->setScaleX(me.facing);
    PlaceHealthBar(me);
    if (me.burnSprite) me.burnSprite->setPosition(me.position());
  }
};

Pass RunMonster(CGameControler& game, MonsterInfomation& monster, float& aimDistance) {
  // This must come first: a monster in a falling rock has no armature yet, and the next test would
  // remove it.
  if (monster.isInRock()) return RunRock(game, monster);
  if (!monster.armature) {
    RemoveMonster(game, monster);
    return Pass::kEnds;
  }
  if (!monster.alive) return RunCorpse(game, monster);
  LivingMonster(game, monster).Run(aimDistance);
  return Pass::kGoesOn;
}

void RemoveArmatures(CHero& display, const MonsterInfomation& monster) {
  display.RemoveMonster(monster.armature);
  for (Armature* part : monster.parts) display.RemoveMonster(part);
}

}  // namespace

// The armatures go first, because erasing frees the record that names them. The caller must not
// touch `monster` afterwards.
void RemoveMonster(CGameControler& game, MonsterInfomation& monster) {
  RemoveArmatures(*game.display(), monster);
  game.foes.monsters.erase(monster);
}

void RemoveAllMonsters(CGameControler& game) {
  FoeState& foes = game.foes;
  for (const MonsterInfomation& monster : foes.monsters) RemoveArmatures(*game.display(), monster);
  // Clearing keeps the blanked records until the next sweep, so a walk that is under way can still
  // finish with the one it holds.
  foes.monsters.clear();
  foes.summon.reset();
  foes.autoAim.reset();
  foes.boss.breaths = {};
  foes.boss.laser.reset();
}

void CGameControler::ClearFoes() {
  RemoveAllMonsters(*this);
  foes.projectiles.clear();
  foes.drops.clear();
}

void CGameControler::MonsterRun() {
  // The frame's walk has not begun yet, so the records retired earlier can be freed here.
  foes.monsters.sweep();
  if (level.isTutorial() && guide.step == guide_step::kEnergy) return;
  SpawnMonsters(*this);

  foes.autoAim.reset();
  float aimDistance = kAutoAimRange;
  for (MonsterInfomation& monster : foes.monsters) {
    // The monsters after this one wait for the next frame, since the list may have shifted under
    // the walk.
    if (RunMonster(*this, monster, aimDistance) == Pass::kEnds) break;
  }
}
