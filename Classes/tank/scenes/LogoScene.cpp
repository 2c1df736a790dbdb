/*
 * Keeps the preload flag off and stores two text colours in the shared game state, then cuts to
 * the main menu after 1.5 seconds.
 */
#include "tank/scenes/LogoScene.h"

#include "tank/GameManager.h"
#include "tank/scenes/MenuScene.h"

namespace tank {
namespace {

constexpr engine::Color kPopupText{255, 245, 138};
constexpr engine::Color kShopText{255, 186, 0};
constexpr float kSeconds = 1.5f;

}  // namespace

bool LogoScene::init() {
  Game().setPreloadFinish(false);
  Game().setYellow(kPopupText);
  Game().setShit(kShopText);
  scheduleOnce(&LogoScene::toMenuScene, kSeconds);
  return true;
}

void LogoScene::toMenuScene() { CutTo(MenuScene::scene()); }

}  // namespace tank
