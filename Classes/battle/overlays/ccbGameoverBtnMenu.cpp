/*
 * Takes the player from a finished battle to the next level, the shop, a replay or another screen.
 * The layout's buttons pass through a lock check first, while other overlays reach the same
 * methods through the battle's resultButtons. Either way StartLeaving lets a single call through,
 * so two quick presses cannot change the scene twice.
 */
#include "battle/overlays/ccbGameoverBtnMenu.h"

#include "battle/CGameControler.h"
#include "core/GameApp.h"
#include "core/Routes.h"

ccbGameoverBtnMenu::ccbGameoverBtnMenu(CGameControler* game) : BattleOverlay(game) {
  s_pccbGameoverBtnMenu = this;
  const auto whenUnlocked = [this](void (ccbGameoverBtnMenu::*wayOut)()) {
    return [this, wayOut] {
      // The lock is read at the press, not when the button is bound, so the buttons come alive as
      // soon as it is lifted.
      if (!game_.phase.resultLocked) (this->*wayOut)();
    };
  };
  BindButton("On1", whenUnlocked(&ccbGameoverBtnMenu::OnContinue));
  BindButton("On2", whenUnlocked(&ccbGameoverBtnMenu::OnShop));
  BindButton("On3", whenUnlocked(&ccbGameoverBtnMenu::OnReplay));
  BindButton("On4", whenUnlocked(&ccbGameoverBtnMenu::OnReturn));
  BindButton("On5", whenUnlocked(&ccbGameoverBtnMenu::OnRechoseHero));
}

ccbGameoverBtnMenu::~ccbGameoverBtnMenu() {
  // A newer instance may already have put itself here, and its pointer must survive.
  if (s_pccbGameoverBtnMenu == this) s_pccbGameoverBtnMenu = nullptr;
}

// The first call finds false, sets true and returns true; later calls return false.
bool ccbGameoverBtnMenu::StartLeaving() { return !std::exchange(leaving_, true); }

void ccbGameoverBtnMenu::OnContinue() {
  if (!StartLeaving()) return;
  const auto& level = game_.level;
  GameApp::ChangeScene(level.number < levels::kLastOfCampaign
                           ? routes::StartGame(level.number + 1, level.difficulty)
                           : routes::Chapters());
}

void ccbGameoverBtnMenu::OnShop() {
  if (!StartLeaving()) return;
  const auto& level = game_.level;
  GameApp::ChangeScene(routes::StartMenu(levels::Chapter(level.number), level.difficulty, true));
}

void ccbGameoverBtnMenu::OnReplay() {
  if (!StartLeaving()) return;
  GameApp::ChangeScene(routes::StartGame(game_.level.number, game_.level.difficulty));
}

void ccbGameoverBtnMenu::OnReturn() {
  if (StartLeaving()) game_.GameOver();
}

void ccbGameoverBtnMenu::OnRechoseHero() {
  if (StartLeaving()) GameApp::ChangeScene(routes::HeroChoice());
}

void ccbGameoverBtnMenu::OnGetAchieve() {
  if (StartLeaving()) GameApp::ChangeScene(routes::Achievements());
}
