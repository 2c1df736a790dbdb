/*
 * Brings a battle up in timed steps, each of which schedules the next, so that the panel can
 * animate between the two heavy parts of the building. The game is created in Loading1 and
 * completed in Loading2, and may not be used before. The panel, the veil and this layer are
 * siblings in the scene, stacked by z.
 */
#include "battle/flow/CGameLoading.h"

#include "battle/CGameControler.h"
#include "battle/overlays/ccbGameLoadingMenu.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

struct Place {
  int z;
  int tag;
};

constexpr Place kVeil{19, 2};
constexpr Place kLoader{20, 3};
constexpr Place kPanel{21, 4};

}  // namespace

CGameLoading* CGameLoading::GetGameLoadingLayer(Scene* scene, int level, int difficulty) {
  GameApp::AudioStopBgm();
  CGameLoading* loading = Make<CGameLoading>(scene, level, difficulty);
  scene->addChild(FitToWindow(loading->panel_.get()), kPanel.z, kPanel.tag);
  scene->addChild(loading, kLoader.z, kLoader.tag);
  scene->addChild(FitToWindow(MakeVeil()), kVeil.z, kVeil.tag);
  return loading;
}

CGameLoading::CGameLoading(Scene* scene, int level, int difficulty)
    : scene_(scene),
      level_(level),
      difficulty_(difficulty),
      panel_(OpenLayout<ccbGameLoadingMenu>()) {
  panel_->Appear();
  scheduleOnce(&CGameLoading::Movie1, 0.9f);
}

void CGameLoading::Movie1() {
  panel_->Loading();
  scheduleOnce(&CGameLoading::Loading1, 0.8f);
}

void CGameLoading::Loading1() {
  game_ = CGameControler::NewGameControler(scene_, level_, difficulty_);
  scheduleOnce(&CGameLoading::Loading2, 1.2f);
}

void CGameLoading::Loading2() {
  panel_->Loading();
  game_->GameLoadingSecond();
  scheduleOnce(&CGameLoading::LoadingOver, 2.35f);
}

void CGameLoading::LoadingOver() {
  panel_->Disappear();
  scheduleOnce(&CGameLoading::Start, 0.8f);
  scene_->removeChildByTag(kVeil.tag);
  // Towers begin at once, the other levels with the plane.
  level_ >= kTowerLevel ? game_->GameStart() : game_->PlaneFly();
}

void CGameLoading::Start() {
  // The panel is a child of the scene, so it would stay if only this layer went.
  panel_->removeFromParent();
  // Comes last, as the scene may hold the last reference to this layer.
  removeFromParent();
}
