/*
 * Counts kills and shows the blade combo and the number of kills still needed. CountKill changes
 * the numbers at a death, while CreateCombo and NeedKillShow turn them into pictures. CreateCombo
 * also runs the combo's clock, so it has to be called once a frame.
 */
#include "battle/monsters/KillCounters.h"

#include "battle/CGameControler.h"
#include "core/AchieveAdd.h"
#include "core/Common.h"

using namespace engine;

namespace {

constexpr int kComboWindowFrames = 250;
constexpr int kShortestCombo = 2;
constexpr Digits kComboDigits{"lianjinum.png", {29, 40}};

constexpr int kQuotaTag = 348;
constexpr int kQuotaZ = 10;
constexpr Digits kQuotaDigits{"Tile/suzi2.png", {24, 28}};

void ExtendCombo(ComboState& combo) {
  // Only a new best is reported: with a best of 3, a third kill adds nothing and a fourth reports
  // 4.
  if (++combo.count > combo.best) {
    combo.best = combo.count;
    AchieveAdd::Add(kAchieveCombo, combo.count);
  }
  combo.window = kComboWindowFrames;
  // Makes CreateCombo show the new count.
  combo.shown = false;
}

Sprite* MakeComboPicture(int count, Vec2 place) {
  Sprite* picture = Sprite::create("lianji.png", place);
  picture->addChild(Sprite::create("lianjiWord.png", {42, 80}, {0, 0.5f}));
  // The number ends where the word begins, so more digits grow to the left.
  common::ShowNumber(picture, count, kComboDigits, {44, 80}, tag::kDigits)->setAnchor({1, 0.5f});
  for (Node* lettering : picture->children()) {
    lettering->setScale(1.2f);
    lettering->runAction(act::Sequence(act::FadeIn(0.2f), act::ScaleTo(0.1f, 0.8f)));
  }
  picture->runAction(act::Sequence(act::Delay(0.8f), act::RemoveSelf()));
  return picture;
}

void ShowAreaCleared(CGameControler& game) {
  Sprite* notice = Sprite::create("Tile/qingli.png", {400, 350});
  notice->setScale(0.8f);
  notice->runAction(act::Sequence(
      act::Repeat(act::Sequence(act::FadeIn(0.2f), act::FadeOut(0.2f)), 3), act::RemoveSelf()));
  // The notice takes over the board's tag, so the board must go first.
  game.removeChildByTag(kQuotaTag);
  game.addChild(notice, kQuotaZ, kQuotaTag);
}

}  // namespace

void CountKill(CGameControler& game, AttackKind attack) {
  if (attack == AttackKind::kShot) AchieveAdd::Add(kAchieveBulletKill);
  if (attack == AttackKind::kBlade) {
    ExtendCombo(game.foes.combo);
    AchieveAdd::Add(kAchieveBladeKill);
  }
  ++game.foes.kills;
  // The test for above 0 comes first, so the quota stops at 0 and the notice appears once, on the
  // step from 1.
  if (int& quota = game.progress.killQuota; quota > 0 && --quota == 0) ShowAreaCleared(game);
}

void CGameControler::CreateCombo() {
  ComboState& combo = foes.combo;
  // When the window runs out the count returns to 0, and the next blade kill starts again at 1.
  if (combo.window > 0 && --combo.window == 0) combo.end();
  if (combo.shown || combo.count < kShortestCombo) return;

  combo.shown = true;
  const Vec2 place = hero.position() + Vec2{hero.facing * 30, 150};
  display()->parent()->addChild(MakeComboPicture(combo.count, place), display()->zOrder() + 3);
}

void CGameControler::NeedKillShow() {
  const int quota = progress.killQuota;
  if (quota <= 0) return;
  Node* board = childByTag(kQuotaTag);
  if (!board) {
    board = Sprite::create("Tile/wuran.png", {100, 256});
    board->setScale(0.85f);
    addChild(board, kQuotaZ, kQuotaTag);
  }
  // Two digits start further left to stay centred: 10 is placed at 108, 9 at 122.
  common::ShowNumber(board, quota, kQuotaDigits, {quota > 9 ? 108.0f : 122.0f, 27}, tag::kDigits);
}
