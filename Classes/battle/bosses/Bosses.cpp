/*
 * Holds what the bosses share: the health bar on the screen, the red flash, and the hand-over to
 * the boss's own code by its kind. SetUpBoss builds the bar that FillBossBar fills later; without
 * a bar, FillBossBar does nothing. HurtBoss redraws the bar, passes the damage on to the two kinds
 * that react to it, and flashes the armature.
 */
#include "battle/bosses/Bosses.h"

#include "battle/CGameControler.h"
#include "battle/HealthBar.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kBossBarTag = 19;
constexpr int kBarSpanPercent = 92;  // The rest of the fill lies under the frame.
constexpr Color kHurtTint{240, 10, 10};

void BuildBossBar(CGameControler& game) {
  BossDisplay& display = game.foes.boss;
  display.bar = Sprite::create("Monster/shang.png", {521, 400});
  // Negative orders put both pictures under the frame: the backing lowest, the fill between.
  display.bar->addChild(Sprite::create("Monster/xia.png", {231, 20}), -2);
  display.barFill = MakeHealthFill("Monster/zhong.png");
  display.bar->addChild(display.barFill, -1);
  game.addChild(display.bar, 0, kBossBarTag);
}

}  // namespace

void SetUpBoss(CGameControler& game, MonsterInfomation& boss) {
  BuildBossBar(game);
  switch (boss.kind) {
    case kChargerBoss: return SetUpChargerBoss(game, boss);
    case kHydraBoss: return SetUpHydraBoss(game, boss);
    case kLeaperBoss: return SetUpLeaperBoss(game, boss);
    case kSweeperBoss: return SetUpSweeperBoss(game, boss);
    case kCarrierBoss: return SetUpCarrierBoss(game, boss);
    case kLaserBoss: return SetUpLaserBoss(game, boss);
    default: return;
  }
}

void HurtBoss(CGameControler& game, MonsterInfomation& boss, int damage) {
  ShowBossHealth(game, boss);
  if (boss.kind == kLeaperBoss) ProvokeLeaperBoss(game, boss, damage);
  if (boss.kind == kCarrierBoss) ProvokeCarrierBoss(game, boss, damage);
  FlashRed(boss.armature);
}

void ShowBossHealth(CGameControler& game, const MonsterInfomation& boss) {
  // The 1 on top keeps a sliver in sight while the boss lives: 5 of 1000 gives 1, 500 gives 47 and
  // full health 93.
  FillBossBar(game, boss.hp * kBarSpanPercent / boss.maxHp + 1);
}

void FillBossBar(CGameControler& game, int percent) {
  if (game.foes.boss.barFill) game.foes.boss.barFill->setPercentage(percent);
}

void FlashRed(Armature* armature) {
  // Quick hits would otherwise pile up tints that pull against each other.
  armature->stopAllActions();
  armature->runAction(act::Sequence(act::TintTo(0.2f, kHurtTint), act::TintTo(0.2f, kWhite)));
}
