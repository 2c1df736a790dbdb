// The carousel, the level page and the shop, opened on a prepared save.
#pragma once

#include "HomeFixture.h"
#include "battle/CGameControler.h"
#include "frontend/CMainMenu.h"
#include "frontend/chapters/ccbLayer.h"
#include "frontend/shop/ccbShopMenu.h"
#include "tools/playtest/shooter/Menus.h"

class MenusTest : public HomeTest {
 protected:
  void Open(int chapter, int difficulty, bool shop) {
    GameApp::ChangeScene(CMainMenu::StartMenu(chapter, difficulty, shop));
    ASSERT_TRUE(playtest::AwaitMenus(session));
  }
  void LaunchToCarousel(const std::function<void()>& save = {}) {
    LaunchToHome(save);
    Open(-1, -1, false);
  }
  void PressAndSettle(std::string_view button) {
    Press(button);
    session.wait(2.5f);
  }

  // The level whose battle is built within the next seconds.
  std::optional<int> StartedLevel() {
    if (!session.waitFor([] { return CGameControler::GetGameControler(); }, 6)) return std::nullopt;
    return CGameControler::GetGameControler()->level.number;
  }

  static int Chapter() { return CMainMenu::GetMenuMain()->GetLevel(); }
  static const ccbShopMenu& Shop() { return *CMainMenu::GetMenuShop(); }
  static bool OnLevelPage() { return CMainMenu::GetStatus() == MenuStatus::kLevelPage; }
};
