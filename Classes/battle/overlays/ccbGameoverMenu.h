// The result board. It is also what credits a battle to the player and saves it.
#pragma once

#include "battle/overlays/BattleOverlay.h"

class ccbGameoverMenu : public BattleOverlay {
 public:
  static constexpr LayoutFile kLayout{"8.ccbi", "ccbGameoverMenu"};

  explicit ccbGameoverMenu(CGameControler* game);

  void Win();
  void Lose();
  bool IsWin() const { return won_; }
  void StartBtn() { Play("Default Timeline2 copy"); }

 private:
  // A number on the board that climbs to its value.
  struct Counter {
    // True when it moved; it is done at the first call that finds it there.
    bool climb(int target, int step);

    int shown = 0;
    bool done = false;
  };

  void Next() { Play("Default Timeline copy"); }
  void Over();
  void ShowConditions();
  void ShowEmptyStars();
  void SaveBattle(int moneyCredit);

  void StartDigit();
  void Timer();
  bool CountMoney();
  void ShowBonus();
  void AddOver();
  int ComboBonus() const;

  bool won_ = false;
  bool bonusShown_ = false;
  bool bonusGone_ = false;
  Counter kills_;
  Counter combo_;
  Counter money_;
  Counter total_;  // The money again, with the combo's bonus.
  int ticks_ = 0;
};
