// The switchboard of the front end: the ways into the menus and into a battle, and the state that
// the chapter carousel, the level page and the shop share while they live in one scene.
#pragma once

#include "engine/scene/Layer.h"

class ccbLayer;
class ccbLevelMenu;
class ccbShopMenu;

enum class MenuStatus { kLoading = -1, kCarousel = 0, kLevelPage = 2 };

class CMainMenu : public engine::Layer {
 public:
  // Opens on the chapter's level page, or on the shop over it; on the carousel when the chapter is
  // negative. A shop with a difficulty of -1 leads back to the home screen.
  static engine::Scene* StartMenu(int chapter, int difficulty, bool shop);
  static engine::Scene* StartGame(int level, int difficulty);

  // Builds the three menus into the scene.
  static void AllAdd(engine::Scene* scene);
  // The carousel and the shop call this as they die. The second call empties the caches.
  static void ReleaseArmatureData();

  static engine::Scene* GetScene() { return m_pScene; }
  static ccbLayer* GetMenuMain() { return m_pNodeMain; }
  static ccbLevelMenu* GetMenuLevel() { return m_pNodeLevel; }
  static ccbShopMenu* GetMenuShop() { return m_pNodeShop; }

  static MenuStatus GetStatus() { return m_iStatus; }
  static void SetStatus(MenuStatus status) { m_iStatus = status; }
  static int GetDifficult() { return m_iDifficult; }
  static void SetDifficult(int difficulty) { m_iDifficult = difficulty; }

  // From the carousel's shop button until the shop's return.
  static inline bool m_bShop = false;

  CMainMenu();
  void keyBackClicked() override;

 private:
  // Each opens its screen only once.
  static ccbLayer* CreateMenuMain();
  static ccbLevelMenu* CreateMenuLevel();
  static ccbShopMenu* CreateMenuShop();

  static inline MenuStatus m_iStatus = MenuStatus::kLoading;
  static inline int m_iDifficult = 0;
  static inline int m_iArmatureDigit = 0;
  static inline engine::Weak<engine::Scene> m_pScene;
  static inline engine::Weak<ccbLayer> m_pNodeMain;
  static inline engine::Weak<ccbLevelMenu> m_pNodeLevel;
  static inline engine::Weak<ccbShopMenu> m_pNodeShop;
};
