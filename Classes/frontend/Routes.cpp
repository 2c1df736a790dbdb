/*
 * Forwards the calls declared in core/Routes.h to the screens that build the scenes, which spares
 * callers the frontend headers.
 */
#include "core/Routes.h"

#include "frontend/CMainMenu.h"
#include "frontend/heroes/ccbChoseHero.h"
#include "frontend/startup/CFirstLogin.h"
#include "frontend/startup/logo.h"

namespace routes {

engine::Scene* Logo() { return logo::Create(); }

// The carousel's way home uses the same scene, with false for both flags.
engine::Scene* Achievements() { return CFirstLogin::CreateScene(true, true); }

engine::Scene* HeroChoice() { return ccbChoseHero::CreateScene(); }

engine::Scene* StartMenu(int chapter, int difficulty, bool shop) {
  return CMainMenu::StartMenu(chapter, difficulty, shop);
}

engine::Scene* StartGame(int level, int difficulty) {
  return CMainMenu::StartGame(level, difficulty);
}

}  // namespace routes
