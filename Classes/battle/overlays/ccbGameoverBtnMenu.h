// The buttons under the result board: every way out of a finished battle.
#pragma once

#include "battle/overlays/BattleOverlay.h"

class ccbGameoverBtnMenu : public BattleOverlay {
 public:
  static constexpr LayoutFile kLayout{"9.ccbi", "ccbGameoverBtnMenu"};
  static inline ccbGameoverBtnMenu* s_pccbGameoverBtnMenu = nullptr;

  explicit ccbGameoverBtnMenu(CGameControler* game);
  ~ccbGameoverBtnMenu() override;

  void Win() { Play("Default Timeline2"); }
  void Lose() { Play(); }

  // Only the first of these acts. The layout's own buttons also wait for the result lock.
  void OnContinue();
  void OnShop();
  void OnReplay();
  void OnReturn();
  void OnRechoseHero();
  void OnGetAchieve();
  bool IsLeaving() const { return leaving_; }

 private:
  bool StartLeaving();

  bool leaving_ = false;
};
