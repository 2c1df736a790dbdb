/*
 * Walks one chain of one-shot timers, in which a step does its part and schedules the next, so the
 * order Loading, Loading1, LoadingOver, Start is fixed. The panel and this layer are separate
 * children of the scene, and Start takes both off before it chooses the destination: a negative
 * chapter means the carousel, the shop flag the shop, and the rest the chapter's level page.
 */
#include "frontend/CMenuLoading.h"

#include "battle/overlays/ccbGameLoadingMenu.h"
#include "core/GameApp.h"
#include "core/Sounds.h"
#include "frontend/CMainMenu.h"
#include "frontend/chapters/Chapters.h"
#include "frontend/chapters/ccbLayer.h"
#include "frontend/chapters/ccbLevelMenu.h"
#include "frontend/shop/ccbShopMenu.h"

using namespace engine;

namespace {

constexpr int kVeilTag = 2;
constexpr int kStepsTag = 3;
constexpr int kVeilZ = 19;
constexpr int kStepsZ = 20;
constexpr int kPanelZ = 21;

constexpr float kPanelArrives = 0.9f;
constexpr float kMenusSettle = 0.5f;
constexpr float kPanelStays = 2.5f;
constexpr float kPanelLeaves = 0.8f;

}  // namespace

CMenuLoading* CMenuLoading::GetMenuLoadingLayer(Scene* scene, int chapter, int difficulty,
                                                bool shop) {
  GameApp::AudioStopBgm();
  CMainMenu::SetStatus(MenuStatus::kLoading);
  auto* loading = Make<CMenuLoading>(scene, chapter, difficulty, shop);
  scene->addChild(loading->panel_, kPanelZ, kPanelTag);
  scene->addChild(loading, kStepsZ, kStepsTag);
  scene->addChild(FitToWindow(MakeVeil(kOpaque)), kVeilZ, kVeilTag);
  return loading;
}

CMenuLoading::CMenuLoading(Scene* scene, int chapter, int difficulty, bool shop)
    : scene_(scene),
      chapter_(chapter),
      difficulty_(difficulty),
      shop_(shop),
      panel_(FitToWindow(OpenLayout<ccbGameLoadingMenu>())) {
  panel_->Appear();
  // The delays add up: the steps run about 0.9, 1.4, 3.9 and 4.7 seconds after construction.
  scheduleOnce(&CMenuLoading::Loading, kPanelArrives);
}

void CMenuLoading::Loading() {
  panel_->Loading();
  CMainMenu::AllAdd(scene_);
  scheduleOnce(&CMenuLoading::Loading1, kMenusSettle);
}

void CMenuLoading::Loading1() {
  // A negative chapter leaves the carousel on the card it has.
  if (chapter_ >= 0) CMainMenu::GetMenuMain()->SetLevel(chapter_);
  CMainMenu::GetMenuMain()->AllMoveWithBottom();
  scheduleOnce(&CMenuLoading::LoadingOver, kPanelStays);
}

void CMenuLoading::LoadingOver() {
  panel_->Disappear();
  scene_->removeChildByTag(kVeilTag);
  scheduleOnce(&CMenuLoading::Start, kPanelLeaves);
}

void CMenuLoading::Start() {
  panel_->removeFromParent();
  removeFromParent();
  CMainMenu::SetDifficult(difficulty_);

  ccbLayer* carousel = CMainMenu::GetMenuMain();
  if (chapter_ < 0) {
    CMainMenu::SetStatus(MenuStatus::kCarousel);
    carousel->AllBackWithBottom();
  } else if (shop_) {
    // Chapter 2 with difficulty 1 puts the shop over the level page. With difficulty -1, or a
    // chapter of 6 or more, it goes over the carousel, which turns to its first card.
    const bool overCarousel = difficulty_ < 0 || chapter_ >= kChapterCount;
    if (overCarousel) carousel->SetLevel(0);
    CMainMenu::SetStatus(overCarousel ? MenuStatus::kCarousel : MenuStatus::kLevelPage);
    CMainMenu::GetMenuShop()->Appear();
  } else {
    // The status must be set before Back, which reads it: on the level page Back hides the icons
    // instead of placing cards and turning touches on.
    CMainMenu::SetStatus(MenuStatus::kLevelPage);
    GameApp::AudioPlayBgm(sounds::kChaptersMusic);
    carousel->BottomMove();
    carousel->Back();
    CMainMenu::GetMenuLevel()->Appear();
  }
}
