// What frames a boss fight: the field is cleared before it, and crates rain down after it.
#include "battle/CGameControler.h"
#include "battle/bosses/Bosses.h"
#include "battle/drops/Drops.h"
#include "battle/monsters/Monsters.h"
#include "battle/overlays/ccbBossBox.h"
#include "battle/overlays/ccbControlMenu.h"
#include "engine/base/System.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

// The countdown.
constexpr int kRewardStarts = 450;
// Must be a multiple of kFramesBetweenCrates and no less than kLastCrate, as BossBox gets to its
// test for the board only at such values.
constexpr int kBoardAppears = 330;
constexpr int kLastCrate = 300;
constexpr int kFramesBetweenCrates = 10;

constexpr int kFireworksTag = 932;
constexpr int kDropsBeforeRobotPart = 12;
constexpr float kCrateFallSpeed = 10;
constexpr Size kCrateSize{68, 50};
constexpr Vec2 kCrateAnchor{0, 0.15f};  // As it will stand, so that it does not jump on landing.
constexpr std::string_view kCratePicture = s_BoxImages[1];

struct CrateHeights {
  float ground;
  float sky;
};

constexpr CrateHeights CrateHeightsOf(int level) {
  // The tower's arena lies high up its map. A crate falls 3840 - 3460 = 380 there, much like the
  // 480 - 120 = 360 elsewhere.
  if (level == kTowerLevel) return {3460, 3840};
  if (level == kFirstGalleryLevel - 1) return {100, kScreenHeight};
  return {level > kFirstGalleryLevel ? 110.0f : 120.0f, kScreenHeight};
}

// A crate that reaches the ground becomes a map object, for the hero to break.
void LowerCrates(CGameControler& game, float ground) {
  for (BoxDown& crate : game.foes.fallingCrates) {
    crate.y -= kCrateFallSpeed;
    crate.sprite->setY(crate.y);
    // Landing takes a step strictly below the ground. From 480 with the ground at 120, the crate
    // is still falling at 120 and lands at 110, after 37 steps.
    if (crate.y >= ground) continue;
    game.stage.front->GetMapObjects().push_back({{.kind = ObjectKind::kCrate,
                                                  .x = crate.x,
                                                  .y = crate.y,
                                                  .width = kCrateSize.width,
                                                  .height = kCrateSize.height,
                                                  .picture = kCratePicture}});
  }
  // The same test as in the loop, so a crate leaves the list in the very call that made it a map
  // object. Erasing it also takes its falling picture off the map, as the record owns the node. It
  // is a separate pass because the loop must not change the list that it walks.
  std::erase_if(game.foes.fallingCrates, [=](const BoxDown& crate) { return crate.y < ground; });
}

void DropCrate(CGameControler& game, float sky) {
  // Anywhere across the last screen, where the boss was fought.
  const float x = game.level.lastScreenLeft() + RandomBelow(kScreenWidth);
  Sprite* picture = Sprite::create(kCratePicture, {x, sky}, kCrateAnchor);
  game.playMap()->addChild(picture, z::kObjects);
  game.foes.fallingCrates.push_back({picture, x, sky});
}

void ShowRewardBoard(CGameControler& game) {
  ccbBossBox* board = OpenLayout<ccbBossBox>(&game);
  board->setPosition({-60, 80});
  board->setScale(0.9f);
  game.addChild(board, z::kControlPanel, tag::kControlPanel);
}

// Crates are for the blade.
void ReadyHeroForCrates(CGameControler& game) {
  game.hero.vx = 0;
  game.hero.speedDivisor = 1;
  // Lifts the limit that a boss such as the carrier sets, which would keep the hero from crates
  // beyond it.
  game.hero.rightLimit = -1;
  game.arsenal.throwTimer = 0;
  game.arsenal.slot = kBladeSlot;
  game.arsenal.flamethrowerInHand = false;
  game.overlays.controlPanel->SetType(0);
}

}  // namespace

void CGameControler::BossMovie() {
  phase.scrollingToArena = false;
  RemoveAllMonsters(*this);
  removeChildByTag(tag::kBossWarning);
  display()->ResumeAction();
  // The talk belongs to one step of the guide; at another step the fight starts without it.
  if (guide.step == guide_step::kBossWarning) {
    GuideTalk(guide_text::kPause, true);
    guide.step = guide_step::kHurtByBoss;
  }
}

void CGameControler::BossBoxStart(float x, float y) {
  RemoveAllMonsters(*this);
  foes.projectiles.clear();
  if (level.isTutorial()) {
    AwardRobotPart(0);
    guide.step = guide_step::kReward;
    foes.rewardDropsLeft = kDropsBeforeRobotPart;
  }
  ReadyHeroForCrates(*this);
  phase.bossReward = true;
  phase.bossBoxOver = false;
  // BossBox only reads this countdown, and takes from it when to drop a crate and when to show the
  // board.
  phase.countdown = kRewardStarts;

  // Has to come before the first crate lands, as landed crates join this same list and would be
  // cleared with the rest.
  stage.front->ClearMapObjects();
  playMap()->addChild(ParticleSystem::create("Monster/BossReward.plist", {x, y}), z::kObjects,
                      kFireworksTag);
  FillBossBar(*this, 0);
}

void CGameControler::BossBox() {
  const auto [ground, sky] = CrateHeightsOf(level.number);
  // Runs before the early return, so that crates still in the air after the last drop reach the
  // ground. Crates are dropped at 450, 440 and so on down to 300, which makes sixteen values.
  LowerCrates(*this, ground);
  if (phase.countdown < kLastCrate || phase.countdown % kFramesBetweenCrates != 0) return;

  if (phase.countdown == kBoardAppears) {
    playMap()->removeChildByTag(kFireworksTag);
    if (!level.isTutorial()) ShowRewardBoard(*this);
  }
  DropCrate(*this, sky);
}
