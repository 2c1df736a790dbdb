#include "frontend/CMainMenu.h"

#include "battle/flow/CGameLoading.h"
#include "engine/armature/Armature.h"
#include "frontend/CMenuLoading.h"

using namespace engine;

namespace {

constexpr int kMenusWithArmatures = 2;

}  // namespace

Scene* CMainMenu::StartMenu(int chapter, int difficulty, bool shop) {
  Scene* scene = Scene::create();
  CMenuLoading::GetMenuLoadingLayer(scene, chapter, difficulty, shop);
  return scene;
}

Scene* CMainMenu::StartGame(int level, int difficulty) {
  Scene* scene = Scene::create();
  CGameLoading::GetGameLoadingLayer(scene, level, difficulty);
  return scene;
}

CMainMenu::CMainMenu() {
  m_iStatus = MenuStatus::kCarousel;
  m_iDifficult = 0;
  m_bShop = false;
  m_pNodeMain = nullptr;
  m_pNodeLevel = nullptr;
  m_pNodeShop = nullptr;
  setKeypadEnabled(true);
}

void CMainMenu::AllAdd(Scene* scene) {
  m_pScene = scene;
  m_iArmatureDigit = kMenusWithArmatures;
  scene->addChild(Make<CMainMenu>());
}

void CMainMenu::ReleaseArmatureData() {
  if (--m_iArmatureDigit != 0) return;
  armature_library::Purge();
  Texture::purgeCache();
  frame_cache::Purge();
}
