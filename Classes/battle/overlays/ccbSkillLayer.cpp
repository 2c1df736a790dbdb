/*
 * Puts a veil behind a cut-in and plays its timeline; when one of three callback names fires, it
 * removes the veil, hides the layer and unfreezes the battle.
 */
#include "battle/overlays/ccbSkillLayer.h"

#include "battle/CGameControler.h"

namespace {

constexpr int kVeilTag = 10;
constexpr int kCutInVeilOpacity = 200;

}  // namespace

ccbSkillLayer::ccbSkillLayer(CGameControler* game) : BattleOverlay(game) {
  for (const char* name : {"over", "over2", "over3"}) BindCallback(name, &ccbSkillLayer::over);
}

void ccbSkillLayer::Show(std::string_view timeline) {
  addChild(MakeVeil(kCutInVeilOpacity), -1, kVeilTag);
  Play(timeline);
}

void ccbSkillLayer::over() {
  removeChildByTag(kVeilTag);
  setVisible(false);
  game_.phase.frozen = false;
}
