/*
 * Builds the carousel, the level page and the shop into one scene and holds the state they share
 * in statics. StartMenu and StartGame only create a scene and hand it to a loading layer; AllAdd
 * later fills the menu scene. The back key goes to the shop or the carousel, so both must exist by
 * then.
 */
#include "frontend/CMainMenu.h"

#include "battle/flow/CGameLoading.h"
#include "engine/armature/Armature.h"
#include "frontend/CMenuLoading.h"
#include "frontend/chapters/ccbLayer.h"
#include "frontend/chapters/ccbLevelMenu.h"
#include "frontend/shop/ccbShopMenu.h"

using namespace engine;

namespace {

constexpr int kMenusWithArmatures = 2;

template <class Screen>
Screen* OpenOnce(Weak<Screen>& screen) {
  if (!screen) screen = FitToWindow(OpenLayout<Screen>());
  return screen;
}

void AddMenu(Scene* scene, LayoutScreen* menu, std::string_view timeline) {
  scene->addChild(menu);
  menu->Play(timeline);
}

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
  // Must come before the menus are created: the constructor clears the three menu pointers and
  // resets the status, difficulty and shop flag.
  scene->addChild(Make<CMainMenu>());
  AddMenu(scene, CreateMenuMain(), kDefaultTimeline);
  AddMenu(scene, CreateMenuLevel(), ccbLevelMenu::kExitTimeline);
  AddMenu(scene, CreateMenuShop(), ccbShopMenu::kExitTimeline);
}

ccbLayer* CMainMenu::CreateMenuMain() { return OpenOnce(m_pNodeMain); }

ccbLevelMenu* CMainMenu::CreateMenuLevel() { return OpenOnce(m_pNodeLevel); }

ccbShopMenu* CMainMenu::CreateMenuShop() { return OpenOnce(m_pNodeShop); }

// The shop takes the key while it is up, however it was opened, and from the moment that the
// carousel sends the player there.
void CMainMenu::keyBackClicked() {
  if (m_bShop || m_pNodeShop->IsActive()) {
    m_pNodeShop->OnBackKey();
  } else {
    m_pNodeMain->OnReturn();
  }
}

void CMainMenu::ReleaseArmatureData() {
  // Counts down from the 2 set in AllAdd: the first call leaves 1 and returns, the second reaches
  // 0 and purges. Purging earlier would empty the caches while the other menu still lives.
  if (--m_iArmatureDigit != 0) return;
  armature_library::Purge();
  frame_cache::Purge();
  Texture::purgeCache();
}
